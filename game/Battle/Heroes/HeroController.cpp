/*
 * Runs the hero from creation to its stop. Creation computes the stats from the parameters and the
 * inventory, and the first activation starts the volley routine. Late in each frame the hero moves
 * and then aims, while bus events bring in experience and the stage end. The isDead and isActive
 * flags gate all of this, and neither is ever set back, so a stopped hero stays stopped.
 */
#include "Battle/Heroes/HeroController.h"

#include "Battle/Heroes/HeroGun.h"
#include "Battle/Heroes/HeroParameters.h"
#include "Foundation/EventBus.h"
#include "Foundation/FoundationState.h"
#include "Progression/InventoryManager.h"
#include "Battle/Heroes/InputController.h"
#include "Progression/SaturatingMath.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane::Heroes {

namespace {

engine::Ref<HeroController>& CurrentRef() {
    static engine::Ref<HeroController> current;
    // The static initializer runs once, so the reset is registered a single time, on first use;
    // the comma expression only supplies the value true.
    static const bool registered = (AddStateReset(&current, [] { current.Reset(); }), true);
    (void)registered;
    return current;
}

// Unit direction on the ground plane: from (0, 0, 0) to (3, 5, 4) gives (0.6, 0, 0.8). Points that
// nearly coincide give the zero vector instead of a division by almost zero.
glm::vec3 FlatDirection(glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = to - from;
    d.y = 0.f;
    const float length = glm::length(d);
    return length < 0.00001f ? glm::vec3(0.f) : d / length;
}

glm::quat LookRotation(glm::vec3 direction) {
    // A zero direction has no heading, so it maps to the identity rotation. The directions passed
    // in are flat and so never parallel to the up vector, which the look-at needs.
    if (direction == glm::vec3(0.f)) return glm::quat(1.f, 0.f, 0.f, 0.f);
    return glm::quatLookAtLH(direction, glm::vec3(0.f, 1.f, 0.f));
}

}  // namespace

HeroController* HeroController::Current() { return CurrentRef().Get(); }

void HeroController::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "inputSensitivity", inputSensitivity);
    engine::Bind(b, "movementSpeed", movementSpeed);
    engine::Bind(b, "lateralLimit", lateralLimit);
    engine::Bind(b, "movementSpeedSmoothSpeed", movementSpeedSmoothSpeed);
    engine::Bind(b, "animationController", animationController);
    engine::Bind(b, "guns", guns);
    engine::Bind(b, "bulletTemplate", bulletTemplate);
    engine::Bind(b, "shotSound", shotSound);
}

void HeroController::OnCreated() {
    CurrentRef() = this;
    AssignToCards();
    parameters = HeroParameters::Instance();
    const Inventory::InventoryManager* inventory = Inventory::InventoryManager::Instance();
    const float baseHealth = parameters ? parameters->InitialHealth() : 0.f;
    const float baseDamage = parameters ? parameters->InitialDamage() : 0.f;
    // Both start equal: a base of 100 with 20 from the inventory gives 120 of 120. Missing
    // parameters or inventory add 0.
    maxHealth = health = baseHealth + static_cast<float>(inventory ? inventory->GetTotalHealth() : 0);
    damage = baseDamage + static_cast<float>(inventory ? inventory->GetTotalAttack() : 0);
    bulletsExplosionRange = parameters ? parameters->InitialBulletsExplosionRadius() : 0.f;
}

void HeroController::OnStarted() { ListenToSpawner(); }

void HeroController::OnActivated() {
    // The flag stays set after the first start, so activating again does not run a second volley
    // loop beside the first.
    if (!volleysStarted && !isDead && isActive) {
        volleysStarted = true;
        StartRoutine(FireRoutine());
    }
    EventBus::EnemyDeath().Add(this, &HeroController::OnEnemyDeath);
    EventBus::LevelCompleted().Add(this, &HeroController::OnLevelCompleted);
    EventBus::LevelFailed().Add(this, &HeroController::OnLevelFailed);
}

void HeroController::OnDeactivated() {
    EventBus::EnemyDeath().Remove(this, &HeroController::OnEnemyDeath);
    EventBus::LevelCompleted().Remove(this, &HeroController::OnLevelCompleted);
    EventBus::LevelFailed().Remove(this, &HeroController::OnLevelFailed);
}

engine::Routine HeroController::FireRoutine() {
    co_await engine::WaitSeconds(FirstVolleyDelay);
    while (true) {
        Fire();
        // FireRate is used as the seconds between volleys, so a larger value fires more slowly. It
        // is read again for each wait, and the loop ends only through StopAllRoutines.
        co_await engine::WaitSeconds(parameters ? parameters->FireRate() : 1.f);
    }
}

std::vector<Bullets::Bullet*> HeroController::Fire() {
    std::vector<Bullets::Bullet*> bullets;
    // Without guns the remainder below would divide by zero.
    if (guns.empty()) return bullets;
    if (currentGunIndex >= static_cast<int>(guns.size())) currentGunIndex = 0;
    if (HeroGun* gun = guns[static_cast<size_t>(currentGunIndex)].Get()) {
        bullets = gun->Fire(bulletTemplate, bulletsAmount, isSubBulletsEnabled);
        for (Bullets::Bullet* bullet : bullets) ConfigureBullet(bullet);
    }
    // The turn passes on even when the gun reference is empty: with three guns the index runs 0,
    // 1, 2, 0, and an empty slot costs one volley.
    currentGunIndex = (currentGunIndex + 1) % static_cast<int>(guns.size());
    shotSound.Play();
    return bullets;
}

void HeroController::Disable() {
    StopAllRoutines();
    isActive = false;
}

void HeroController::OnLevelEnded(bool) { Disable(); }
void HeroController::OnLevelCompleted(int) { Disable(); }
void HeroController::OnLevelFailed(int) { Disable(); }

void HeroController::OnLateUpdate() {
    if (isDead || !isActive) return;
    Move();
    Aim();
}

void HeroController::Move() {
    engine::Transform* transform = GetTransform();
    // Only x of the target ever changes; y and z stay 0, so the hero also eases towards 0 on those
    // axes.
    targetPosition.x = std::clamp(targetPosition.x + UI::InputController::Horizontal() * inputSensitivity * movementSpeed,
                                   -lateralLimit, lateralLimit);
    const glm::vec3 old = transform->Position();
    // Share of the remaining way covered this frame: speed 10 and a frame of 0.02 s give 0.2. The
    // clamp keeps a frame longer than 0.1 s from overshooting the target.
    const float t = std::clamp(movementSpeedSmoothSpeed * engine::Time::DeltaTime(), 0.f, 1.f);
    const glm::vec3 now = old + (targetPosition - old) * t;
    transform->SetPosition(now);
    if (engine::Animator* animator = animationController.Get()) {
        const float dx = now.x - old.x;
        animator->SetFloat("MovementSpeed", glm::length(now - old));
        // Maps the sideways step to 0..1 with 0.5 as standing still: a dx of 0.25 gives 0.75, and
        // 0.5 or more gives 1.
        animator->SetFloat("Direction", (std::clamp(2.f * dx, -1.f, 1.f) + 1.f) / 2.f);
    }
}

void HeroController::Aim() {
    const float t = std::clamp(engine::Time::DeltaTime() * GunsRotationSpeed, 0.f, 1.f);
    engine::Transform* transform = GetTransform();
    // While the player presses, no target is sought, so the hero and guns turn back to rest.
    const engine::Transform* front = UI::InputController::IsPressed() ? nullptr : FrontEnemyTransform();
    if (front) {
        const glm::vec3 target = front->Position();
        // Aiming sets world rotations, because the directions come from world positions; the rest
        // pose below uses local ones, so the guns settle in line with their parent.
        transform->SetRotation(glm::slerp(transform->Rotation(), LookRotation(FlatDirection(transform->Position(), target)), t));
        for (const engine::Ref<HeroGun>& gun : guns) {
            if (!gun) continue;
            engine::Transform* g = gun->GetTransform();
            g->SetRotation(glm::slerp(g->Rotation(), LookRotation(FlatDirection(g->Position(), target)), t));
        }
        return;
    }
    const glm::quat rest(1.f, 0.f, 0.f, 0.f);
    transform->SetLocalRotation(glm::slerp(transform->LocalRotation(), rest, t));
    for (const engine::Ref<HeroGun>& gun : guns) {
        if (!gun) continue;
        engine::Transform* g = gun->GetTransform();
        g->SetLocalRotation(glm::slerp(g->LocalRotation(), rest, t));
    }
}

void HeroController::DealDamage(float damage) {
    if (isDead) return;
    // A non-number would leave the health a non-number, and the hero could never die.
    if (std::isnan(damage)) {
        engine::Log::Warning("Hero: damage that is not a number is ignored");
        return;
    }
    health -= damage;
    if (health <= 0.f) {
        // Health is clamped before Die raises Death, so its listeners read 0: 5 health hit for 8
        // does not show -3. The two bus events follow Death.
        health = 0.f;
        Die();
    }
    EventBus::HeroHealthChanged().Raise();
    EventBus::HeroDamaged().Raise();
}

void HeroController::Die() {
    if (isDead) return;
    // Set before anything else, so damage dealt by a Death listener returns early and Death is
    // raised only once.
    isDead = true;
    StopAllRoutines();
    isActive = false;
    engine::Animator* animator = animationController.Get();
    if (animator) animator->SetTrigger("Death");
    for (const engine::Ref<HeroGun>& gun : guns)
        if (gun) gun->GetGameObject()->SetActive(false);
    if (animator) DisableIK(animator->GetGameObject());
    Death.Raise();
}

void HeroController::OnEnemyDeath(Enemies::Enemy* enemy, bool) {
    if (isDead) return;
    AddXP(EnemyXPBounty(enemy));
    const int maxLevel = parameters ? parameters->MaxLevel() : 1;
    // The level is read after AddXP, so the event carries the new one. At the top level it reports
    // 1 of 1, a full bar, since no further experience is needed.
    if (level == maxLevel)
        EventBus::HeroExperienceChanged().Raise(1, 1, level);
    else
        EventBus::HeroExperienceChanged().Raise(xp, parameters ? parameters->XPForLevel(level) : 0, level);
}

void HeroController::AddXP(int value) {
    if (!parameters) return;
    if (level == parameters->MaxLevel()) return;
    xp = SaturatingAdd(xp, value);
    const int needed = parameters->XPForLevel(level);
    // At most one level is gained per call and the rest is carried over: with 10 needed, 8 plus 5
    // makes 13, which leaves 3 on the next level. The subtraction comes before LevelIncreased, so
    // listeners see the carried value.
    if (xp >= needed) {
        xp = SaturatingSub(xp, needed);
        level += 1;
        LevelIncreased.Raise();
    }
    if (level == parameters->MaxLevel()) xp = 0;
}

void HeroController::LevelUp() {
    level += 1;
    LevelIncreased.Raise();
}

// Saturating sums stop at the integer limits instead of overflowing.
void HeroController::AddBullets(int amount) { bulletsAmount = SaturatingAdd(bulletsAmount, amount); }
void HeroController::AddBulletsPenetration(int amount) {
    bulletsPenetrations = SaturatingAdd(bulletsPenetrations, amount);
}
// Factors compound over the picked cards: 20 with 1.5 and then 2 gives 60.
void HeroController::MultiplyDamage(float factor) { damage *= factor; }
void HeroController::EnableSubBullets() { isSubBulletsEnabled = true; }
// Chances add up (0.1 and 0.2 give 0.3), while the range multiplies. Only this call turns
// explosions on; a range card alone leaves them off.
void HeroController::AddBulletsExplosionChance(float chance) {
    isBulletsExplosionEnabled = true;
    bulletsExplosionChance += chance;
}
void HeroController::AddBulletsExplosionRange(float factor) { bulletsExplosionRange *= factor; }

}  // namespace Corvane::Heroes
