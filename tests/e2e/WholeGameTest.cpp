// A new player's first hour, played by taps from a fresh data folder on the shipped content: the
// first stage lost or won, the three lobby tutorials followed hint by hint, the campaign on to
// stage 10 with cards picked; and a quit in the middle of a tutorial and of a stage.
#include "WholeGameFixture.h"

#include "Analytics/AnalyticsApiKey.h"
#include "UI/Screens/LobbyScreenUI.h"

#include <fmt/format.h>

#include <cstdlib>
#include <map>

namespace Corvane::testing {
namespace {

using End = StageOutcome::End;

// Made up; only its form matters.
constexpr const char* kAnalyticsKey = "5b1c7e2a-3d4f-4a6b-8c9d-0e1f2a3b4c5d";

// The whole campaign; the sanitizer build, where a stage runs many times slower, stops after stage 5
// (the first with the speed switch, two new turrets seen) and leaves the long last stages to the
// release build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLastStage = 5;
#else
constexpr int kLastStage = 10;
#endif

// The turret that each first win presents (the one unlocking at the next stage), by stage won.
const std::map<int, std::string> kNewTurrets = {{2, "Rocket Launcher"}, {4, "Laser"}, {6, "Inhibitor"}, {8, "Tesla"}};

class FirstHourTest : public WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        setenv(Ostrel::Analytics::Helpers::AnalyticsKeyVariable, kAnalyticsKey, 1);
    }
    void TearDown() override {
        WholeGameTest::TearDown();
        unsetenv(Ostrel::Analytics::Helpers::AnalyticsKeyVariable);
    }

    // A player who picks cards with some thought and steers now and then.
    static StagePlay Thoughtful() {
        StagePlay play;
        play.choose = ThoughtfulPick;
        play.steerEvery = 3.f;
        return play;
    }
    // A new player who keeps a finger on the screen, dragging to and fro, so the hero never aims.
    static StagePlay Restless() {
        StagePlay play;
        play.steerEvery = 0.02f;
        play.steerFrames = 120;
        return play;
    }

    // Plays the stage on screen; true when it was won. Counts what the record must then hold.
    bool Play(const StagePlay& play) {
        const StageOutcome o = PlayStage(player, play);
        EXPECT_EQ(o.problem, "") << "stage " << stage;
        const bool won = o.end == End::Won;
        levelEvents.push_back(fmt::format("level_started {}", stage));
        levelEvents.push_back(fmt::format("{} {}", won ? "level_completed" : "level_failed", stage));
        ++plays;
        if (won && stage > completed) {
            completed = stage;
            if (kNewTurrets.contains(stage)) expectedTurrets.push_back(kNewTurrets.at(stage));
        }
        return won;
    }
    // Result screen to lobby; the new-turret popup is claimed, the tutorial that comes is followed
    // to its end (`hints` taps), and every popup closed again.
    void BackToLobby(int hints, const std::string& when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(ContinueToLobby(player));
        if (std::string turret = ClaimNewTurret(player); !turret.empty()) seenTurrets.push_back(turret);
        EXPECT_EQ(FollowHints(player), hints);
        EXPECT_TRUE(CloseToLobby(player));
    }
    // The stored record after a stage run: the counters, the tutorials started, a wallet without a
    // negative or runaway amount, and the analytics level lines in order.
    void ExpectRecord(const std::vector<int>& tutorials, const std::string& when) {
        SCOPED_TRACE(when);
        const nlohmann::json r = Record();
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r.value("completedLevels", -1), completed);
        EXPECT_EQ(r.value("plays", -1), plays);
        EXPECT_TRUE(r.value("isFirstLevelCompleted", false));
        EXPECT_EQ(r["tutorialsData"]["completedTutorials"], nlohmann::json(tutorials));
        for (const auto& c : r["currenciesData"]["currencyDatas"]) {
            const int amount = c.value("Amount", -1);
            EXPECT_TRUE(amount >= 0 && amount < 1000000) << c.dump();
        }
        std::vector<std::string> levels;
        for (const std::string& e : AnalyticsEvents())
            if (e.starts_with("level_")) levels.push_back(e);
        EXPECT_EQ(levels, levelEvents);
    }
    bool Reported(std::string_view event) const {
        for (const std::string& e : AnalyticsEvents())
            if (e.starts_with(event)) return true;
        return false;
    }
    static int ItemCount() {
        const nlohmann::json r = Record();
        return int(r["inventoryData"]["inStockItems"].size() + r["inventoryData"]["equippedItems"].size());
    }

    // Wins the stages after the opening up to `last`, retrying a lost one as a player would.
    void PlayOnToStage(int last) {
        for (stage = completed + 1; stage <= last; ++stage) {
            bool won = false;
            for (int attempt = 0; attempt < 3 && !won; ++attempt) {
                ASSERT_TRUE(FightSelectedStage(player)) << "stage " << stage;
                StagePlay play = Thoughtful();
                play.speedUp = stage >= 5;  // from stage 5 on the player plays at x1.5
                won = Play(play);
                BackToLobby(0, fmt::format("after a run of stage {}", stage));
                ExpectRecord({0, 1, 2}, fmt::format("after a run of stage {}", stage));
            }
            ASSERT_TRUE(won) << "stage " << stage << " lost three times";
        }
        EXPECT_EQ(seenTurrets, expectedTurrets);
        EXPECT_EQ(completed, last);
    }

    int stage = 1, completed = 0, plays = 0;
    std::vector<std::string> levelEvents, seenTurrets, expectedTurrets;
};

TEST_F(FirstHourTest, LoseStage1ThenFollowEveryTutorialAndPlayOnToTheLastStage) {
    seed = 1;
    Boot();
    ASSERT_TRUE(WaitSettled());
    ASSERT_FALSE(Play(Restless())) << "the first run of stage 1 was won";
    ExpectRecord({}, "after the lost first run");

    // The inventory tutorial: tab, first stock item, its upgrade, equip.
    BackToLobby(4, "the inventory tutorial");
    EXPECT_TRUE(Reported("item_upgraded"));
    EXPECT_EQ(Record()["inventoryData"]["equippedItems"].size(), 1u);

    // Stage 1 won; the turret tutorial: tab, first turret, its upgrade.
    ASSERT_TRUE(FightSelectedStage(player));
    ASSERT_TRUE(Play(Thoughtful())) << "stage 1";
    BackToLobby(3, "the turret tutorial");
    EXPECT_TRUE(Reported("turret_upgraded"));
    ExpectRecord({0, 1}, "after stage 1");

    // Stage 2 won, its new turret presented; the fusing tutorial: tab, fuse button, three items, fuse.
    stage = 2;
    ASSERT_TRUE(FightSelectedStage(player));
    ASSERT_TRUE(Play(Thoughtful())) << "stage 2";
    const int items = ItemCount();
    BackToLobby(6, "the fusing tutorial");
    EXPECT_EQ(ItemCount(), items - 2);  // three items fused into one
    ExpectRecord({0, 1, 2}, "after the fusing tutorial");

    PlayOnToStage(kLastStage);
}

// The same opening with stage 1 won at the first try, on a tall phone.
TEST_F(FirstHourTest, WinStage1FirstThenFollowEveryTutorial) {
    seed = 2;
    Boot(1080, 2340);
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(Play(Thoughtful())) << "stage 1";
    BackToLobby(4, "the inventory tutorial");
    ExpectRecord({0}, "after stage 1");

    stage = 2;
    ASSERT_TRUE(FightSelectedStage(player));
    ASSERT_TRUE(Play(Thoughtful())) << "stage 2";
    BackToLobby(3, "the turret tutorial, after the new turret");
    EXPECT_EQ(seenTurrets, std::vector<std::string>{"Rocket Launcher"});
    ExpectRecord({0, 1}, "after stage 2");

    stage = 3;
    ASSERT_TRUE(FightSelectedStage(player));
    ASSERT_TRUE(Play(Thoughtful())) << "stage 3";
    const int items = ItemCount();
    BackToLobby(6, "the fusing tutorial");
    EXPECT_EQ(ItemCount(), items - 2);
    ExpectRecord({0, 1, 2}, "after stage 3");
}

// Closing the game in the middle of the first tutorial and in the middle of a stage, then starting
// it again on what was stored: the lobby comes up and takes taps, the tutorial that was started
// does not come back, and the record is as it was before each interruption.
TEST_F(FirstHourTest, AQuitMidTutorialAndMidStageLosesNothing) {
    seed = 1;
    Boot();
    ASSERT_TRUE(WaitSettled());
    ASSERT_FALSE(Play(Restless()));
    ASSERT_TRUE(ContinueToLobby(player));
    ASSERT_NE(HintedButton(), nullptr);  // the inventory tutorial is on
    ASSERT_TRUE(player.TapButton(HintedButton()));  // the inventory tab
    ScriptedPlayer::Frames(2);
    ASSERT_TRUE(player.TapButton(HintedButton()));  // the first stock item: its popup opens
    ScriptedPlayer::Frames(20);
    const nlohmann::json midTutorial = Record();
    EXPECT_EQ(midTutorial["tutorialsData"]["completedTutorials"], nlohmann::json({0}));
    HeadlessGame::Quit();

    Boot();
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::LobbyScreenUI>() != nullptr; }, 120));
    ScriptedPlayer::Frames(60);
    EXPECT_EQ(HintedButton(), nullptr);  // started once, so never again
    EXPECT_EQ(Record(), midTutorial);
    EXPECT_TRUE(player.Tap("LobbyScreenUI/Panel/Tabs/Inventory"));
    EXPECT_TRUE(player.TapWhenReady("LobbyScreenUI/Panel/Tabs/Turrets"));

    // A stage left by closing the game counts for nothing: no play, no reward, no completion.
    ASSERT_TRUE(FightSelectedStage(player));
    StagePlay some = Thoughtful();
    some.maxFrames = 60 * 20;
    PlayStage(player, some);
    const nlohmann::json midStage = Record();
    for (const char* key : {"completedLevels", "plays", "currenciesData", "inventoryData", "turretsData", "tutorialsData"})
        EXPECT_EQ(midStage[key], midTutorial[key]) << key;
    HeadlessGame::Quit();

    Boot();
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::LobbyScreenUI>() != nullptr; }, 120));
    EXPECT_EQ(Record(), midStage);
    EXPECT_TRUE(FightSelectedStage(player));
}

}  // namespace
}  // namespace Corvane::testing
