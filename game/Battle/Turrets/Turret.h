#pragma once
// Turret: the base of the five turret kinds. It owns the turret's damage (from the persistent level
// of its definition, then raised by the stage's cards) and its visible upgrade model: one of
// `states` is shown, advancing one step per accepted card. While enabled it listens to the stage
// end: a win stops its routines, a loss also blows it up (its destroyVFX stays in the scene).
#include "Audio/AudioID.h"
#include "Foundation/DataBankItemID.h"
#include "Progression/TurretConfig.h"
#include "Progression/TurretsBank.h"

#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <functional>

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}

namespace Corvane::Cards {
class CardConfig;
}
namespace Corvane::Enemies {
class Enemy;
}

namespace Corvane::Turrets {

// A designer-set reference to a turret definition of the bank ({"id": n}).
class TurretConfigID : public DataBanks::DataBankItemID<TurretsBank, TurretConfig> {};

class Turret : public engine::Component {
    ENGINE_TYPE_NAME(Turret)
public:
    // Offers the card to the kind; an accepted card advances the model while one is left.
    void ApplyCard(const Cards::CardConfig& card);
    // Ends every routine of the turret; the per-frame steps go on.
    virtual void Stop();

    std::shared_ptr<TurretConfig> Config() const { return config.Item(); }
    float Damage() const { return damage; }
    int State() const { return state; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    // Height of the shooting turret's bullets, the inhibitor's fields and the laser's damage ray.
    static constexpr float ShotHeight = 0.625f;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    // Starts the kind's routines, once, when the new turret is first active (routines need an
    // active component, which a turret is only just after its creation).
    virtual void StartRoutines() {}

    // Changes the kind's own stats for a card of its kind; false for any other card.
    virtual bool TryApplyCard(const Cards::CardConfig& card) = 0;
    // Shows the model of `state` only and pops the turret in.
    virtual void UpdateState();

    // The live enemies of the registry, in registry order.
    static std::vector<Enemies::Enemy*> GetEnemies();
    // The live enemy with the smallest world z (the earlier one on a tie); none when none lives.
    static Enemies::Enemy* GetNearestEnemy();
    void MultiplyDamage(float multiplier) { damage *= multiplier; }
    // The first pivot whose object is active in the scene (the pivot of the shown model), or none.
    static engine::Transform* FirePoint(const std::vector<engine::Ref<engine::Transform>>& firePivots);
    // Forever: wait `period` seconds, then `fire` (volleys that go on whether or not anyone lives).
    static engine::Routine FireEvery(float period, std::function<void()> fire);
    // The shot's sound and every effect of the shot.
    static void PlayShot(const Audio::AudioID& sound, const std::vector<engine::Ref<engine::ParticleSystem>>& effects);
    // Turns the pivots toward the front enemy by frame time x rotationSpeed; nothing when none lives.
    void AimAtNearestEnemy(const std::vector<engine::Ref<engine::Transform>>& rotationPivots,
                           float rotationSpeed) const;

private:
    void OnLevelCompletedEvent(int levelNumber);
    void OnLevelFailedEvent(int levelNumber);
    void OnLevelCompleted();
    void OnLevelFailed();
    void OnLevelEnded(bool success);

    TurretConfigID config;
    std::vector<engine::Ref<engine::GameObject>> states;
    engine::Ref<engine::GameObject> destroyVFX;
    float damage = 0.f;
    int state = 0;
    bool routinesStarted = false;
    glm::vec3 intendedScale{1.f};  // the scale built with, which every pop-in grows to
};

}  // namespace Corvane::Turrets
