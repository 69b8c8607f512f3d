/*
 * Keeps one planet model in step with the selected stage. Creation draws it once and then
 * subscribes UpdatePlanet to the controller, so each later selection rebuilds it from scratch.
 */
#include "Battle/Levels/LobbyPlanet.h"

#include "Battle/Levels/LevelConfig.h"
#include "Battle/Levels/GameController.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "Progression/SavesManager.h"

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Corvane::Levels {

void LobbyPlanet::OnCreated() {
    UpdatePlanet();
    // The controller is remembered so that OnDestroyed unsubscribes from the same one it
    // subscribed to. With no controller at this moment the planet is drawn by direct calls alone.
    listenedController = Global::GameController();
    if (GameController* controller = listenedController.Get())
        controller->LevelSelected().Add(this, &LobbyPlanet::UpdatePlanet);
}

void LobbyPlanet::OnDestroyed() {
    if (GameController* controller = listenedController.Get())
        controller->LevelSelected().Remove(this, &LobbyPlanet::UpdatePlanet);
}

void LobbyPlanet::UpdatePlanet() {
    if (engine::GameObject* shown = currentPlanet.Get()) engine::Destroy(shown);
    // Cleared before the early returns below, so a locked stage or a missing config leaves no
    // reference to the old model.
    currentPlanet = nullptr;
    const GameController* controller = Global::GameController();
    if (!controller) return;
    // The stage after the last completed one is still playable: with 3 completed, stage 4 is shown
    // and stage 5 is not. The saturating sum keeps a counter at the integer limit from
    // overflowing.
    if (SaturatingAdd(Global::SavesManager().CompletedLevels(), 1) < controller->SelectedLevelNumber()) return;
    const LevelConfig* config = controller->GetCurrentLevelConfig();
    if (!config || !config->PlanetTemplate()) return;
    currentPlanet = engine::Instantiate(config->PlanetTemplate(), GetTransform());
}

}  // namespace Corvane::Levels
