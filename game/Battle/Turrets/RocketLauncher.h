#pragma once
// RocketLauncher: every fireRate s fires a salvo of missiles, each at a random enemy of the front
// two thirds of the live enemies (at the only one when fewer than two are in that share).
#include "Audio/AudioID.h"
#include "Battle/Turrets/Turret.h"
#include "Progression/SaturatingMath.h"

#include "engine/assets/Template.h"
#include "engine/routines/Routine.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Corvane::Turrets {

class RocketLauncher : public Turret {
    ENGINE_TYPE_NAME(RocketLauncher)
public:
    static constexpr float RotationSpeed = 8.f;

    int BulletsAmount() const { return bulletsAmount; }
    float Range() const { return range; }
    // The enemies a missile may be aimed at: the first 66% by world z, or all when that is none.
    static std::vector<Enemies::Enemy*> TargetPool(std::vector<Enemies::Enemy*> liveEnemies);

    void BindFields(engine::FieldBinder& b) override;

protected:
    void StartRoutines() override;
    void OnUpdate() override;
    bool TryApplyCard(const Cards::CardConfig& card) override;

private:
    void Fire();
    void AddBullets(int amount) { bulletsAmount = SaturatingAdd(bulletsAmount, amount); }
    void AddExplosionRange(float multiplier) { range *= multiplier; }

    float fireRate = 1.f;
    float range = 1.f;
    std::shared_ptr<engine::Template> missleTemplate;
    std::vector<engine::Ref<engine::Transform>> firePivots;
    std::vector<engine::Ref<engine::Transform>> rotationPivots;
    std::vector<engine::Ref<engine::ParticleSystem>> shotVFX;
    Audio::AudioID shotSound;
    int bulletsAmount = 1;
};

}  // namespace Corvane::Turrets
