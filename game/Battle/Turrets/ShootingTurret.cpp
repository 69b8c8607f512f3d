/*
 * Fires rows of parallel bullets at a fixed interval, whether or not an enemy is alive. The timed
 * routine calls Fire, which reads the current bullet count, damage and penetration, so a card
 * takes effect with the next volley. Aiming runs in every update and reaches Fire only through the
 * direction of the active fire pivot.
 */
#include "Battle/Turrets/ShootingTurret.h"

#include "Battle/Bullets/Bullet.h"
#include "Battle/Cards/CardConfig.h"
#include "Foundation/DesignerNumbers.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

void ShootingTurret::BindFields(engine::FieldBinder& b) {
    Turret::BindFields(b);
    engine::Bind(b, "fireRate", fireRate);
    DesignerNumbers::CheckAtLeast(b, "fireRate", fireRate, 0.0, true, "the turret fires every frame");
    engine::Bind(b, "bulletTemplate", bulletTemplate);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "rotationPivots", rotationPivots);
    engine::Bind(b, "shotSound", shotSound);
    engine::Bind(b, "shotVFX", shotVFX);
}

void ShootingTurret::StartRoutines() {
    const engine::Ref<ShootingTurret> self(this);
    StartRoutine(FireEvery(fireRate, [self] {
        if (ShootingTurret* turret = self.Get()) turret->Fire();
    }));
}

void ShootingTurret::OnUpdate() { AimAtNearestEnemy(rotationPivots, RotationSpeed); }

// Returning true makes ApplyCard advance the turret's model, so only cards handled here may do so.
bool ShootingTurret::TryApplyCard(const Cards::CardConfig& card) {
    switch (card.Type()) {
        case Cards::ECardType::ShootingTurretDamage: MultiplyDamage(card.FloatValue()); return true;
        case Cards::ECardType::ShootingTurretAddBullet:
            AddBullets(card.IntValue());
            MultiplyDamage(card.FloatValue());
            return true;
        case Cards::ECardType::ShootingTurretPenetration: AddBulletsPenetration(card.IntValue()); return true;
        default: return false;
    }
}

void ShootingTurret::Fire() {
    const engine::Transform* firePoint = FirePoint(firePivots);
    if (!firePoint) return;
    const glm::vec3 p = firePoint->Position();
    const glm::vec3 right = firePoint->Right();
    const glm::vec3 forward = firePoint->Forward();
    // Half the width of the row, which centres it: 3 bullets at a spacing of 0.1 give 0.1 and
    // offsets of -0.1, 0 and 0.1; 2 bullets give 0.05 and offsets of -0.05 and 0.05.
    const float half = static_cast<float>(bulletsAmount - 1) * BulletSpacing * 0.5f;
    for (int k = 0; k < bulletsAmount; ++k) {
        const float a = static_cast<float>(k) * BulletSpacing - half;
        // ShotHeight takes the place of the pivot's own height, so a model with a higher or lower
        // barrel still shoots at the same level.
        const glm::vec3 at(p.x + a * right.x, ShotHeight + a * right.y, p.z + a * right.z);
        engine::GameObject* go = engine::Instantiate(bulletTemplate.get(), at, glm::quat(1.f, 0.f, 0.f, 0.f));
        Bullets::Bullet* bullet = go ? go->GetComponent<Bullets::Bullet>() : nullptr;
        if (!bullet) continue;
        // The vertical part is dropped, since the pivots may tilt toward an enemy at another
        // height.
        bullet->Launch(glm::vec3(forward.x, 0.f, forward.z));
        bullet->SetDamage(Damage());
        bullet->SetPenetrations(bulletsPenetrations);
    }
    PlayShot(shotSound, shotVFX);
}

}  // namespace Corvane::Turrets
