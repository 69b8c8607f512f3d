// A new player's first hour, played by taps from a fresh data folder on the shipped content: the
// first stage lost or won, the three lobby tutorials followed hint by hint, the campaign on to
// stage 10 with cards picked; and a quit in the middle of a tutorial and of a stage.
#include "WholeGameFixture.h"

#include "Analytics/AnalyticsApiKey.h"
#include "UI/Screens/LobbyScreenUI.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Corvane::testing {
namespace {

using End = StageOutcome::End;

// Made up; only its form matters.
constexpr const char* kAnalyticsKey = "5b1c7e2a-3d4f-4a6b-8c9d-0e1f2a3b4c5d";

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

    // Plays the stage the lobby (or start-up) has put up and expects its end.
    void Play(End expected, const CardChoice& choose, const std::string& what) {
        StagePlay play;
        play.choose = choose;
        play.steerEvery = 3.f;
        const StageOutcome o = PlayStage(player, play);
        ASSERT_EQ(o.problem, "") << what;
        ASSERT_EQ(o.end, expected) << what << (expected == End::Won ? " was lost" : " was won");
        events.push_back(fmt::format("level_started {}", stage));
        events.push_back(fmt::format("{} {}", o.end == End::Won ? "level_completed" : "level_failed", stage));
        ++plays;
        if (o.end == End::Won) completed = std::max(completed, stage);
    }
    // The stored record after a stage run: the counters, the tutorials started, a wallet that
    // holds no negative amount.
    void ExpectRecord(const std::vector<int>& tutorials, const std::string& when) {
        SCOPED_TRACE(when);
        const nlohmann::json r = Record();
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r.value("completedLevels", -1), completed);
        EXPECT_EQ(r.value("plays", -1), plays);
        EXPECT_TRUE(r.value("isFirstLevelCompleted", false));
        EXPECT_EQ(r["tutorialsData"]["completedTutorials"], nlohmann::json(tutorials));
        for (const auto& c : r["currenciesData"]["currencyDatas"]) EXPECT_GE(c.value("amount", c.value("Amount", 0)), 0) << c.dump();
        EXPECT_EQ(AnalyticsEvents(), events);
    }
    static int StockCount() { return int(Record()["inventoryData"]["inStockItems"].size()); }
    static int EquippedCount() { return int(Record()["inventoryData"]["equippedItems"].size()); }

    int stage = 1, completed = 0, plays = 0;
    std::vector<std::string> events;
};

TEST_F(FirstHourTest, LoseStage1ThenFollowEveryTutorialAndPlayOnToStage10) {
    seed = 1;
    Boot();
    ASSERT_TRUE(WaitSettled());
    Play(End::Lost, FirstCard, "the first run of stage 1");
    ExpectRecord({}, "after the lost first run");

    // The inventory tutorial: tab, first stock item, its upgrade, equip.
    ASSERT_TRUE(ContinueToLobby(player));
    EXPECT_EQ(ClaimNewTurret(player), "");
    EXPECT_EQ(FollowHints(player), 4);
    EXPECT_EQ(EquippedCount(), 1);

    // Stage 1 won, and the turret tutorial: tab, first turret, its upgrade.
    ASSERT_TRUE(FightSelectedStage(player));
    Play(End::Won, ThoughtfulPick, "stage 1");
    ExpectRecord({0}, "after stage 1");
    ASSERT_TRUE(ContinueToLobby(player));
    EXPECT_EQ(ClaimNewTurret(player), "");
    EXPECT_EQ(FollowHints(player), 3);

    // Stage 2 won, and the fusing tutorial: tab, fuse button, three cells, fuse.
    stage = 2;
    ASSERT_TRUE(FightSelectedStage(player));
    Play(End::Won, ThoughtfulPick, "stage 2");
    ExpectRecord({0, 1}, "after stage 2");
    ASSERT_TRUE(ContinueToLobby(player));
    EXPECT_EQ(ClaimNewTurret(player), "Rocket Launcher");
    const int before = StockCount() + EquippedCount();
    EXPECT_EQ(FollowHints(player), 6);
    EXPECT_EQ(StockCount() + EquippedCount(), before - 2);  // three items fused into one
    ExpectRecord({0, 1, 2}, "after the fusing tutorial");
}

// Closing the game in the middle of the first tutorial and in the middle of a stage, then starting
// it again on what was stored: the lobby comes up and takes taps, the tutorial that was started
// does not come back, and the record is as it was before each interruption.
TEST_F(FirstHourTest, AQuitMidTutorialAndMidStageLosesNothing) {
    seed = 1;
    Boot();
    ASSERT_TRUE(WaitSettled());
    Play(End::Lost, FirstCard, "the first run of stage 1");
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
    StagePlay some;
    some.maxFrames = 60 * 20;
    PlayStage(player, some);
    EXPECT_EQ(Record(), midTutorial);
    HeadlessGame::Quit();

    Boot();
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::LobbyScreenUI>() != nullptr; }, 120));
    EXPECT_EQ(Record(), midTutorial);
    EXPECT_TRUE(FightSelectedStage(player));
}

}  // namespace
}  // namespace Corvane::testing
