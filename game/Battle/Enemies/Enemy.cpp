/*
 * Runs an enemy from creation to removal. Creation fixes its health and damage, the start sends it
 * to the hero line, and each update compares its z with the attack range. Lethal hits, a strike on
 * the hero at close range and the stage end all lead into Die, which isDead lets through only
 * once. RemoveBody then destroys the object, at once or from DeathRoutine, and OnDestroyed lets go
 * of what is still bound. Ranged damage is indirect: AttackRoutine only sets an animator trigger,
 * and the hero is hit when the "Fire" event calls RangedHit.
 */
#include "Battle/Enemies/Enemy.h"

#include "Battle/Animations/AnimationEventsInterceptor.h"
#include "Battle/Bullets/SlowDownField.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Enemies/EnemyStageLinks.h"
#include "Foundation/EventBus.h"
#include "Foundation/Objects.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane::Enemies {

namespace {
// A half turn about y, which looks towards lower z, the hero's end of the lane.
const glm::quat FacingHero = glm::quat(glm::radians(glm::vec3(0.f, 180.f, 0.f)));
}

void Enemy::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "config", config);
    engine::Bind(b, "navigationAgent", navigationAgent);
    engine::Bind(b, "animationController", animationController);
    engine::Bind(b, "dieVFX", dieVFX);
    engine::Bind(b, "animateDeath", animateDeath);
    engine::Bind(b, "destroyDelay", destroyDelay);
    engine::Bind(b, "mainCollider", mainCollider);
    engine::Bind(b, "deathSound", deathSound);
    engine::Bind(b, "destroySound", destroySound);
    engine::Bind(b, "healthBarPivot", healthBarPivot);
    engine::Bind(b, "renderer", renderer);
    engine::Bind(b, "dieNearPlayer", dieNearPlayer);
    engine::Bind(b, "animationEventsInterceptor", animationEventsInterceptor);
}

void Enemy::OnCreated() {
    fireTriggerHash = engine::Animator::StringToHash(FireEventName);
    if (!config) engine::Log::Warning("Enemy '{}' has no config: it stays still with no health", GetGameObject()->Name());
    const StageDifficulty difficulty = CurrentDifficulty();
    const float baseHealth = config ? config->Health() : 0.f;
    float scale = 1.f;
    if (config && config->Type() == EEnemyType::Normal) {
        scale = engine::Random::Global().Float(MinScale, MaxScale);
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * scale);
    }
    const auto* spawner = EnemySpawnController::Current();
    // Size and health share the random scale, so a bigger enemy is also tougher: base health 100
    // at scale 1.2, difficulty 1.5 and spawner multiplier 2 gives 360. The spawner's multiplier is
    // read only here, so a later change affects only enemies created after it.
    maxHealth = health = scale * baseHealth * difficulty.healthMultiplier * (spawner ? spawner->HealthMultiplier() : 1.f);
    if (auto* agent = navigationAgent.Get(); agent && config) agent->SetSpeed(config->MovementSpeed());
    damage = (config ? config->Damage() : 0.f) * difficulty.damageMultiplier;
    Objects<Enemy>::Add(this);

    if (config && config->Type() == EEnemyType::Boss) stageHealthHUD = BindStageBar(config->Title(), health, maxHealth);
    if (config && config->Type() == EEnemyType::MiniBoss) hud = CreateFloatingBar(healthBarPivot.Get());

    if (auto* interceptor = animationEventsInterceptor.Get()) {
        // The callback holds a Ref instead of a bare pointer, so an event raised after the enemy
        // is gone finds null and does nothing.
        engine::Ref<Enemy> self(this);
        interceptor->Subscribe(FireEventName, this, [self] {
            if (auto* e = self.Get()) e->RangedHit();
        });
    }
}

void Enemy::OnStarted() {
    const auto* spawner = EnemySpawnController::Current();
    const float limit = spawner ? spawner->LateralLimit() : LateralLimit;
    const glm::vec3 hero = HeroPosition();
    const float x = GetTransform()->Position().x;
    // Maps the spawn width onto the hero line, keeping the enemy's relative place: with a limit of
    // 5, x = 4 becomes 4 / 5 * 2.5 = 2. A limit of 0 would divide by zero, so the enemy heads for
    // the middle instead.
    const float lineX = limit != 0.f ? x / limit * LateralLimit : 0.f;
    if (auto* agent = navigationAgent.Get()) agent->SetDestination(glm::vec3(lineX, hero.y, hero.z));
}

void Enemy::OnUpdate() {
    if (isDead || !config) return;
    auto* agent = navigationAgent.Get();
    // Enemies approach from higher z, so with an attack range of 3 this holds once z falls below
    // 5.
    if (GetTransform()->Position().z < config->AttackRange() + PlayerBaseOffset) {
        if (dieNearPlayer) {
            // Has to come before Die, which passes this flag on with the EnemyDeath event.
            isRewarded = false;
            StrikeHero(damage, GetTransform()->Position());
            if (auto* animator = animationController.Get())
                animator->SetFloat("MovementSpeed", agent ? glm::length(agent->Velocity()) : 0.f);
            Die();
            return;
        }
        if (!isStopped) {
            // Never reset, so the attack loop is started once although this branch runs on every
            // later frame in range.
            isStopped = true;
            StartRoutine(AttackRoutine());
        }
        if (agent) agent->SetEnabled(false);
    }
    if (auto* animator = animationController.Get())
        animator->SetFloat("MovementSpeed", agent && agent->Enabled() ? glm::length(agent->Velocity()) : 0.f);
    if (isStopped) {
        auto* t = GetTransform();
        // Turns by a share of the remaining angle, about 13% per frame at 60 frames a second. The
        // clamp stops a frame longer than 0.125 s from turning past the target.
        t->SetRotation(glm::slerp(t->Rotation(), FacingHero, std::clamp(engine::Time::DeltaTime() * 8.f, 0.f, 1.f)));
    }
}

void Enemy::DealDamage(float value) {
    if (isDead) return;
    // A non-number would make the health one for ever, and negative damage (a card factor below 0)
    // would heal: either could keep the enemy alive, and its stage open, for good.
    if (!std::isfinite(value)) return;
    if (value < 0.f) {
        engine::Log::Once(engine::LogLevel::Warning, "Enemy: negative damage is ignored (a negative designer factor?)");
        return;
    }
    const float z = GetTransform()->Position().z;
    const auto* spawner = EnemySpawnController::Current();
    const float zs = spawner ? spawner->GetTransform()->Position().z : z;
    // The fall-off runs from none at z = 2 to full at 5 beyond the spawner. With the spawner at z
    // = 27 the span is 30, so a hit of 10 at z = 17 has a fall-off of 0.5 and takes 5 health. At z
    // = 32 or farther a hit takes nothing.
    const float span = (zs + 5.f) - 2.f;
    const float falloff = span == 0.f ? 0.f : std::clamp((z - 2.f) / span, 0.f, 1.f);
    health -= value * (1.f - falloff);
    if (health <= 0.f) Die();
    if (auto* bar = hud.Get()) SetFloatingBarValue(bar, maxHealth > 0.f ? health / maxHealth : 0.f);
    if (auto* bar = stageHealthHUD.Get()) SetStageBarValue(bar, health, maxHealth);
    Flash();
}

// Leaving the last field gives back exactly the speed from before the first (a division by the
// exit's multiplier would not: by 0 it cannot, and a float product and quotient need not meet). A
// multiplier of 0 or less stops the enemy; one that is not a number leaves the speed as it is.
void Enemy::SetSlowDown(Bullets::SlowDownField* field, bool entering, float multiplier) {
    if (!field) return;
    auto it = std::find_if(slowDownFields.begin(), slowDownFields.end(),
                           [field](const auto& r) { return r.Id() == field->Id(); });
    auto* agent = navigationAgent.Get();
    if (it != slowDownFields.end()) {
        if (entering) return;
        // Fields may be left in any order. At speed 3, entering A with 0.5 gives 1.5 and entering
        // B changes nothing; leaving A keeps 1.5, and only leaving B brings back 3.
        slowDownFields.erase(it);
        if (slowDownFields.empty() && agent) agent->SetSpeed(speedBeforeSlowDown);
        return;
    }
    if (!entering) return;
    if (slowDownFields.empty() && agent) {
        speedBeforeSlowDown = agent->Speed();
        agent->SetSpeed(SlowedSpeed(speedBeforeSlowDown, multiplier));
    }
    // Recorded even when this field does not change the speed, since the speed comes back only
    // when the list is empty.
    slowDownFields.emplace_back(field);
}

float Enemy::SlowedSpeed(float speed, float multiplier) {
    if (!std::isfinite(multiplier)) return speed;
    const float slowed = speed * std::max(multiplier, 0.f);
    // Catches a product that overflows to infinity, which a finite but huge multiplier can still
    // cause.
    return std::isfinite(slowed) ? slowed : speed;
}

void Enemy::DieOnFail() {
    isRewarded = false;
    Die();
}

void Enemy::Die() {
    if (isDead) return;
    if (auto* c = mainCollider.Get()) c->SetEnabled(false);
    if (auto* agent = navigationAgent.Get()) agent->SetEnabled(false);
    // Set before the events below are raised, so a listener that damages or kills this enemy again
    // returns early.
    isDead = true;
    // The routine only delays the body's removal; the sound and both death events below do not
    // wait for the animation.
    if (animateDeath) StartRoutine(DeathRoutine(destroyDelay));
    else RemoveBody();
    deathSound.Play();
    // The spawn controller counts its dead on this event, so its count is already up to date when
    // EnemyDeath handlers run.
    death.Raise();
    EventBus::EnemyDeath().Raise(this, isRewarded);
    // The floating bar goes at the end of the frame; until then it is still bound, so the killing
    // hit's value reaches it. The stage bar is hidden and let go at once.
    if (auto* bar = hud.Get()) DestroyFloatingBar(bar);
    UnbindStageBar();
}

void Enemy::UnbindStageBar() {
    if (auto* bar = stageHealthHUD.Get()) ReleaseStageBar(bar);
    stageHealthHUD = {};
}

// Also covers an enemy destroyed without dying, whose bars are still bound because Die never ran.
void Enemy::ReleaseBars() {
    if (auto* bar = hud.Get()) DestroyFloatingBar(bar);
    hud = {};
    UnbindStageBar();
}

void Enemy::RemoveBody() {
    if (removed) return;
    removed = true;
    if (auto* vfx = dieVFX.Get()) {
        vfx->SetActive(true);
        // Detached from the enemy, so the effect is not destroyed together with its object below.
        vfx->GetTransform()->SetParent(nullptr, true);
    }
    destroySound.Play();
    engine::Destroy(GetGameObject());
}

void Enemy::OnDestroyed() {
    Objects<Enemy>::Remove(this);
    ReleaseBars();
    if (flashTween) flashTween.Kill(false);
    flashTween = {};
}

void Enemy::Flash() {
    // Ends a flash still running, so that two tweens do not write the emission at the same time;
    // rapid hits each restart it at 0.75.
    if (flashTween) flashTween.Complete();
    engine::Ref<Enemy> self(this);
    SetEmission(0.75f);
    flashTween = engine::Tweens::Float(0.75f, 0.f, 0.35f, [self](float v) {
                     if (auto* e = self.Get()) e->SetEmission(v);
                 }, this)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([self] {
                         if (auto* e = self.Get()) e->flashTween = {};
                     });
}

void Enemy::SetEmission(float value) {
    auto* r = renderer.Get();
    if (!r) return;
    const float v = std::clamp(value, 0.f, 1.f);
    r->SetEmissionColor(glm::vec4(v, v, v, 1.f));
}

// A "Fire" event that the death animation still raises hurts nobody.
void Enemy::RangedHit() {
    if (isDead) return;
    StrikeHero(damage, GetTransform()->Position());
}

// Has no exit of its own: it ends when the object's routines do. FireRate is the pause between two
// triggers, and the first trigger comes without a pause.
engine::Routine Enemy::AttackRoutine() {
    while (true) {
        if (auto* animator = animationController.Get()) animator->SetTrigger(FireEventName);
        co_await engine::WaitSeconds(config ? config->FireRate() : 1.f);
    }
}

engine::Routine Enemy::DeathRoutine(float delay) {
    if (auto* animator = animationController.Get()) animator->SetTrigger("Death");
    co_await engine::WaitSeconds(delay);
    RemoveBody();
}

}  // namespace Corvane::Enemies
