// Start-up and the scene flow on the shipped content: the new and the returning player's first
// load, the stage cycle, the moves between menu and stage, and the loader's guards.
#include "game/Startup/StartupFixture.h"

#include "Battle/Levels/LevelConfig.h"
#include "Startup/EnterPoint.h"
#include "Foundation/EventBus.h"
#include "Battle/Levels/GameController.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/LevelCompletedScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"

#include "support/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/time/Application.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

namespace Corvane::testing {
namespace {

using SceneManagement::SceneLoader;
using SceneManagement::SceneLoadingOptions;
using UI::Screens::GameplayScreenUI;
using UI::Screens::LobbyScreenUI;

std::string MusicName() {
    engine::AudioSource* music = Global::AudioManager()->CurrentMusic();
    return music ? music->GetGameObject()->Name() : "none";
}

// What the player sees change, with the state of the world at each step.
class FlowRecorder {
public:
    explicit FlowRecorder(std::weak_ptr<engine::Asset> unused) : unused_(std::move(unused)) {
        EventBus::ScreenShow().Add(this, &FlowRecorder::OnShow);
        EventBus::ScreenHidden().Add(this, &FlowRecorder::OnHidden);
    }
    ~FlowRecorder() {
        EventBus::ScreenShow().Remove(this, &FlowRecorder::OnShow);
        EventBus::ScreenHidden().Remove(this, &FlowRecorder::OnHidden);
    }
    std::vector<std::string> steps;

private:
    std::string World() const {
        return fmt::format("scenes {} active '{}' released {} music {}", engine::SceneManager::SceneCount(),
                           engine::SceneManager::GetActiveScene()->Path(), unused_.expired(),
                           MusicName());
    }
    void OnShow(UI::ScreenUI* s) { steps.push_back(fmt::format("show {}: {}", s->GetTypeName(), World())); }
    void OnHidden(UI::ScreenUI* s) { steps.push_back(fmt::format("hidden {}: {}", s->GetTypeName(), World())); }

    std::weak_ptr<engine::Asset> unused_;
};

// A cached asset that nothing holds: the release of unreferenced assets drops it.
std::weak_ptr<engine::Asset> UnusedAsset() {
    return engine::Resources::LoadFromText("Test/Unused", R"({"type": "LevelConfig"})");
}

TEST_F(StartupTest, NewPlayerGoesFromStartUpStraightIntoStage1) {
    FlowRecorder flow(UnusedAsset());
    Start();
    Frames(1);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
    ASSERT_TRUE(RunUntil(Settled));
    const std::vector<std::string> expected = {
        "show LoadingScreenUI: scenes 1 active 'Scenes/Base' released false music none",
        "show GameplayScreenUI: scenes 2 active 'Scenes/Stage1' released true music none",
        "hidden LoadingScreenUI: scenes 2 active 'Scenes/Stage1' released true music MusicGameplay",
    };
    EXPECT_EQ(flow.steps, expected);
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 1);
    EXPECT_EQ(engine::SceneManager::GetSceneByPath("Scenes/MainMenu"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Startup::EnterPoint>(true), nullptr);  // it removed itself
    Frames(30);
    auto* gameplay = Global::UIController()->GetScreen<GameplayScreenUI>();
    ASSERT_TRUE(gameplay && gameplay->IsShown());
    auto* title = gameplay->GetGameObject()->GetTransform()->Find("Panel/Stage")->GetGameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Stage 1");
}


TEST_F(StartupTest, PlayerWithThreeCompletedStagesLandsInTheLobbyWithMenuMusic) {
    StoreProgress(R"({"completedLevels": 3, "isFirstLevelCompleted": true})");
    FlowRecorder flow(UnusedAsset());
    StartAndSettle();
    const std::vector<std::string> expected = {
        "show LoadingScreenUI: scenes 1 active 'Scenes/Base' released false music none",
        "show LobbyScreenUI: scenes 2 active 'Scenes/MainMenu' released true music none",
        "hidden LoadingScreenUI: scenes 2 active 'Scenes/MainMenu' released true music MusicMenu",
    };
    EXPECT_EQ(flow.steps, expected);
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 4);
    EXPECT_EQ(engine::SceneManager::GetSceneByPath("Scenes/Stage1"), nullptr);
}

// From the lobby, the battle page's Fight button plays the selected stage; the pause popup's exit and
// the result screen's continue come back, with exactly two scenes loaded after each move.
TEST_F(StartupTest, FightAndMenuButtonsMoveBetweenLobbyAndStage) {
    StoreProgress(R"({"completedLevels": 3, "isFirstLevelCompleted": true})");
    engine::LogCapture log;  // the shipped scenes and screens load without a content problem
    StartAndSettle();
    Frames(20);  // the lobby's show ends
    engine::testing::UiDriver::Tap("Screens/LobbyScreenUI/Panel/Pages/Battle/Fight");
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(ActiveScenePath(), "Scenes/Stage1");  // stage 4 of a one-entry list
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
    EXPECT_EQ(MusicName(), "MusicGameplay");
    Frames(20);
    EXPECT_EQ(Global::UIController()->GetScreen<LobbyScreenUI>(), nullptr);
    ASSERT_NE(Global::UIController()->GetScreen<GameplayScreenUI>(), nullptr);

    engine::testing::UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");
    Frames(20);
    engine::testing::UiDriver::Tap("Screens/PausePopupUI/Panel/Exit");
    Frames(60);  // the popup hides, the stage ends as left and the result screen shows
    ASSERT_NE(Global::UIController()->GetScreen<UI::Screens::LevelCompletedScreenUI>(), nullptr);
    engine::testing::UiDriver::Tap("Screens/LevelCompletedScreenUI/Panel/Continue");
    ASSERT_TRUE(RunUntil(Settled));
    Frames(20);
    EXPECT_EQ(ActiveScenePath(), "Scenes/MainMenu");
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
    EXPECT_EQ(MusicName(), "MusicMenu");
    EXPECT_EQ(Global::UIController()->GetScreen<GameplayScreenUI>(), nullptr);
    EXPECT_NE(Global::UIController()->GetScreen<LobbyScreenUI>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

class StageListTest : public StartupTest {
protected:
    // Five stages; only the second plays the main-menu scene, so a load shows which entry was used.
    void SetUp() override {
        StartupTest::SetUp();
        for (int i = 1; i <= 5; ++i) {
            Asset(fmt::format("Test/Level{}", i),
                  fmt::format(R"({{"type": "LevelConfig", "title": "Entry {}", "scene": {{"scenePath": "{}"}}}})", i,
                              i == 2 ? "Scenes/MainMenu" : "Scenes/Stage1"));
        }
        Asset("Parameters/LevelsParameters", R"({"type": "LevelsParameters", "levels":
              ["Test/Level1", "Test/Level2", "Test/Level3", "Test/Level4", "Test/Level5"]})");
    }
};

TEST_F(StageListTest, StageNumbersCountRoundTheListInBothDirections) {
    StartAndSettle();
    GameController* controller = Global::GameController();
    struct Case {
        int stage;
        const char* title;
    };
    for (Case c : {Case{1, "Entry 1"}, Case{5, "Entry 5"}, Case{6, "Entry 1"}, Case{7, "Entry 2"}, Case{0, "Entry 5"},
                   Case{-1, "Entry 4"}, Case{-5, "Entry 5"}}) {
        SCOPED_TRACE(c.stage);
        controller->SelectLevel(c.stage);
        const Levels::LevelConfig* config = controller->GetCurrentLevelConfig();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->Title(), c.title);
    }
}

TEST_F(StageListTest, Stage7LoadsTheSecondEntrysScene) {
    StartAndSettle();
    ASSERT_EQ(ActiveScenePath(), "Scenes/Stage1");
    Global::GameController()->SelectLevel(7);
    Global::GameController()->LaunchCurrentLevel();
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(ActiveScenePath(), "Scenes/MainMenu");
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 7);  // launching keeps the selection
}

// The largest stored stage count (or one clamped to it) does not overflow the next stage's number:
// the selection, the lobby and the battle page stop at the largest number instead.
TEST_F(StartupTest, LargestStoredStageCountGivesTheLargestStageNumber) {
    for (const char* stored : {"2147483647", "99999999999"}) {
        SCOPED_TRACE(stored);
        StoreProgress(fmt::format(R"({{"completedLevels": {}, "isFirstLevelCompleted": true}})", stored));
        StartAndSettle();
        GameController* controller = Global::GameController();
        EXPECT_EQ(controller->SelectedLevelNumber(), INT_MAX);
        controller->LoadMainMenu();
        ASSERT_TRUE(RunUntil(Settled));
        EXPECT_EQ(controller->SelectedLevelNumber(), INT_MAX);
        TearDown();
        SetUp();
    }
}

TEST_F(StartupTest, LoadMainMenuResetsTheSelectionToTheNextStageToWin) {
    StoreProgress(R"({"completedLevels": 3, "isFirstLevelCompleted": true})");
    StartAndSettle();
    GameController* controller = Global::GameController();
    int raised = 0;
    controller->LevelSelected().Add(this, [&raised] { ++raised; });
    controller->SelectLevel(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(controller->SelectedLevelNumber(), 2);
    controller->LoadMainMenu();
    EXPECT_EQ(controller->SelectedLevelNumber(), 4);
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(ActiveScenePath(), "Scenes/MainMenu");
    controller->LevelSelected().RemoveAll(this);
}

TEST_F(StartupTest, LoaderRunsEachCallbackAtItsMomentAndNoneWhenAbsent) {
    StartAndSettle();
    std::vector<std::string> calls;
    auto options = std::make_shared<SceneLoadingOptions>();
    options->LoadingScreenShown = [&] { calls.push_back(fmt::format("shown {} {}", engine::SceneManager::SceneCount(), ActiveScenePath())); };
    options->SceneLoaded = [&] { calls.push_back(fmt::format("loaded {} {} {}", engine::SceneManager::SceneCount(), ActiveScenePath(), LoadingScreenUp())); };
    options->LoadingScreenHidden = [&] { calls.push_back(fmt::format("hidden {}", LoadingScreenUp())); };
    SceneLoader::LoadScene(SceneReference("Scenes/MainMenu"), options);
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }));
    const std::vector<std::string> expected = {"shown 2 Scenes/Stage1", "loaded 2 Scenes/MainMenu true", "hidden true"};
    EXPECT_EQ(calls, expected);  // the hidden callback runs while the ended screen is still in place
    ASSERT_TRUE(RunUntil(Settled));

    // Without options: every step runs, nothing is called back, the screens stay as they were.
    engine::LogCapture log;
    SceneLoader::LoadScene(SceneReference("Scenes/Stage1"));
    EXPECT_TRUE(LoadingScreenUp());
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(ActiveScenePath(), "Scenes/Stage1");
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(StartupTest, GameInitializedStartsTheGameOnlyOnce) {
    StartAndSettle();
    Global::GameController()->SelectLevel(9);
    EventBus::GameInitialized().Raise();
    EXPECT_FALSE(SceneLoader::IsLoading());
    EXPECT_FALSE(LoadingScreenUp());
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 9);
}

// ---- Guards: content and call mistakes are logged and never crash or hang the game ----

TEST_F(StartupTest, EmptyStageListLogsAndLoadsNothing) {
    Asset("Parameters/LevelsParameters", R"({"type": "LevelsParameters", "levels": []})");
    engine::LogCapture log;
    Start();
    Frames(60);
    EXPECT_TRUE(log.Contains("stage list is empty"));
    EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
    EXPECT_FALSE(SceneLoader::IsLoading());
    EXPECT_EQ(Global::GameController()->GetCurrentLevelConfig(), nullptr);
}

TEST_F(StartupTest, SceneThatDoesNotExistIsLoggedAndTheLoadingScreenStillHides) {
    Asset("Test/Missing", R"({"type": "LevelConfig", "title": "Nowhere", "scene": {"scenePath": "Scenes/NoSuchStage"}})");
    Asset("Parameters/LevelsParameters", R"({"type": "LevelsParameters", "levels": ["Test/Missing"]})");
    engine::LogCapture log;
    Start();
    Frames(1);
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_TRUE(log.Contains("'Scenes/NoSuchStage' did not load"));
    EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
    EXPECT_EQ(Global::UIController()->GetScreen<GameplayScreenUI>(), nullptr);  // no SceneLoaded
    Global::GameController()->LoadMainMenu();  // the flow still works afterwards
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(ActiveScenePath(), "Scenes/MainMenu");
}

TEST_F(StartupTest, SecondLoadWhileOneRunsIsIgnoredWithAWarning) {
    StartAndSettle();
    int secondCalls = 0;
    auto second = std::make_shared<SceneLoadingOptions>();
    second->LoadingScreenShown = second->SceneLoaded = second->LoadingScreenHidden = [&secondCalls] { ++secondCalls; };
    engine::LogCapture log;
    Global::GameController()->LoadMainMenu();
    Frames(3);
    ASSERT_TRUE(SceneLoader::IsLoading());
    SceneLoader::LoadScene(SceneReference("Scenes/Stage1"), second);
    Global::GameController()->LaunchCurrentLevel();
    // A second main menu request leaves the selection alone as well.
    Global::GameController()->SelectLevel(7);
    Global::GameController()->LoadMainMenu();
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 7);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    ASSERT_TRUE(RunUntil(Settled));
    Frames(30);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(ActiveScenePath(), "Scenes/MainMenu");
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
    EXPECT_NE(Global::UIController()->GetScreen<LobbyScreenUI>(), nullptr);  // the refused launch hid nothing
}

}  // namespace
}  // namespace Corvane::testing
