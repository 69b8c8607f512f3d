// The tutorial flows played through the real lobby templates by taps: the highlight raises one
// button above a dimming that swallows every other tap, a click runs the button's own action and
// then moves the highlight on, missing buttons are skipped, and the end of a flow starts a waiting
// tutorial whose conditions hold by then.
#include "game/Tutorials/TutorialsFixture.h"

#include "Foundation/EventBus.h"
#include "Progression/InventoryManager.h"
#include "UI/ButtonUI.h"
#include "UI/InStockItemsForMergeUI.h"
#include "UI/InventoryItemMergeScreenUI.h"
#include "UI/InventoryPage.h"
#include "UI/InStockItemsGridUI.h"
#include "UI/InventoryItemUI.h"
#include "UI/LobbyPageButton.h"
#include "UI/Screens/InventoryItemPopupUI.h"
#include "UI/TurretsPage.h"
#include "UI/TutorialArrow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Corvane::Tutorials::testing {
namespace {

using UI::Screens::InventoryItemPopupUI;
using Driver = engine::testing::UiDriver;

// Raised: its own canvas drawn above everything, taking touches, with the arrow on it.
void ExpectRaised(const engine::Component* button) {
    ASSERT_NE(button, nullptr);
    engine::GameObject* go = button->GetGameObject();
    auto* canvas = go->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 10005);
    EXPECT_EQ(canvas->AdditionalShaderChannels(), 31);
    EXPECT_NE(go->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_NE(go->GetComponentInChildren<UI::TutorialArrow>(), nullptr);
}
void ExpectLowered(const engine::Component* button) {
    ASSERT_NE(button, nullptr);
    engine::GameObject* go = button->GetGameObject();
    EXPECT_EQ(go->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(go->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(go->GetComponentInChildren<UI::TutorialArrow>(true), nullptr);
}

class TutorialFlowTest : public TutorialsTest {
protected:
    // Enough for one helmet upgrade (100 soft, 2 blueprints).
    void OwnAffordableCap() {
        cap = Global::InventoryManager()->Receive(1, Inventory::RarityType(2));
        AddSoft(100);
        AddItemBlueprints(2);
    }
    // Steps 1 to 4 of the inventory flow: tab, next frame, first stock cell.
    LobbyScreenUI* OpenInventoryPage() {
        LobbyScreenUI* lobby = ShowLobby();
        engine::Button* tab = lobby->InventoryPageButton()->Button();
        ExpectRaised(tab);
        EXPECT_EQ(Backgrounds(), 1);
        Tap(tab);
        Frames(1);
        return lobby;
    }
    UI::ButtonUI* FirstCell(LobbyScreenUI* lobby) {
        const auto& cells = lobby->InventoryPage()->InStockItemsGridUI()->ItemUIs();
        return cells.empty() ? nullptr : cells[0]->Button();
    }
    // Plays the whole inventory flow from the lobby's show request.
    void PlayInventoryFlow() {
        LobbyScreenUI* lobby = OpenInventoryPage();
        UI::ButtonUI* cell = FirstCell(lobby);
        ExpectRaised(cell);
        Tap(cell);
        Frames(kShowFrames);
        auto* popup = controller->GetScreen<InventoryItemPopupUI>();
        ASSERT_NE(popup, nullptr);
        ExpectRaised(popup->UpgradeButton());
        Tap(popup->UpgradeButton());
        ExpectLowered(popup->UpgradeButton());
        ExpectRaised(popup->EquipButton());
        Tap(popup->EquipButton());
        Frames(kShowFrames);
    }

    // Steps 1 to 5 of the fusing flow: tab, next frame, fuse button, the merge screen shown.
    InventoryItemMergeScreenUI* OpenMerge() {
        LobbyScreenUI* lobby = OpenInventoryPage();
        UI::ButtonUI* fuse = lobby->InventoryPage()->FuseButton();
        ExpectRaised(fuse);
        Tap(fuse);
        Frames(kShowFrames);
        return controller->GetScreen<InventoryItemMergeScreenUI>();
    }
    void CloseMergeAndExpectTheFlowEnded() {
        EXPECT_TRUE(player.Tap("InventoryItemMergeScreenUI/Panel/Window/Close"));
        Frames(kShowFrames + 1);
        EXPECT_EQ(controller->GetScreen<InventoryItemMergeScreenUI>(), nullptr);
        EXPECT_EQ(Running(), std::nullopt);
        EXPECT_EQ(Backgrounds(), 0);
    }

    Inventory::InventoryItemPtr cap;
};

TEST_F(TutorialFlowTest, TheInventoryFlowIsPlayedByTapsOnTheHighlightedButtons) {
    OwnAffordableCap();
    Start(1);
    PlayInventoryFlow();
    EXPECT_EQ(cap->Level, 1);  // the upgrade and the equip ran
    ASSERT_EQ(Global::InventoryManager()->GetEquippedItems().size(), 1u);
    EXPECT_EQ(Global::InventoryManager()->GetEquippedItems()[0], cap);
    EXPECT_EQ(Running(), std::nullopt);
    EXPECT_EQ(Backgrounds(), 0);
    ExpectLowered(LobbyScreenUI::Instance()->InventoryPageButton()->Button());
}

// While the tab is highlighted the dimming takes every other tap on the lobby.
TEST_F(TutorialFlowTest, TheDimmingSwallowsTapsOutsideTheRaisedButton) {
    Start(1);
    LobbyScreenUI* lobby = ShowLobby();
    const auto sight = player.LookAt(lobby->TurretsPageButton()->Button());
    EXPECT_NE(sight.problem.find("TutorialBackground"), std::string::npos) << sight.problem;
    TapCentre(lobby->TurretsPageButton()->Button());
    Frames(30);
    EXPECT_FALSE(lobby->TurretsPage()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 2);
    Tap(lobby->InventoryPageButton()->Button());
    EXPECT_TRUE(lobby->InventoryPage()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Backgrounds(), 0);
}

// The handler leaves the button at its first click: a second click finishes no further step.
TEST_F(TutorialFlowTest, ASecondClickOfAFinishedStepsButtonDoesNothing) {
    Start(1);
    LobbyScreenUI* lobby = ShowLobby();
    engine::Button* tab = lobby->InventoryPageButton()->Button();
    Tap(tab);
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 3);  // waiting for the next frame
    Frames(1);
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 5);  // no stock: the cell step skipped
    Tap(tab);
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 5);
}

// An empty stock skips the cell step; the flow then waits for any item popup the player opens.
TEST_F(TutorialFlowTest, AnEmptyStockSkipsTheCellStepAndTheFlowWaitsForThePopup) {
    Start(1);
    OpenInventoryPage();
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 5);
    EXPECT_EQ(Backgrounds(), 0);
    OwnAffordableCap();
    Frames(1);
    Tap(FirstCell(LobbyScreenUI::Instance()));
    Frames(kShowFrames);
    ExpectRaised(controller->GetScreen<InventoryItemPopupUI>()->UpgradeButton());
}

// Plays 1 then 2 while the inventory flow runs: the turret offer at the next show request is
// dropped, and the end of the inventory flow starts it, on the lobby already shown.
TEST_F(TutorialFlowTest, TheEndOfAFlowStartsAWaitingTutorialWhoseConditionsHoldThen) {
    OwnAffordableCap();
    Start(1);
    LobbyScreenUI* lobby = ShowLobby();
    Record().AddPlay();
    EventBus::ScreenShow().Raise(lobby);
    EXPECT_EQ(Running(), ETutorialType::Inventory);
    Tap(lobby->InventoryPageButton()->Button());
    Frames(1);
    Tap(FirstCell(lobby));
    Frames(kShowFrames);
    auto* popup = controller->GetScreen<InventoryItemPopupUI>();
    Tap(popup->UpgradeButton());
    Tap(popup->EquipButton());
    EXPECT_EQ(Running(), ETutorialType::UpgradeTurret);
    ExpectRaised(lobby->TurretsPageButton()->Button());
    EXPECT_EQ(Record().TutorialsData().CompletedTutorials(),
              (std::vector{ETutorialType::Inventory, ETutorialType::UpgradeTurret}));
}

// A merge list shorter than three cells: the missing picks are skipped, the fuse button is
// still highlighted after the one pick there is. It cannot be pressed with one holder filled, so
// the dimming lets taps through: the merge screen can be closed, which ends the flow.
TEST_F(TutorialFlowTest, AShortMergeListSkipsTheMissingPicks) {
    cap = Global::InventoryManager()->Receive(1, Inventory::RarityType(2));
    Start(3);
    auto* merge = OpenMerge();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 8);
    auto cells = merge->ItemsForMerge()->ItemUIs();
    ASSERT_EQ(cells.size(), 1u);
    ExpectRaised(cells[0]->Button());
    Tap(cells[0]->Button());
    ExpectRaised(merge->FuseButton());
    EXPECT_EQ(Backgrounds(), 1);
    CloseMergeAndExpectTheFlowEnded();
}

// A locked cell raised by a pick step: the three items are of three groups, so after the first pick
// the second cell is locked. The hint lets taps through, and closing the merge screen ends the flow.
TEST_F(TutorialFlowTest, ALockedCellRaisedByAPickLetsTheMergeScreenBeClosed) {
    Global::InventoryManager()->Receive(1, Inventory::RarityType(2));
    Global::InventoryManager()->Receive(2, Inventory::RarityType(0));
    Global::InventoryManager()->Receive(1, Inventory::RarityType(0));
    Start(3);
    auto* merge = OpenMerge();
    ASSERT_NE(merge, nullptr);
    Tap(merge->ItemsForMerge()->ItemUIs()[2]->Button());
    auto cells = merge->ItemsForMerge()->ItemUIs();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[1]->IsLocked());
    ExpectRaised(cells[1]->Button());
    CloseMergeAndExpectTheFlowEnded();
}

// The first item's upgrade cannot be paid: the raised Upgrade button refuses presses, so the popup's
// own buttons still take taps. Equip works (and closes the popup, ending the flow); in a second run
// the close button does the same.
TEST_F(TutorialFlowTest, AnUpgradeThatCannotBePaidLeavesThePopupUsable) {
    for (const char* way : {"Window/Equip", "Window/Close"}) {
        SCOPED_TRACE(way);
        TearDown();
        SetUp();
        cap = Global::InventoryManager()->Receive(1, Inventory::RarityType(2));
        Start(1);
        LobbyScreenUI* lobby = OpenInventoryPage();
        Tap(FirstCell(lobby));
        Frames(kShowFrames);
        auto* popup = controller->GetScreen<InventoryItemPopupUI>();
        ASSERT_NE(popup, nullptr);
        ASSERT_FALSE(popup->UpgradeButton()->Interactable());
        ExpectRaised(popup->UpgradeButton());
        EXPECT_TRUE(player.Tap(std::string("InventoryItemPopupUI/Panel/") + way));
        Frames(kShowFrames);
        EXPECT_EQ(controller->GetScreen<InventoryItemPopupUI>(), nullptr);
        EXPECT_EQ(cap->isEquipped, std::string(way) == "Window/Equip");
        EXPECT_EQ(Running(), std::nullopt);
        EXPECT_EQ(Backgrounds(), 0);
        EXPECT_EQ(cap->Level, 0);
        // The lobby is free again: the turrets tab opens its page.
        Tap(lobby->TurretsPageButton()->Button());
        EXPECT_TRUE(lobby->TurretsPage()->GetGameObject()->ActiveInHierarchy());
    }
}

}  // namespace
}  // namespace Corvane::Tutorials::testing
