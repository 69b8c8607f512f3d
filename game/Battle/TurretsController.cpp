/*
 * Tracks the current controller and binds its places and templates. OnCreated stores the instance
 * in a function-local static reference that Current() reads; OnDestroyed or ResetTurretsState()
 * empties it, after which Current() gives null.
 */
#include "Battle/TurretsController.h"

#include "Battle/Turret.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

namespace {
engine::Ref<TurretsController>& CurrentRef() {
    static engine::Ref<TurretsController> current;
    return current;
}
}  // namespace

TurretsController* TurretsController::Current() { return CurrentRef().Get(); }

void ResetTurretsState() { CurrentRef() = nullptr; }

void TurretsController::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "places", places);
    engine::Bind(b, "shootingTurretTemplate", shootingTurretTemplate);
    engine::Bind(b, "rocketLauncherTemplate", rocketLauncherTemplate);
    engine::Bind(b, "laserTemplate", laserTemplate);
    engine::Bind(b, "inhibitorTemplate", inhibitorTemplate);
    engine::Bind(b, "teslaTemplate", teslaTemplate);
}

void TurretsController::OnCreated() { CurrentRef() = this; }

void TurretsController::OnDestroyed() {
    // If a second controller was created before this one goes away, the reference already points
    // to the second and has to stay.
    if (CurrentRef().Get() == this) CurrentRef() = nullptr;
}

void TurretsController::ApplyCard(const Cards::CardConfig&) {}

void TurretsController::BuildTurret(const std::shared_ptr<engine::Template>& templ) {
    (void)templ;
}

}  // namespace Corvane::Turrets
