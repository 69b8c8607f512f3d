/*
 * Loads the launcher's tuning, pivots and shot effects on top of the common turret fields, and
 * leaves the setup at creation to the base.
 */
#include "Battle/RocketLauncher.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

// The strings are the keys in the asset, spelling included, as in missleTemplate; changing one
// here cuts the field off from its data.
void RocketLauncher::BindFields(engine::FieldBinder& b) {
    Turret::BindFields(b);
    engine::Bind(b, "fireRate", fireRate);
    engine::Bind(b, "range", range);
    engine::Bind(b, "missleTemplate", missleTemplate);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "rotationPivots", rotationPivots);
    engine::Bind(b, "shotVFX", shotVFX);
    engine::Bind(b, "shotSound", shotSound);
}

// Every live enemy stays a candidate, in the order given; range plays no part in this choice.
std::vector<Enemies::Enemy*> RocketLauncher::TargetPool(std::vector<Enemies::Enemy*> liveEnemies) {
    return liveEnemies;
}

void RocketLauncher::OnCreated() { Turret::OnCreated(); }
void RocketLauncher::OnUpdate() {}
bool RocketLauncher::TryApplyCard(const Cards::CardConfig&) { return false; }
engine::Routine RocketLauncher::FireRoutine(engine::Ref<RocketLauncher>) { co_return; }
void RocketLauncher::Fire() {}

}  // namespace Corvane::Turrets
