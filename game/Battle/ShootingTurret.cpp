/*
 * Loads the turret's bullet template, pivots and shot effects, after the base has bound what all
 * turrets share.
 */
#include "Battle/ShootingTurret.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

void ShootingTurret::BindFields(engine::FieldBinder& b) {
    // Without the base call the config, the state models and the destroy effect would stay
    // unbound.
    Turret::BindFields(b);
    engine::Bind(b, "fireRate", fireRate);
    engine::Bind(b, "bulletTemplate", bulletTemplate);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "rotationPivots", rotationPivots);
    engine::Bind(b, "shotSound", shotSound);
    engine::Bind(b, "shotVFX", shotVFX);
}

// The base call shows the model of the starting state; an override that drops it leaves the models
// as the template had them.
void ShootingTurret::OnCreated() { Turret::OnCreated(); }
void ShootingTurret::OnUpdate() {}
bool ShootingTurret::TryApplyCard(const Cards::CardConfig&) { return false; }
engine::Routine ShootingTurret::FireRoutine(engine::Ref<ShootingTurret>) { co_return; }
void ShootingTurret::Fire() {}

}  // namespace Corvane::Turrets
