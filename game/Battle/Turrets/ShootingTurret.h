#pragma once
// ShootingTurret: every fireRate s fires a row of bullets along its aim, spaced BulletSpacing apart
// across it and centred on the fire point at the shot height; it aims at the front enemy.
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

class ShootingTurret : public Turret {
    ENGINE_TYPE_NAME(ShootingTurret)
public:
    static constexpr float RotationSpeed = 8.f;
    static constexpr float BulletSpacing = 0.1f;

    int BulletsAmount() const { return bulletsAmount; }
    int BulletsPenetrations() const { return bulletsPenetrations; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void StartRoutines() override;
    void OnUpdate() override;
    bool TryApplyCard(const Cards::CardConfig& card) override;

private:
    void Fire();
    void AddBullets(int amount) { bulletsAmount = SaturatingAdd(bulletsAmount, amount); }
    void AddBulletsPenetration(int amount) { bulletsPenetrations = SaturatingAdd(bulletsPenetrations, amount); }

    float fireRate = 1.f;
    std::shared_ptr<engine::Template> bulletTemplate;
    std::vector<engine::Ref<engine::Transform>> firePivots;
    std::vector<engine::Ref<engine::Transform>> rotationPivots;
    Audio::AudioID shotSound;
    std::vector<engine::Ref<engine::ParticleSystem>> shotVFX;
    int bulletsAmount = 1;
    int bulletsPenetrations = 1;
};

}  // namespace Corvane::Turrets
