// When the tutorials start: the count of finished stage runs picks exactly one tutorial at the
// lobby's show request, started types are saved before their flow runs and never offered again,
// one flow runs at a time, and the new-turret popup holds the offer back until it is hidden.
#include "game/Tutorials/TutorialsFixture.h"

#include "Foundation/EventBus.h"
#include "Tutorials/TutorialFlows.h"
#include "Tutorials/TutorialStartConditions.h"
#include "Tutorials/TutorialTypeExtansions.h"
#include "UI/Screens/NewTurretPopupUI.h"

#include <fmt/format.h>

namespace Corvane::Tutorials::testing {
namespace {

using UI::Screens::NewTurretPopupUI;

TEST_F(TutorialsTest, ThePlaysCountPicksTheTutorialAndItIsSavedBeforeItsFlowRuns) {
    struct Row {
        int plays;
        std::optional<ETutorialType> offered;
    };
    const Row rows[] = {{0, std::nullopt},
                        {1, ETutorialType::Inventory},
                        {2, ETutorialType::UpgradeTurret},
                        {3, ETutorialType::FuseItems},
                        {4, std::nullopt}};
    for (const Row& r : rows) {
        SCOPED_TRACE(fmt::format("plays {}", r.plays));
        Start(r.plays);
        controller->ShowScreen<LobbyScreenUI>();
        // At the show request itself: the flow waits for the lobby, the record is already written.
        EXPECT_EQ(Running(), r.offered);
        if (r.offered) {
            EXPECT_EQ(Record().TutorialsData().CompletedTutorials(), std::vector{*r.offered});
            EXPECT_NE(SavedText().find(fmt::format(R"("tutorialsData":{{"completedTutorials":[{}]}})", int(*r.offered))),
                      std::string::npos)
                << SavedText();
            EXPECT_FALSE(Manager().IsWaiting(*r.offered));
            EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 1);
        } else {
            EXPECT_TRUE(Record().TutorialsData().CompletedTutorials().empty());
        }
        TearDown();
        SetUp();
    }
}

// A stored list naming a type (and numbers of no type) gives that type no start conditions;
// the other types wait as usual.
TEST_F(TutorialsTest, StartedTypesInTheStoredRecordAreNeverOfferedAgain) {
    engine::Preferences::SetString("Progress", R"({"tutorialsData":{"completedTutorials":[7,2,-1]}})");
    ResetProgressionState();
    Global::InventoryManager()->Initialize();  // onto the record read back
    Global::TurretsManager()->Initialize();
    Start(3);
    EXPECT_TRUE(Manager().IsWaiting(ETutorialType::Inventory));
    EXPECT_TRUE(Manager().IsWaiting(ETutorialType::UpgradeTurret));
    EXPECT_FALSE(Manager().IsWaiting(ETutorialType::FuseItems));
    ShowLobby();
    EXPECT_EQ(Running(), std::nullopt);
    EXPECT_EQ(Record().TutorialsData().CompletedTutorials().size(), 3u);
}

// Plays 2 with Inventory never started: only UpgradeTurret is offered, Inventory keeps waiting.
// An offer made while that flow runs is dropped, not queued.
TEST_F(TutorialsTest, OneFlowAtATimeAndAnOfferMadeMeanwhileIsDropped) {
    Start(2);
    LobbyScreenUI* lobby = ShowLobby();
    EXPECT_EQ(Running(), ETutorialType::UpgradeTurret);
    EXPECT_TRUE(Manager().IsWaiting(ETutorialType::Inventory));

    Record().AddPlay();  // FuseItems' number
    EventBus::ScreenShow().Raise(lobby);
    EXPECT_EQ(Running(), ETutorialType::UpgradeTurret);
    EXPECT_TRUE(Manager().IsWaiting(ETutorialType::FuseItems));
    EXPECT_EQ(Record().TutorialsData().CompletedTutorials(), std::vector{ETutorialType::UpgradeTurret});
}

// With the lobby about to present a turret that the next stage unlocks, the offer waits for the
// popup to be hidden; its first step then finds the lobby shown and highlights the tab at once.
// Without such a turret the show request tests the conditions as usual.
TEST_F(TutorialsTest, ANewTurretPopupHoldsTheOfferUntilItIsHidden) {
    struct Row {
        int completed;  // kinds unlock at stages 1, 2 and 3
        bool startsAtShow;
    };
    for (const Row& r : {Row{1, false}, Row{2, false}, Row{3, true}, Row{0, true}}) {
        SCOPED_TRACE(fmt::format("completed {}", r.completed));
        Record().SetCompletedLevels(r.completed);
        GameController::Instance()->SelectLevel(r.completed + 1);
        Start(1);
        LobbyScreenUI::ShowNewTurret = true;
        controller->ShowScreen<LobbyScreenUI>();
        EXPECT_EQ(Running().has_value(), r.startsAtShow);
        Frames(kShowFrames);
        if (!r.startsAtShow) {
            ASSERT_NE(controller->GetScreen<NewTurretPopupUI>(), nullptr);
            EXPECT_EQ(Running(), std::nullopt);
            controller->HideScreen<NewTurretPopupUI>();
            Frames(kShowFrames);
            EXPECT_EQ(Running(), ETutorialType::Inventory);
            EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 2);  // past the lobby wait
            EXPECT_EQ(Backgrounds(), 1);
        }
        TearDown();
        SetUp();
    }
}

// The lobby leaving for a stage takes the new-turret popup with it; the offer that the popup's
// hiding makes then waits for the next lobby instead of dimming the one that is going away.
TEST_F(TutorialsTest, AnOfferMadeAsTheLobbyLeavesWaitsForTheNextLobby) {
    Record().SetCompletedLevels(1);
    GameController::Instance()->SelectLevel(2);
    Start(1);
    LobbyScreenUI::ShowNewTurret = true;
    ShowLobby();
    ASSERT_NE(controller->GetScreen<NewTurretPopupUI>(), nullptr);
    controller->HideScreen<LobbyScreenUI>();
    Frames(kShowFrames);
    EXPECT_EQ(controller->GetScreen<LobbyScreenUI>(), nullptr);
    ASSERT_EQ(Running(), ETutorialType::Inventory);
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 1);  // still waiting for a lobby
    EXPECT_EQ(Backgrounds(), 0);
    ShowLobby();
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 2);
    EXPECT_EQ(Backgrounds(), 1);
}

TEST(TutorialTypeExtansionsTest, ValuesOutsideTheEnumerationGiveNone) {
    for (int v : {-1, 3, 1000}) {
        EXPECT_EQ(TutorialTypeExtansions::GetStartConditions(ETutorialType(v)), nullptr) << v;
        EXPECT_EQ(TutorialTypeExtansions::GetImplementation(ETutorialType(v)), nullptr) << v;
    }
    for (ETutorialType t : TutorialTypeExtansions::kAllTypes) {
        EXPECT_EQ(TutorialTypeExtansions::GetImplementation(t)->TutorialType(), t);
        auto conditions = TutorialTypeExtansions::GetStartConditions(t);
        EXPECT_EQ(conditions->TutorialType(), t);
        conditions->Dispose();
    }
    ResetEventBus();
}

}  // namespace
}  // namespace Corvane::Tutorials::testing
