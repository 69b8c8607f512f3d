/*
 * Decides which stage is selected and moves the game between the lobby and a stage. Start-up ends
 * in OnGameInitialized, which picks the first move from the saves. Both moves check that no load
 * is running, then give LoadScene a callback built by ShowOnLoad, so screen and music change only
 * once the scene is there. The selected number may lie outside the stage list;
 * GetCurrentLevelConfig wraps it when it is used.
 */
#include "Battle/Levels/GameController.h"

#include "Foundation/EventBus.h"
#include "Audio/AudioGlobal.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "Battle/Levels/StageView.h"
#include "Foundation/SceneLoader.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"

namespace Corvane {
namespace {

using SceneManagement::SceneLoader;
using SceneManagement::SceneLoadingOptions;

// Shows the screen the view's `show` names and starts the music the manager's `play` names.
std::shared_ptr<SceneLoadingOptions> ShowOnLoad(void (Levels::StageView::*show)(), void (Audio::AudioManager::*play)()) {
    auto options = std::make_shared<SceneLoadingOptions>();
    // Both member pointers are captured by value, because the callback runs after this function
    // has returned. The view and the audio manager are looked up at that time, and a missing audio
    // manager only means no music.
    options->SceneLoaded = [show, play] {
        (Levels::StageView::Current().*show)();
        if (Audio::AudioManager* audio = Global::AudioManager()) (audio->*play)();
    };
    return options;
}

}  // namespace

void GameController::BindFields(engine::FieldBinder& b) {
    StaticSceneComponent::BindFields(b);
    engine::Bind(b, "mainScene", mainScene);
    engine::Bind(b, "selectedLevelNumber", selectedLevelNumber);
}

void GameController::OnCreated() {
    StaticSceneComponent::OnCreated();
    EventBus::GameInitialized().Add(this, &GameController::OnGameInitialized);
}

void GameController::OnDestroyed() {
    StaticSceneComponent::OnDestroyed();
    EventBus::GameInitialized().Remove(this, &GameController::OnGameInitialized);
}

void GameController::OnGameInitialized() {
    // Removing the handler first makes this a one-time step: a later GameInitialized neither
    // changes the selection nor starts another load.
    EventBus::GameInitialized().Remove(this, &GameController::OnGameInitialized);
    Saves::SavesManager& saves = Global::SavesManager();
    // With 4 completed stages this selects stage 5; the saturating add keeps the largest int from
    // overflowing.
    selectedLevelNumber = SaturatingAdd(saves.CompletedLevels(), 1);
    if (saves.IsFirstLevelCompleted()) {
        LoadMainMenu();
    } else {
        LaunchCurrentLevel();
    }
}

void GameController::SelectLevel(int levelNumber) {
    // The number is stored before the event, so listeners that ask for the selected stage read the
    // new one.
    selectedLevelNumber = levelNumber;
    levelSelected.Raise();
}

const Levels::LevelConfig* GameController::GetCurrentLevelConfig() const {
    const Levels::LevelsParameters* parameters = Global::LevelsParameters();
    if (!parameters || parameters->Levels().empty()) {
        engine::Log::Error("GameController: the stage list is {}; stage {} has no config",
                           parameters ? "empty" : "missing", selectedLevelNumber);
        return nullptr;
    }
    const auto count = static_cast<long long>(parameters->Levels().size());
    if (selectedLevelNumber < 1) {
        engine::Log::Warning("GameController: stage number {} is below 1; counting it round the stage list",
                             selectedLevelNumber);
    }
    // The second modulo brings negative remainders back into range. With 5 stages, number 7 gives
    // index 1, and number 0 gives -1, then 4, the last entry. The long long arithmetic keeps the
    // subtraction from overflowing at the smallest int.
    const long long index = ((static_cast<long long>(selectedLevelNumber) - 1) % count + count) % count;
    const Levels::LevelConfig* config = parameters->Levels()[static_cast<size_t>(index)].get();
    if (!config) engine::Log::Error("GameController: entry {} of the stage list names no stage config", index);
    return config;
}

// A move asked for while a scene loads is ignored whole: the loader would refuse it anyway, and
// the selection must not change under the load that runs.
void GameController::LoadMainMenu() {
    if (SceneLoader::IsLoading()) {
        engine::Log::Warning("GameController: the main menu asked for while a scene loads; ignored");
        return;
    }
    // A stage picked by hand is forgotten here; the lobby opens on the next stage to complete.
    selectedLevelNumber = SaturatingAdd(Global::SavesManager().CompletedLevels(), 1);
    LoadScene(mainScene, ShowOnLoad(&Levels::StageView::ShowLobby, &Audio::AudioManager::PlayMenuMusic));
}

void GameController::LaunchCurrentLevel() {
    if (SceneLoader::IsLoading()) {
        engine::Log::Warning("GameController: stage {} asked for while a scene loads; ignored", selectedLevelNumber);
        return;
    }
    // The config is looked up before the lobby is hidden, so a stage without one leaves the player
    // in the lobby.
    const Levels::LevelConfig* config = GetCurrentLevelConfig();
    if (!config) return;
    Levels::StageView::Current().HideLobby();
    LoadScene(config->Scene(), ShowOnLoad(&Levels::StageView::ShowGameplay, &Audio::AudioManager::PlayGameplayMusic));
}

void GameController::LoadScene(const SceneReference& scene,
                               std::shared_ptr<SceneManagement::SceneLoadingOptions> options) {
    SceneLoader::LoadScene(scene, std::move(options));
}

}  // namespace Corvane
