/*
 * Turns a played card into a new turret or hands it to the turrets already standing. The instance
 * puts itself in a file-local reference when created, which is what Current() reads, and takes
 * itself out when destroyed. ApplyCard picks a template for a build card and BuildTurret
 * instantiates it under a place; other cards go to the built turrets. buildedTurrets is only ever
 * appended to, so its size is both the number of places used and the index of the next one.
 */
#include "Battle/Turrets/TurretsController.h"

#include "Battle/Cards/CardConfig.h"
#include "Battle/Turrets/Turret.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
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
    // Another controller may have registered before this one is destroyed; clearing only on a
    // match leaves that one current.
    if (CurrentRef().Get() == this) CurrentRef() = nullptr;
}

void TurretsController::ApplyCard(const Cards::CardConfig& card) {
    using Cards::ECardType;
    switch (card.Type()) {
        case ECardType::BuildShootingTurret: BuildTurret(shootingTurretTemplate); return;
        case ECardType::BuildRocketLauncher: BuildTurret(rocketLauncherTemplate); return;
        case ECardType::BuildLaser: BuildTurret(laserTemplate); return;
        case ECardType::BuildInhibitor: BuildTurret(inhibitorTemplate); return;
        case ECardType::BuildTesla: BuildTurret(teslaTemplate); return;
        default: break;
    }
    // A turret may leave the list's scene early (destroyed at a loss); copy so a card cannot
    // see the list change under it.
    const std::vector<engine::Ref<Turret>> turrets = buildedTurrets;
    for (const auto& ref : turrets)
        if (Turret* turret = ref.Get()) turret->ApplyCard(card);
}

void TurretsController::BuildTurret(const std::shared_ptr<engine::Template>& templ) {
    // The card offer withholds build cards while full; a build card arriving anyway is dropped
    // rather than indexing past the places.
    if (IsFull()) {
        engine::Log::Warning("TurretsController: no free place for a new turret; the build card is dropped");
        return;
    }
    // The size is the next free index: with 2 turrets built, places[2] is used. IsFull() above has
    // already ruled out an index past the end, including an empty places list.
    engine::Transform* place = places[buildedTurrets.size()].Get();
    // Leaving before the append keeps the size unchanged, so the next build card tries the same
    // place again.
    if (!place || !templ) {
        engine::Log::Warning("TurretsController: a turret place or template is missing; nothing is built");
        return;
    }
    Turret* turret = engine::Instantiate<Turret>(templ, place);
    if (!turret) {
        engine::Log::Warning("TurretsController: the turret template has no Turret on its root");
        return;
    }
    // The entry stays after its turret is destroyed, so a place once used is not given out again.
    buildedTurrets.emplace_back(turret);
}

}  // namespace Corvane::Turrets
