/*
 * Binds the designer data of a beam turret and passes creation and stopping on to Turret.
 * TryApplyCard answers false for each card; the update, firing and damage bodies do nothing.
 */
#include "Battle/Laser.h"

#include "engine/assets/FieldBinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

void Laser::BindFields(engine::FieldBinder& b) {
    // The base call keeps Turret's own fields bound, since this override replaces its version.
    Turret::BindFields(b);
    engine::Bind(b, "beamDuration", beamDuration);
    engine::Bind(b, "interval", interval);
    engine::Bind(b, "fireRate", fireRate);
    engine::Bind(b, "laser", laser);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "rotationPivots", rotationPivots);
    engine::Bind(b, "startShotSound", startShotSound);
    engine::Bind(b, "loopSound", loopSound);
    engine::Bind(b, "endShotSound", endShotSound);
}

void Laser::OnCreated() { Turret::OnCreated(); }
void Laser::OnUpdate() {}
void Laser::OnDestroyed() {}
void Laser::Stop() { Turret::Stop(); }
bool Laser::TryApplyCard(const Cards::CardConfig&) { return false; }
// The co_return makes the body a coroutine, which ends without waiting for a frame or a delay.
engine::Routine Laser::FireRoutine(engine::Ref<Laser>) { co_return; }
engine::Routine Laser::DealDamageRoutine(engine::Ref<Laser>) { co_return; }
void Laser::StartFiring() {}
void Laser::StopFiring() {}
void Laser::DealDamage() {}

}  // namespace Corvane::Turrets
