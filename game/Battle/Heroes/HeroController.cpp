#include "Battle/Heroes/HeroController.h"

#include "Battle/Heroes/HeroGun.h"
#include "Battle/Heroes/HeroParameters.h"
#include "Foundation/EventBus.h"
#include "Foundation/FoundationState.h"
#include "Progression/InventoryManager.h"
#include "Battle/Heroes/InputController.h"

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
    static const bool registered = (AddStateReset(&current, [] { current.Reset(); }), true);
    (void)registered;
    return current;
}

glm::vec3 FlatDirection(glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = to - from;
    d.y = 0.f;
    const float length = glm::length(d);
    return length < 0.00001f ? glm::vec3(0.f) : d / length;
}

glm::quat LookRotation(glm::vec3 direction) {
    if (direction == glm::vec3(0.f)) return glm::quat(1.f, 0.f, 0.f, 0.f);
    return glm::quatLookAtLH(direction, glm::vec3(0.f, 1.f, 0.f));
}

}  // namespace

HeroController* HeroController::Current() { return CurrentRef().Get(); }

void HeroController::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "inputSensitivity", inputSensitivity_);
    engine::Bind(b, "movementSpeed", movementSpeed_);
    engine::Bind(b, "lateralLimit", lateralLimit_);
    engine::Bind(b, "movementSpeedSmoothSpeed", movementSpeedSmoothSpeed_);
    engine::Bind(b, "animationController", animationController_);
    engine::Bind(b, "guns", guns_);
    engine::Bind(b, "bulletTemplate", bulletTemplate_);
    engine::Bind(b, "shotSound", shotSound_);
}

void HeroController::OnCreated() {
    CurrentRef() = this;
    AssignToCards();
    parameters_ = HeroParameters::Instance();
    const Inventory::InventoryManager* inventory = Inventory::InventoryManager::Instance();
    const float baseHealth = parameters_ ? parameters_->InitialHealth() : 0.f;
    const float baseDamage = parameters_ ? parameters_->InitialDamage() : 0.f;
    maxHealth_ = health_ = baseHealth + static_cast<float>(inventory ? inventory->GetTotalHealth() : 0);
    damage_ = baseDamage + static_cast<float>(inventory ? inventory->GetTotalAttack() : 0);
    bulletsExplosionRange_ = parameters_ ? parameters_->InitialBulletsExplosionRadius() : 0.f;
}

void HeroController::OnStarted() { ListenToSpawner(); }

void HeroController::OnActivated() {
    if (!volleysStarted_ && !isDead_ && isActive_) {
        volleysStarted_ = true;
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
        co_await engine::WaitSeconds(parameters_ ? parameters_->FireRate() : 1.f);
    }
}

std::vector<Bullets::Bullet*> HeroController::Fire() {
    std::vector<Bullets::Bullet*> bullets;
    if (guns_.empty()) return bullets;
    if (currentGunIndex_ >= static_cast<int>(guns_.size())) currentGunIndex_ = 0;
    if (HeroGun* gun = guns_[static_cast<size_t>(currentGunIndex_)].Get()) {
        bullets = gun->Fire(bulletTemplate_, bulletsAmount_, isSubBulletsEnabled_);
        for (Bullets::Bullet* bullet : bullets) ConfigureBullet(bullet);
    }
    currentGunIndex_ = (currentGunIndex_ + 1) % static_cast<int>(guns_.size());
    shotSound_.Play();
    return bullets;
}

void HeroController::Disable() {
    StopAllRoutines();
    isActive_ = false;
}

void HeroController::OnLevelEnded(bool) { Disable(); }
void HeroController::OnLevelCompleted(int) { Disable(); }
void HeroController::OnLevelFailed(int) { Disable(); }

void HeroController::OnLateUpdate() {
    if (isDead_ || !isActive_) return;
    Move();
    Aim();
}

void HeroController::Move() {
    engine::Transform* transform = GetTransform();
    targetPosition_.x = std::clamp(targetPosition_.x + UI::InputController::Horizontal() * inputSensitivity_ * movementSpeed_,
                                   -lateralLimit_, lateralLimit_);
    const glm::vec3 old = transform->Position();
    const float t = std::clamp(movementSpeedSmoothSpeed_ * engine::Time::DeltaTime(), 0.f, 1.f);
    const glm::vec3 now = old + (targetPosition_ - old) * t;
    transform->SetPosition(now);
    if (engine::Animator* animator = animationController_.Get()) {
        const float dx = now.x - old.x;
        animator->SetFloat("MovementSpeed", glm::length(now - old));
        animator->SetFloat("Direction", (std::clamp(2.f * dx, -1.f, 1.f) + 1.f) / 2.f);
    }
}

void HeroController::Aim() {
    const float t = std::clamp(engine::Time::DeltaTime() * GunsRotationSpeed, 0.f, 1.f);
    engine::Transform* transform = GetTransform();
    const engine::Transform* front = UI::InputController::IsPressed() ? nullptr : FrontEnemyTransform();
    if (front) {
        const glm::vec3 target = front->Position();
        transform->SetRotation(glm::slerp(transform->Rotation(), LookRotation(FlatDirection(transform->Position(), target)), t));
        for (const engine::Ref<HeroGun>& gun : guns_) {
            if (!gun) continue;
            engine::Transform* g = gun->GetTransform();
            g->SetRotation(glm::slerp(g->Rotation(), LookRotation(FlatDirection(g->Position(), target)), t));
        }
        return;
    }
    const glm::quat rest(1.f, 0.f, 0.f, 0.f);
    transform->SetLocalRotation(glm::slerp(transform->LocalRotation(), rest, t));
    for (const engine::Ref<HeroGun>& gun : guns_) {
        if (!gun) continue;
        engine::Transform* g = gun->GetTransform();
        g->SetLocalRotation(glm::slerp(g->LocalRotation(), rest, t));
    }
}

void HeroController::DealDamage(float damage) {
    if (isDead_) return;
    // A non-number would leave the health a non-number, and the hero could never die.
    if (std::isnan(damage)) {
        engine::Log::Warning("Hero: damage that is not a number is ignored");
        return;
    }
    health_ -= damage;
    if (health_ <= 0.f) {
        health_ = 0.f;
        Die();
    }
    EventBus::HeroHealthChanged().Raise();
    EventBus::HeroDamaged().Raise();
}

void HeroController::Die() {
    if (isDead_) return;
    isDead_ = true;
    StopAllRoutines();
    isActive_ = false;
    engine::Animator* animator = animationController_.Get();
    if (animator) animator->SetTrigger("Death");
    for (const engine::Ref<HeroGun>& gun : guns_)
        if (gun) gun->GetGameObject()->SetActive(false);
    if (animator) DisableIK(animator->GetGameObject());
    Death.Raise();
}

void HeroController::OnEnemyDeath(Enemies::Enemy* enemy, bool) {
    if (isDead_) return;
    AddXP(EnemyXPBounty(enemy));
    const int maxLevel = parameters_ ? parameters_->MaxLevel() : 1;
    if (level_ == maxLevel)
        EventBus::HeroExperienceChanged().Raise(1, 1, level_);
    else
        EventBus::HeroExperienceChanged().Raise(xp_, parameters_ ? parameters_->XPForLevel(level_) : 0, level_);
}

void HeroController::AddXP(int value) {
    if (!parameters_) return;
    if (level_ == parameters_->MaxLevel()) return;
    xp_ += value;
    const int needed = parameters_->XPForLevel(level_);
    if (xp_ >= needed) {
        xp_ -= needed;
        level_ += 1;
        LevelIncreased.Raise();
    }
    if (level_ == parameters_->MaxLevel()) xp_ = 0;
}

void HeroController::LevelUp() {
    level_ += 1;
    LevelIncreased.Raise();
}

void HeroController::AddBullets(int amount) { bulletsAmount_ += amount; }
void HeroController::AddBulletsPenetration(int amount) { bulletsPenetrations_ += amount; }
void HeroController::MultiplyDamage(float factor) { damage_ *= factor; }
void HeroController::EnableSubBullets() { isSubBulletsEnabled_ = true; }
void HeroController::AddBulletsExplosionChance(float chance) {
    isBulletsExplosionEnabled_ = true;
    bulletsExplosionChance_ += chance;
}
void HeroController::AddBulletsExplosionRange(float factor) { bulletsExplosionRange_ *= factor; }

}  // namespace Corvane::Heroes
