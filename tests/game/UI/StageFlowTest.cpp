// The stage flow with its screens: the level controller's end of a stage (counters, rewards, the
// withdrawn card offer, the result screen half a second later) and the gameplay screen, pause
// popup and result screen on their shipped templates.
#include "GameUiFixture.h"

#include "Battle/BattleTypes.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Heroes/HeroController.h"
#include "Foundation/Objects.h"
#include "Battle/Levels/LevelController.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Battle/Levels/LevelsParameters.h"
#include "Foundation/EventBus.h"
#include "Foundation/FoundationState.h"
#include "Battle/Levels/GameController.h"
#include "Progression/SavesManager.h"
#include "Progression/InventoryManager.h"
#include "Progression/ProgressionGlobal.h"
#include "Progression/ProgressionTypes.h"
#include "Progression/TurretsManager.h"
#include "UI/ButtonUI.h"
#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/LevelCompletedScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/PausePopupUI.h"
#include "UI/SpeedButton.h"

#include "engine/graphics/GraphicsModule.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Preferences.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <tuple>

#include <fmt/format.h>

namespace Corvane::UI::testing {
namespace {

using Levels::LevelController;
using Rewards::ERewardType;
using Screens::LevelCompletedScreenUI;

class StageFlowTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
        engine::RegisterGraphicsTypes();
        engine::RegisterNavTypes();
        engine::RegisterPhysicsTypes();
        RegisterProgressionTypes();
        RegisterBattleTypes();
        ResetBattleState();
        SpeedButton::ResetCurrentTimeScale();
        engine::Preferences::UseMemoryStore();
        Tuning(5, 1, 3, 4, "[]");
        Asset("Test/Holder", R"({"type": "Template", "name": "Holder", "components": [{"type": "RoutinesHolder"}]})");
        engine::Instantiate(engine::Resources::Load<engine::Template>("Test/Holder").get());
        Asset("Test/WalkerTemplate", R"({"type": "Template", "name": "Walker",
                                         "components": [{"type": "Enemy", "config": "Test/Walker"}]})");
        Asset("Test/Walker", R"({"type": "EnemyConfig", "title": "Walker", "health": 100, "profileXPBounty": 7,
                                 "template": "Test/WalkerTemplate"})");
        Global::InventoryManager()->Initialize();
        Global::TurretsManager()->Initialize();
        ends.clear();
        EventBus::LevelCompleted().Add(this, [this](int n) { ends.push_back("completed " + std::to_string(n)); });
        EventBus::LevelFailed().Add(this, [this](int n) { ends.push_back("failed " + std::to_string(n)); });
    }
    void TearDown() override {
        EventBus::LevelCompleted().RemoveAll(this);
        EventBus::LevelFailed().RemoveAll(this);
        engine::Time::SetTimeScale(1.f);
        ResetBattleState();
        ResetFoundationState();
        engine::Preferences::Reset();
        GameUiTest::TearDown();
    }

    // Starts from a stored record, as a relaunch would find it.
    static void StoreProgress(const std::string& text) {
        engine::Preferences::UseMemoryStore({{"Progress", text}});
        Saves::SavesManager::ResetInstance();
        Global::InventoryManager()->Initialize();
        Global::TurretsManager()->Initialize();
    }
    static void Asset(std::string_view path, std::string_view json) { engine::Resources::LoadFromText(path, json); }

    // Kills per hard and soft currency, per item and item blueprint, and the scripted lists. Turret
    // blueprints are not drawn (their divisor is 0), so the shipped turret records do not matter.
    // The inventory divisors apply only when set before the managers initialize (in SetUp).
    static void Tuning(int hard, int soft, int item, int blueprint, const std::string& definedRewards) {
        Asset("Parameters/GeneralParameters",
              fmt::format(R"({{"type": "GeneralParameters", "killsForHardCurrency": {}, "killsForSoftCurrency": {}}})",
                          hard, soft));
        Asset("Parameters/InventoryParameters",
              fmt::format(R"({{"type": "InventoryParameters", "killsForItem": {}, "killsForBlueprint": {},
                  "rarityWeights": [{{"Rarity": 2, "Weight": 1}}], "initialBlueprints": [3]}})", item, blueprint));
        Asset("Parameters/TurretsParameters", R"({"type": "TurretsParameters", "killsForBlueprint": 0})");
        Asset("Parameters/LevelsParameters",
              fmt::format(R"({{"type": "LevelsParameters", "definedRewards": {}}})", definedRewards));
    }

    // A stage with a wave scheduler of one Walker and the level controller, after its first frame.
    LevelController* MakeStage() {
        Asset("Test/Stage", R"({"type": "Template", "name": "Stage", "components": [
              {"type": "EnemySpawnController", "initialInterval": 0}, {"type": "LevelController"}]})");
        auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Test/Stage").get());
        go->GetTransform()->SetPosition({0.f, 0.f, 30.f});
        Enemies::EnemySpawnInfo spawn;
        spawn.Enemy = engine::Resources::Load<Enemies::EnemyConfig>("Test/Walker");
        spawn.Amount = 1;
        go->GetComponent<Enemies::EnemySpawnController>()->SetActions({spawn});
        Frames(1);
        return go->GetComponent<LevelController>();
    }
    // n rewarded kills of one enemy kind (7 profile experience each) that the scheduler does not own.
    static void Kills(int n) {
        auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Test/WalkerTemplate").get());
        auto* enemy = go->GetComponent<Enemies::Enemy>();
        for (int i = 0; i < n; ++i) EventBus::EnemyDeath().Raise(enemy, true);
        engine::DestroyImmediate(go);
    }
    // The scheduler's own enemy dies (one more rewarded kill): every spawned enemy is dead, the stage
    // is won.
    void Win() {
        for (const auto& e : Objects<Enemies::Enemy>::GetList()) {
            if (e && !e->IsDead()) e->DealDamage(1.e6f);
        }
        Frames(2);
    }
    // Past the result screen's delay.
    void AwaitResult() {
        Frames(40);
        ASSERT_NE(controller->GetScreen<LevelCompletedScreenUI>(), nullptr);
    }

    // The rewards on the result screen, as "type:amount" (currency lines name the currency).
    std::vector<std::string> ResultLines() {
        auto* screen = controller->GetScreen<LevelCompletedScreenUI>();
        std::vector<std::string> out;
        if (!screen || !screen->Record()) return out;
        for (const auto& r : screen->Record()->Rewards) {
            std::string name = r->Type == ERewardType::Experience ? "xp"
                               : r->Type == ERewardType::Currency  ? (r->Currency == ECurrencyType::Hard ? "hard" : "soft")
                               : r->Type == ERewardType::InventoryItem      ? "item"
                               : r->Type == ERewardType::InventoryBlueprint ? "blueprint"
                                                                            : "other";
            out.push_back(name + ":" + std::to_string(r->Amount));
        }
        return out;
    }

    std::vector<std::string> ends;
};


// Ends of a stage on the counters and rewards. Tuning: 5 kills a hard, 1 kill a soft, 3 kills an
// item, 4 kills an item blueprint; a win adds the scheduler's own kill.
struct EndCase {
    const char* name;
    std::string progress;  // stored record
    bool leave;
    int kills;
    std::vector<std::string> rewards;
    int completedLevels, plays;
    bool newTurret;
    const char* event;
};

TEST_F(StageFlowTest, EndsCountAdvanceAndRewardByTheirKind) {
    const std::vector<EndCase> cases = {
        // 6 kills + the last: 49 xp, 1 hard, 7 soft, 2 items, 1 blueprint.
        {"first win", "", false, 6, {"xp:49", "hard:1", "soft:7", "item:0", "item:0", "blueprint:1"}, 1, 1, true,
         "completed 1"},
        // replay of stage 1 after it was won: 7 kills halved to 3, 49 xp to 24.
        {"replayed win", R"({"completedLevels": 1, "isFirstLevelCompleted": true, "plays": 1,
                            "lastNewTurretUsed": true})", false, 6, {"xp:24", "soft:3", "item:0"}, 1, 2, false,
         "completed 1"},
        // 9 kills: currencies from 9, drops from 3; no play counted.
        {"leave", "", true, 9, {"xp:63", "hard:1", "soft:9", "item:0"}, 0, 0, false, "failed 1"},
        {"leave without kills", "", true, 0, {}, 0, 0, false, "failed 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (!c.progress.empty()) StoreProgress(c.progress);
        Screens::LobbyScreenUI::ShowNewTurret = false;
        LevelController* level = MakeStage();
        Kills(c.kills);
        if (c.leave) {
            level->Leave();
        } else {
            Win();
        }
        EXPECT_TRUE(level->IsCompleted());
        AwaitResult();
        EXPECT_EQ(ResultLines(), c.rewards);
        const auto& saves = Saves::SavesManager::Instance();
        EXPECT_EQ(saves.CompletedLevels(), c.completedLevels);
        EXPECT_EQ(saves.Plays(), c.plays);
        EXPECT_TRUE(saves.IsFirstLevelCompleted());
        if (!c.leave) EXPECT_FALSE(saves.LastNewTurretUsed());
        EXPECT_EQ(Screens::LobbyScreenUI::ShowNewTurret, c.newTurret);
        EXPECT_EQ(ends, std::vector<std::string>{c.event});
    }
}

// A scripted list for the current play count replaces the kill drops: random lines draw one reward
// each (items stay apart), currency lines merge; a leave keeps only experience and kill currencies.
TEST_F(StageFlowTest, ScriptedListReplacesDropsAndALeaveSkipsIt) {
    const std::string scripted = R"([{"rewards": [{"Type": 5, "Amount": 2}, {"Type": 0, "Currency": 1, "Amount": 3},
                                                 {"Type": 0, "Currency": 1, "Amount": 4}, {"Type": 1, "Amount": 50}]}])";
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leave" : "win");
        TearDown();
        SetUp();
        Tuning(0, 0, 1, 1, scripted);
        LevelController* level = MakeStage();
        Kills(2);
        if (leave) {
            level->Leave();
        } else {
            Win();
        }
        AwaitResult();
        const std::vector<std::string> expected =
            leave ? std::vector<std::string>{"xp:14"} : std::vector<std::string>{"xp:21", "item:0", "item:0", "hard:7"};
        EXPECT_EQ(ResultLines(), expected);
    }
}

// A scripted list that is none (null in the designer data) loads without a complaint and gives its
// run the kill-based drops; the lists around it stay in their places.
TEST_F(StageFlowTest, ANoneScriptedListFallsBackToTheKillDrops) {
    engine::LogCapture log;
    Tuning(5, 1, 3, 4, R"([null, {"rewards": [{"Type": 0, "Currency": 1, "Amount": 3}]}])");
    const auto& lists = Global::LevelsParameters()->DefinedRewards();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], nullptr);
    ASSERT_NE(lists[1], nullptr);
    EXPECT_EQ(lists[1]->Rewards.size(), 1u);
    MakeStage();
    Kills(6);
    Win();
    AwaitResult();
    const std::vector<std::string> expected = {"xp:49", "hard:1", "soft:7", "item:0", "item:0", "blueprint:1"};
    EXPECT_EQ(ResultLines(), expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The first end wins: a leave after the win changes nothing, and the remaining enemies die unrewarded.
TEST_F(StageFlowTest, OnlyTheFirstEndCounts) {
    LevelController* level = MakeStage();
    Kills(1);
    Win();
    level->Leave();
    AwaitResult();
    EXPECT_EQ(ends, std::vector<std::string>{"completed 1"});
    EXPECT_EQ(Saves::SavesManager::Instance().Plays(), 1);
    EXPECT_EQ(level->KillsCounter(), 2);
    ASSERT_NE(controller->GetScreen<LevelCompletedScreenUI>(), nullptr);
}

// A win while the card offer is up withdraws it without a pick and gives the chosen speed back; the
// result screen waits half a second of game time.
TEST_F(StageFlowTest, EndWithdrawsAnOpenCardOffer) {
    Asset("Screens/ChooseCardScreenUI", R"({"type": "Template", "name": "ChooseCardScreenUI", "rect": {},
          "components": [{"type": "ChooseCardScreenUI"}, {"type": "FadeGroup"},
                         {"type": "Animator", "controller": "Animations/PlainScreenController"}]})");
    LevelController* level = MakeStage();
    auto* offer = controller->ShowScreen<Screens::ChooseCardScreenUI>();
    ASSERT_NE(offer, nullptr);
    engine::Time::SetTimeScale(0.f);
    level->Leave();
    EXPECT_EQ(controller->GetScreen<Screens::ChooseCardScreenUI>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), SpeedButton::CurrentTimeScale());
    Frames(20);
    EXPECT_EQ(controller->GetScreen<LevelCompletedScreenUI>(), nullptr);
    Frames(20);
    EXPECT_NE(controller->GetScreen<LevelCompletedScreenUI>(), nullptr);
}

TEST_F(StageFlowTest, TimerShowsMinutesAndSecondsOfAtLeastTwoDigits) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00"}, {65, "01:05"}, {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Screens::GameplayScreenUI::ToTimerString(seconds), text);
}

// One shipped widget per reward in order, with its amount; a defeat shows its look and the rewards.
TEST_F(StageFlowTest, ResultScreenListsTheGrantedRewardsInOrder) {
    Asset("Parameters/GeneralParameters",
          R"({"type": "GeneralParameters", "rewardsConfig": "Configs/RewardContentsConfig"})");
    auto record = std::make_shared<LevelCompletedScreenUI::Parameters>();
    record->Success = false;
    for (auto [type, currency, amount] : {std::tuple{ERewardType::Experience, ECurrencyType::Soft, 120},
                                          std::tuple{ERewardType::Currency, ECurrencyType::Hard, 2},
                                          std::tuple{ERewardType::Currency, ECurrencyType::Soft, 15}}) {
        auto r = std::make_shared<Rewards::Reward>();
        r->Type = type;
        r->Currency = currency;
        r->Amount = amount;
        record->Rewards.push_back(r);
    }
    engine::LogCapture log;
    auto* screen = controller->ShowScreen<LevelCompletedScreenUI>(record);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->GetGameObject()->GetTransform()->Find("Panel/Win")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(screen->GetGameObject()->GetTransform()->Find("Panel/Defeat")->GetGameObject()->ActiveSelf());
    std::vector<std::string> shown;
    auto* group = screen->RewardsGroup();
    for (size_t i = 0; i < group->ChildCount(); ++i) {
        auto* widget = group->GetChild(i)->GetGameObject();
        shown.push_back(widget->Name() + " " +
                        widget->GetTransform()->Find("Value")->GetGameObject()->GetComponent<engine::Text>()->GetText());
    }
    const std::vector<std::string> expected = {"ExperienceReward 120", "HardReward 2", "SoftReward 15"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

// Difficulty rows by stage number: past the end the last row stays, below 1 the first; no rows at
// all read as a neutral row.
TEST_F(StageFlowTest, DifficultyRowOfAStageNumber) {
    Asset("Test/Levels", R"({"type": "LevelsParameters", "difficulty": [
          {"healthMultiplier": 1, "damageMultiplier": 1}, {"healthMultiplier": 2, "damageMultiplier": 3}]})");
    Asset("Test/NoRows", R"({"type": "LevelsParameters"})");
    const auto levels = engine::Resources::Load<Levels::LevelsParameters>("Test/Levels");
    for (auto [stage, health, damage] : {std::tuple{1, 1.f, 1.f}, std::tuple{2, 2.f, 3.f}, std::tuple{9, 2.f, 3.f},
                                         std::tuple{0, 1.f, 1.f}, std::tuple{-4, 1.f, 1.f}}) {
        EXPECT_FLOAT_EQ(levels->GetDifficulty(stage).HealthMultiplier(), health) << stage;
        EXPECT_FLOAT_EQ(levels->GetDifficulty(stage).DamageMultiplier(), damage) << stage;
    }
    EXPECT_FLOAT_EQ(engine::Resources::Load<Levels::LevelsParameters>("Test/NoRows")->GetDifficulty(3).HealthMultiplier(),
                    1.f);
}

// An item draw from an empty item bank finds no definition: it is left out of the rewards with a
// warning, and the other rewards are still granted and listed.
TEST_F(StageFlowTest, ADrawWithoutADefinitionIsLeftOut) {
    Asset("DataBanks/InventoryBank", R"({"type": "InventoryBank", "items": []})");
    MakeStage();
    Kills(2);
    engine::LogCapture log;
    Win();
    AwaitResult();
    const std::vector<std::string> expected = {"xp:21", "soft:3"};
    EXPECT_EQ(ResultLines(), expected);
    int leftOut = 0;
    for (const auto& line : log.Lines()) leftOut += line.text.find("left out") != std::string::npos;
    EXPECT_EQ(leftOut, 1);
    EXPECT_EQ(Saves::SavesManager::Instance().CurrenciesData().GetAmount(ECurrencyType::Soft), 3);
}

class GameplayScreenTest : public StageFlowTest {
protected:
    // The shipped gameplay screen over a stage with a hero of 13 health, after its show.
    Screens::GameplayScreenUI* ShowScreen() {
        Asset("Parameters/HeroParameters", R"({"type": "HeroParameters", "initialHealth": 13, "initialDamage": 1,
                                              "fireRate": 100, "maxLevel": 3, "levelsXP": [1000, 2000]})");
        engine::GameObject::Create("Hero")->AddComponent<Heroes::HeroController>();
        level = MakeStage();
        auto* screen = controller->ShowScreen<Screens::GameplayScreenUI>();
        Frames(15);
        return screen;
    }
    static std::string TextAt(const std::string& path) {
        auto* rect = engine::testing::UiDriver::Find("Screens/" + path);
        auto* text = rect ? rect->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    LevelController* level = nullptr;
};

// The timer keeps the game time of a long stage to the second: 6001.2 s of 0.3 s steps read 100:01
// (a float sum of the steps reads 100:00; of 1/60 s steps it fell twelve seconds behind).
TEST_F(GameplayScreenTest, TimerKeepsTimeOverALongStage) {
    controller->ShowScreen<Screens::GameplayScreenUI>();
    Frames(20004, 0.3f);
    EXPECT_EQ(TextAt("GameplayScreenUI/Panel/Timer"), "100:01");
}

// The label names the frontier stage; a living hero never shows 0 health.
TEST_F(GameplayScreenTest, StageLabelAndHealthNumber) {
    StoreProgress(R"({"completedLevels": 7, "isFirstLevelCompleted": true})");
    ASSERT_NE(ShowScreen(), nullptr);
    EXPECT_EQ(TextAt("GameplayScreenUI/Panel/Stage"), "Stage 8");
    EXPECT_EQ(TextAt("GameplayScreenUI/Panel/Health/Value"), "13");
    auto* hero = Heroes::HeroController::Current();
    const std::vector<std::pair<float, std::string>> hits = {{0.1f, "12"}, {12.5f, "1"}, {1.f, "0"}};
    for (const auto& [damage, shown] : hits) {
        hero->DealDamage(damage);
        EXPECT_EQ(TextAt("GameplayScreenUI/Panel/Health/Value"), shown) << "after " << damage;
    }
    EXPECT_TRUE(hero->IsDead());
}

// The shipped screen's damage flash: hidden until the hero is hurt, full at the hit, gone a second later.
TEST_F(GameplayScreenTest, AHitFlashesTheDamageOverlay) {
    StoreProgress(R"({"completedLevels": 2, "isFirstLevelCompleted": true})");
    ASSERT_NE(ShowScreen(), nullptr);
    auto* flash = engine::testing::UiDriver::Find("GameplayScreenUI/DamageFlash");
    ASSERT_NE(flash, nullptr);
    auto* group = flash->GetGameObject()->GetComponent<engine::FadeGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    Heroes::HeroController::Current()->DealDamage(1.f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    Frames(65);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
}

// Pause stops the game time and the timer; continue resumes at the chosen speed 1.5 as the hide
// starts. Exit keeps the time stopped until the popup has hidden, then sets 1 and leaves the stage.
TEST_F(GameplayScreenTest, PauseContinueAndExit) {
    StoreProgress(R"({"completedLevels": 4, "isFirstLevelCompleted": true})");  // the speed button works
    auto* screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    engine::testing::UiDriver::Tap("Screens/GameplayScreenUI/Panel/Speed");
    ASSERT_FLOAT_EQ(SpeedButton::CurrentTimeScale(), 1.5f);
    engine::testing::UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    const float paused = screen->Timer();
    Frames(30);
    EXPECT_FLOAT_EQ(screen->Timer(), paused);
    engine::testing::UiDriver::Tap("Screens/PausePopupUI/Panel/Continue");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    Frames(30);
    EXPECT_NEAR(screen->Timer() - paused, 0.75f, 0.03f);  // half a real second at speed 1.5
    EXPECT_EQ(controller->GetScreen<Screens::PausePopupUI>(), nullptr);

    engine::testing::UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");
    Frames(15);
    engine::testing::UiDriver::Tap("Screens/PausePopupUI/Panel/Exit");
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_FALSE(level->IsCompleted());
    Frames(15);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_TRUE(level->IsCompleted());
    EXPECT_EQ(ends, std::vector<std::string>{"failed 1"});
}

// While the game time stands, taps that reach the gameplay screen through a screen that is showing
// or picking (which take no input then) change no time: pause opens nothing under the card offer,
// and a speed switch under the opening pause popup only chooses the speed and its label.
TEST_F(GameplayScreenTest, PauseAndSpeedTapsWhileTheTimeStands) {
    using engine::testing::UiDriver;
    StoreProgress(R"({"completedLevels": 4, "isFirstLevelCompleted": true})");
    ASSERT_NE(ShowScreen(), nullptr);
    Heroes::HeroController::Current()->LevelIncreased.Raise();  // the card offer
    ASSERT_NE(controller->GetScreen<Screens::ChooseCardScreenUI>(), nullptr);
    UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");  // during the offer's show
    EXPECT_EQ(controller->GetScreen<Screens::PausePopupUI>(), nullptr);
    Frames(15);
    UiDriver::Tap("Screens/ChooseCardScreenUI/Panel/Cards/Card0");
    UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");  // during the pick
    EXPECT_EQ(controller->GetScreen<Screens::PausePopupUI>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    Frames(90);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);

    UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");
    ASSERT_NE(controller->GetScreen<Screens::PausePopupUI>(), nullptr);
    UiDriver::Tap("Screens/GameplayScreenUI/Panel/Speed");  // during the popup's show
    EXPECT_EQ(TextAt("GameplayScreenUI/Panel/Speed/Label"), "x1.5");
    EXPECT_FLOAT_EQ(SpeedButton::CurrentTimeScale(), 1.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    Frames(15);
    UiDriver::Tap("Screens/PausePopupUI/Panel/Continue");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
}

// A pause popup's exit with no stage running leaves nothing: no stage end, the time back at 1.
TEST_F(GameplayScreenTest, ExitWithoutAStageEndsNothing) {
    using engine::testing::UiDriver;
    controller->ShowScreen<Screens::GameplayScreenUI>();
    Frames(15);
    ASSERT_EQ(LevelController::Current(), nullptr);
    UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");
    Frames(15);
    UiDriver::Tap("Screens/PausePopupUI/Panel/Exit");
    Frames(15);
    EXPECT_EQ(controller->GetScreen<Screens::PausePopupUI>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_TRUE(ends.empty());
}

// A pause tapped in the frame of a level-up: the card offer shows above the popup. Its pick does not
// restart the game time under the popup; continue does.
TEST_F(GameplayScreenTest, ACardPickedUnderThePausePopupLeavesTheTimeStopped) {
    auto* screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    engine::testing::UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");
    Heroes::HeroController::Current()->LevelUp();  // as a kill would in that frame
    Frames(15);
    ASSERT_NE(controller->GetScreen<Screens::ChooseCardScreenUI>(), nullptr);
    engine::testing::UiDriver::Tap("Screens/ChooseCardScreenUI/Panel/Cards/Card0");
    Frames(90);  // the pick animation, in real time
    EXPECT_EQ(controller->GetScreen<Screens::ChooseCardScreenUI>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    const float paused = screen->Timer();
    Frames(30);
    EXPECT_FLOAT_EQ(screen->Timer(), paused);
    engine::testing::UiDriver::Tap("Screens/PausePopupUI/Panel/Continue");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
}

// The shipped stage scene played on the fixed step from a fixed seed, with two walkers for its waves
// and a hero that never levels up (so no card offer stops the time): a win, a loss and a leave.
class WholeStageTest : public StageFlowTest {
protected:
    void Play() {
        engine::Random::Global().Seed(11);
        Asset("Parameters/HeroParameters", R"({"type": "HeroParameters", "initialHealth": 100, "initialDamage": 30,
                                              "fireRate": 0.4, "maxLevel": 1, "levelsXP": []})");
        Asset("Test/Level1", R"({"type": "LevelConfig", "title": "Stage 1", "scene": {"scenePath": "Scenes/Stage1"},
              "actions": [{"Type": 0, "Enemy": "Configs/Enemies/Walker", "Amount": 2}]})");
        Asset("Parameters/LevelsParameters", R"({"type": "LevelsParameters", "levels": ["Test/Level1"],
              "difficulty": [{"healthMultiplier": 1, "damageMultiplier": 1}]})");
        engine::GameObject::Create("Game")->AddComponent<GameController>()->SelectLevel(1);
        ASSERT_NE(engine::SceneManager::LoadScene("Scenes/Stage1"), nullptr);
        controller->ShowScreen<Screens::GameplayScreenUI>();
        Frames(15);
        ASSERT_NE(LevelController::Current(), nullptr);
    }
    bool RunUntilEnded(int frames) {
        for (int i = 0; i < frames && !LevelController::Current()->IsCompleted(); ++i) Frames(1);
        return LevelController::Current()->IsCompleted();
    }
};

TEST_F(WholeStageTest, WinLossAndLeave) {
    enum class End { Win, Loss, Leave };
    struct Case {
        End end;
        const char* event;
        int completedLevels, plays;
        bool success;
        int kills;  // rewarded: the hero shoots both walkers down in a win
    };
    for (const Case& c : {Case{End::Win, "completed 1", 1, 1, true, 2}, Case{End::Loss, "failed 1", 0, 1, false, 0},
                          Case{End::Leave, "failed 1", 0, 0, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.end));
        TearDown();
        SetUp();
        Play();
        if (c.end == End::Loss) Heroes::HeroController::Current()->DealDamage(1.e6f);
        if (c.end == End::Leave) {
            engine::testing::UiDriver::Tap("Screens/GameplayScreenUI/Panel/Pause");
            Frames(15);
            engine::testing::UiDriver::Tap("Screens/PausePopupUI/Panel/Exit");
        }
        ASSERT_TRUE(RunUntilEnded(60 * 90));
        EXPECT_EQ(LevelController::Current()->KillsCounter(), c.kills);
        AwaitResult();
        EXPECT_EQ(ends, std::vector<std::string>{c.event});
        EXPECT_EQ(controller->GetScreen<LevelCompletedScreenUI>()->Record()->Success, c.success);
        EXPECT_EQ(Saves::SavesManager::Instance().CompletedLevels(), c.completedLevels);
        EXPECT_EQ(Saves::SavesManager::Instance().Plays(), c.plays);
        for (const auto& e : Objects<Enemies::Enemy>::GetList()) EXPECT_TRUE(!e || e->IsDead());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    }
}

}  // namespace
}  // namespace Corvane::UI::testing
