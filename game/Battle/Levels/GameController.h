#pragma once
// GameController: the base scene's owner of the selected stage and of the game's two moves, to the
// main menu and into the selected stage, both through the SceneLoader. From its creation until the
// first GameInitialized it waits for start-up to end; then it selects completed stages + 1 and
// sends a player who has ended a stage run to the main menu, and a new player straight into it.
#include "Foundation/SceneLoadingOptions.h"
#include "Foundation/SceneReference.h"
#include "Foundation/StaticSceneComponent.h"

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"

#include <memory>

namespace Corvane::Levels {
class LevelConfig;
}

namespace Corvane {

class GameController : public StaticSceneComponent<GameController> {
    ENGINE_TYPE_NAME(GameController)
public:
    // Raised by SelectLevel after the number changes.
    engine::Event<>& LevelSelected() { return levelSelected; }

    int SelectedLevelNumber() const { return selectedLevelNumber; }
    // Stores the number as it stands (no bound check) and raises LevelSelected.
    void SelectLevel(int levelNumber);
    // Entry (selected - 1) modulo the stage count, counted as a cycle in both directions; none
    // (logged) when the stage list is missing or empty or the entry names no config.
    const Levels::LevelConfig* GetCurrentLevelConfig() const;

    // Selects completed stages + 1 and loads the main menu, then shows the lobby with menu music.
    void LoadMainMenu();
    // Hides the lobby and loads the selected stage's scene, then shows the gameplay screen with
    // gameplay music. Nothing happens (logged) without a stage config or while a load runs.
    void LaunchCurrentLevel();

    const SceneReference& MainScene() const { return mainScene; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnGameInitialized();
    void LoadScene(const SceneReference& scene, std::shared_ptr<SceneManagement::SceneLoadingOptions> options);

    engine::Event<> levelSelected;
    SceneReference mainScene;
    int selectedLevelNumber = 0;
};

}  // namespace Corvane
