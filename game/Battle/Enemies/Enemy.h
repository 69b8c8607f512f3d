#pragma once
// Enemy: the actor on every enemy template. At creation it takes its stats from its config, the
// stage's difficulty row and the scheduler's health multiplier, registers in Objects<Enemy> and
// binds its health bar (a MiniBoss's floating bar, a Boss's stage bar). Before its first frame it
// heads for the hero line; every frame it checks the attack range, where it either strikes the
// hero once and dies or stops and attacks at range. It takes damage with a fall-off along the
// lane, flashes on hits, and on death raises Death, then EventBus::EnemyDeath. The body is
// removed at once or after its death animation; it leaves Objects<Enemy> when it is destroyed.
#include "Audio/AudioID.h"

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class MeshRenderer;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Corvane::UI {
class HealthBarHUD;
class StageHealthBarHUD;
}  // namespace Corvane::UI
namespace Corvane::Bullets {
class SlowDownField;
}
namespace Corvane::Animations {
class AnimationEventsInterceptor;
}

namespace Corvane::Enemies {

class EnemyConfig;

class Enemy : public engine::Component {
    ENGINE_TYPE_NAME(Enemy)
public:
    static constexpr float LateralLimit = 2.5f;
    static constexpr float MinScale = 0.75f;
    static constexpr float MaxScale = 1.25f;
    static constexpr float PlayerBaseOffset = 2.f;
    static constexpr std::string_view FireEventName = "Fire";

    const EnemyConfig* Config() const { return config.get(); }
    bool IsDead() const { return isDead; }
    bool IsRewarded() const { return isRewarded; }
    bool IsStopped() const { return isStopped; }
    float MaxHealth() const { return maxHealth; }
    float Health() const { return health; }
    float Damage() const { return damage; }

    // Ignored when dead; else the value less its fall-off along the lane lowers the health, dies
    // at 0 or below (inside this call), updates the bars and flashes.
    void DealDamage(float value);
    // Slow-down bookkeeping of the fields the enemy is inside: only the first field entered
    // slows it; the speed from before it comes back when the last one is left.
    void SetSlowDown(Bullets::SlowDownField* field, bool entering, float multiplier);
    // The walking speed under a field's multiplier: never negative, never not a number.
    static float SlowedSpeed(float speed, float multiplier);
    // The stage end: the death no longer counts as a kill, then the enemy dies.
    void DieOnFail();

    engine::Event<>& Death() { return death; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Die();
    void RemoveBody();
    void Flash();
    void SetEmission(float value);
    void RangedHit();
    void ReleaseBars();
    void UnbindStageBar();
    engine::Routine AttackRoutine();
    engine::Routine DeathRoutine(float delay);

    std::shared_ptr<EnemyConfig> config;
    engine::Ref<engine::NavMeshAgent> navigationAgent;
    engine::Ref<engine::Animator> animationController;
    engine::Ref<engine::GameObject> dieVFX;
    bool animateDeath = false;
    float destroyDelay = 0.f;
    engine::Ref<engine::Collider> mainCollider;
    Audio::AudioID deathSound;
    Audio::AudioID destroySound;
    engine::Ref<engine::Transform> healthBarPivot;
    engine::Ref<engine::MeshRenderer> renderer;
    bool dieNearPlayer = true;
    engine::Ref<Animations::AnimationEventsInterceptor> animationEventsInterceptor;

    float maxHealth = 0.f;
    float health = 0.f;
    float damage = 0.f;
    bool isDead = false;
    bool isRewarded = true;
    bool isStopped = false;
    bool removed = false;
    engine::Ref<UI::HealthBarHUD> hud;
    engine::Ref<UI::StageHealthBarHUD> stageHealthHUD;
    engine::TweenHandle flashTween;
    std::vector<engine::Ref<Bullets::SlowDownField>> slowDownFields;
    float speedBeforeSlowDown = 0.f;  // the agent's speed as the first field was entered
    int fireTriggerHash = 0;
    engine::Event<> death;
};

}  // namespace Corvane::Enemies
