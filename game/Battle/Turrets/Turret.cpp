/*
 * Holds what the turret kinds share: starting damage, upgrade models, aiming, timed fire and the
 * reaction to the end of a level. OnCreated sets the damage and shows the first model, and the
 * first activation starts the kind's routines. ApplyCard lets the kind change its stats through
 * TryApplyCard and then moves the model on. Level events reach the virtual Stop, so a kind can add
 * its own cleanup.
 */
#include "Battle/Turrets/Turret.h"

#include "Battle/Cards/CardConfig.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/LiveEnemies.h"
#include "Foundation/EventBus.h"
#include "Foundation/Extensions.h"
#include "Progression/TurretsGlobal.h"
#include "Progression/TurretItem.h"
#include "Progression/TurretsManager.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace Corvane::Turrets {

namespace {
constexpr float kAppearDuration = 0.35f;

// The rotation whose forward (+z) runs along `direction`, with `up` as its up (as Transform::LookAt).
glm::quat LookRotation(glm::vec3 direction, glm::vec3 up) {
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 r = glm::cross(up, f);
    // A direction straight up or down is parallel to the usual up and gives no sideways axis, so
    // world z stands in for it.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}
}  // namespace

void Turret::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "config", config);
    engine::Bind(b, "states", states);
    engine::Bind(b, "destroyVFX", destroyVFX);
}

void Turret::OnCreated() {
    // A missing record or definition leaves the damage at 0 (GetCurLevelAttack says 0 then).
    const std::shared_ptr<TurretConfig> definition = config.Item();
    TurretsManager* manager = Global::TurretsManager();
    if (definition && manager) {
        if (const auto record = manager->GetTurretItem(*definition)) damage = static_cast<float>(record->GetCurLevelAttack());
    } else {
        engine::Log::Warning("Turret: no turret definition or turret manager; the damage stays 0");
    }
    // Has to be read before UpdateState, which starts the pop-in and so changes the local scale.
    intendedScale = GetTransform()->LocalScale();
    UpdateState();
}

void Turret::OnActivated() {
    // Without this flag, enabling the turret again would start a second firing routine beside the
    // first and double its rate of fire.
    if (!routinesStarted) {
        routinesStarted = true;
        StartRoutines();
    }
    EventBus::LevelCompleted().Add(this, &Turret::OnLevelCompletedEvent);
    EventBus::LevelFailed().Add(this, &Turret::OnLevelFailedEvent);
}

void Turret::OnDeactivated() {
    EventBus::LevelCompleted().Remove(this, &Turret::OnLevelCompletedEvent);
    EventBus::LevelFailed().Remove(this, &Turret::OnLevelFailedEvent);
}

void Turret::ApplyCard(const Cards::CardConfig& card) {
    if (!TryApplyCard(card)) return;
    // With 3 models the state goes 0, 1, 2 and stays there, while later cards still change the
    // stats. The size is cast before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number.
    if (state < static_cast<int>(states.size()) - 1) {
        ++state;
        UpdateState();
    }
}

void Turret::Stop() { StopAllRoutines(); }

void Turret::UpdateState() {
    for (size_t i = 0; i < states.size(); ++i)
        if (engine::GameObject* model = states[i].Get()) model->SetActive(static_cast<int>(i) == state);
    // A card that comes during the pop-in must not take the partial scale for the turret's own: the
    // running pop-in is dropped and the next one grows to the scale the turret was built with.
    engine::Transform* t = GetTransform();
    engine::Tweens::KillAll(t);
    t->SetLocalScale(intendedScale);
    Extensions::ScaleAppear(t, kAppearDuration);
}

std::vector<Enemies::Enemy*> Turret::GetEnemies() { return Enemies::LiveEnemies(); }

Enemies::Enemy* Turret::GetNearestEnemy() { return Enemies::NearestLiveEnemy(); }

engine::Transform* Turret::FirePoint(const std::vector<engine::Ref<engine::Transform>>& firePivots) {
    for (const auto& pivot : firePivots)
        if (engine::Transform* t = pivot.Get(); t && t->GetGameObject()->ActiveInHierarchy()) return t;
    return nullptr;
}

// The wait comes first, so the first shot falls one period after the start. The loop has no exit
// of its own and runs until the routine is stopped, as Stop does.
engine::Routine Turret::FireEvery(float period, std::function<void()> fire) {
    for (;;) {
        co_await engine::WaitSeconds(period);
        fire();
    }
}

void Turret::PlayShot(const Audio::AudioID& sound, const std::vector<engine::Ref<engine::ParticleSystem>>& effects) {
    sound.Play();
    for (const auto& ref : effects)
        if (engine::ParticleSystem* effect = ref.Get()) effect->Play();
}

void Turret::AimAtNearestEnemy(const std::vector<engine::Ref<engine::Transform>>& rotationPivots,
                               float rotationSpeed) const {
    const Enemies::Enemy* enemy = GetNearestEnemy();
    if (!enemy) return;
    const glm::vec3 toEnemy = enemy->GetTransform()->Position() - GetTransform()->Position();
    if (glm::dot(toEnemy, toEnemy) < 1e-12f) return;
    const glm::quat target = LookRotation(toEnemy, glm::vec3(0, 1, 0));
    // The share of the remaining turn made in this frame: at a speed of 8, a frame of 0.025 s
    // covers 0.2 of it. The cap at 1 keeps frames longer than 0.125 s from turning past the enemy.
    const float t = std::min(1.f, engine::Time::DeltaTime() * rotationSpeed);
    for (const auto& ref : rotationPivots)
        if (engine::Transform* pivot = ref.Get()) pivot->SetRotation(glm::slerp(pivot->Rotation(), target, t));
}

void Turret::OnLevelCompletedEvent(int) { OnLevelCompleted(); }
void Turret::OnLevelFailedEvent(int) { OnLevelFailed(); }

void Turret::OnLevelCompleted() { Stop(); }
void Turret::OnLevelFailed() { OnLevelEnded(false); }

void Turret::OnLevelEnded(bool success) {
    Stop();
    if (success) return;
    if (engine::GameObject* effect = destroyVFX.Get()) {
        effect->SetActive(true);
        // Detached before the turret is destroyed, since a child would be destroyed along with it
        // and the explosion would not be seen.
        effect->GetTransform()->SetParent(nullptr, true);
    }
    engine::Destroy(GetGameObject());
}

}  // namespace Corvane::Turrets
