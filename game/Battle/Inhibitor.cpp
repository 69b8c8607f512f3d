/*
 * Binds a turret's designer data and leaves its creation to Turret. TryApplyCard answers false for
 * each card, and the update and firing bodies do nothing.
 */
#include "Battle/Inhibitor.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

void Inhibitor::BindFields(engine::FieldBinder& b) {
    // This override replaces the base version, so without this call the fields Turret binds would
    // not be read from the data.
    Turret::BindFields(b);
    engine::Bind(b, "fieldDuration", fieldDuration);
    engine::Bind(b, "fieldRange", fieldRange);
    engine::Bind(b, "fireRate", fireRate);
    engine::Bind(b, "movementSpeedMultiplier", movementSpeedMultiplier);
    engine::Bind(b, "slowDownFieldTemplate", slowDownFieldTemplate);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "rotationPivots", rotationPivots);
    engine::Bind(b, "shotSound", shotSound);
    engine::Bind(b, "shotVFX", shotVFX);
}

void Inhibitor::OnCreated() { Turret::OnCreated(); }
void Inhibitor::OnUpdate() {}
bool Inhibitor::TryApplyCard(const Cards::CardConfig&) { return false; }
engine::Routine Inhibitor::FireRoutine(engine::Ref<Inhibitor>) { co_return; }
void Inhibitor::Fire() {}

}  // namespace Corvane::Turrets
