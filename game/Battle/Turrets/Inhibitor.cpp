/*
 * Throws slowing fields on a timer while the turret turns towards the nearest enemy. StartRoutines
 * launches the fire loop, each pass of which calls Fire to create a field and hand it the turret's
 * current numbers. Cards change those numbers between throws.
 */
#include "Battle/Turrets/Inhibitor.h"

#include "Battle/Cards/CardConfig.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Bullets/SlowDownField.h"
#include "Foundation/DesignerNumbers.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

void Inhibitor::BindFields(engine::FieldBinder& b) {
    Turret::BindFields(b);
    engine::Bind(b, "fieldDuration", fieldDuration);
    engine::Bind(b, "fieldRange", fieldRange);
    // Despite its name this is a period in seconds, so a larger value means fewer throws.
    engine::Bind(b, "fireRate", fireRate);
    DesignerNumbers::CheckAtLeast(b, "fireRate", fireRate, 0.0, true, "the turret throws every frame");
    engine::Bind(b, "movementSpeedMultiplier", movementSpeedMultiplier);
    engine::Bind(b, "slowDownFieldTemplate", slowDownFieldTemplate);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "rotationPivots", rotationPivots);
    engine::Bind(b, "shotSound", shotSound);
    engine::Bind(b, "shotVFX", shotVFX);
}

void Inhibitor::StartRoutines() {
    StartRoutine(FireRoutine(engine::Ref<Inhibitor>(this)));
}

void Inhibitor::OnUpdate() { AimAtNearestEnemy(rotationPivots, RotationSpeed); }

// Card values multiply what is there, so two range cards of 1.2 give 1.44 times the range. The
// range card also carries a damage factor in its second value. The result tells the caller whether
// the card was for this turret.
bool Inhibitor::TryApplyCard(const Cards::CardConfig& card) {
    switch (card.Type()) {
        case Cards::ECardType::InhibitorSlowdownRange:
            MultiplyFieldRange(card.FloatValue());
            MultiplyDamage(card.FloatValue2());
            return true;
        case Cards::ECardType::InhibitorSlowdownDuration: MultiplyFieldDuration(card.FloatValue()); return true;
        case Cards::ECardType::InhibitorDamage: MultiplyDamage(card.FloatValue()); return true;
        default: return false;
    }
}

engine::Routine Inhibitor::FireRoutine(engine::Ref<Inhibitor> self) {
    // With a fireRate of 1 the throws fall at about 0.5, 1.5 and 2.5 s.
    co_await engine::WaitSeconds(fireRate * 0.5f);
    // The turret can be destroyed during a wait, so the reference is tested again before each
    // throw.
    while (self) {
        self->Fire();
        co_await engine::WaitSeconds(fireRate);
    }
}

void Inhibitor::Fire() {
    const Enemies::Enemy* target = GetNearestEnemy();
    const engine::Transform* firePoint = FirePoint(firePivots);
    // Without an enemy or an active pivot this throw is skipped, sound and effects included; the
    // loop tries again a full period later.
    if (!target || !firePoint) return;
    const glm::vec3 p = firePoint->Position();
    // The field starts above or below the pivot at the common shot height, unrotated (the
    // quaternion takes w first).
    engine::GameObject* go = engine::Instantiate(slowDownFieldTemplate.get(), glm::vec3(p.x, ShotHeight, p.z),
                                                 glm::quat(1.f, 0.f, 0.f, 0.f));
    if (Bullets::SlowDownField* field = go ? go->GetComponent<Bullets::SlowDownField>() : nullptr) {
        // The target is the enemy's position at the moment of the throw, not the enemy itself.
        field->SetTarget(target->GetTransform()->Position());
        field->SetDamage(Damage());
        field->SetRange(fieldRange);
        field->SetDuration(fieldDuration);
        field->SetMovementSpeedMultiplier(movementSpeedMultiplier);
    }
    PlayShot(shotSound, shotVFX);
}

}  // namespace Corvane::Turrets
