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
    Tap(lobby->TurretsPageButton()->Button());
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
    tab->Clicked.Raise();
    tab->Clicked.Raise();
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 3);  // waiting for the next frame
    Frames(1);
    tab->Clicked.Raise();
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 5);  // no stock: the cell step skipped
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
// still highlighted after the one pick there is.
TEST_F(TutorialFlowTest, AShortMergeListSkipsTheMissingPicks) {
    cap = Global::InventoryManager()->Receive(1, Inventory::RarityType(2));
    Start(3);
    LobbyScreenUI* lobby = OpenInventoryPage();
    UI::ButtonUI* fuse = lobby->InventoryPage()->FuseButton();
    ExpectRaised(fuse);
    Tap(fuse);
    Frames(kShowFrames);
    auto* merge = controller->GetScreen<InventoryItemMergeScreenUI>();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(Manager().CurrentTutorial()->CurrentStepIndex(), 8);
    auto cells = merge->ItemsForMerge()->ItemUIs();
    ASSERT_EQ(cells.size(), 1u);
    ExpectRaised(cells[0]->Button());
    cells[0]->Button()->Clicked.Raise();  // as the merge screen's own tests pick cells
    ExpectRaised(merge->FuseButton());
    EXPECT_EQ(Backgrounds(), 1);
}

}  // namespace
}  // namespace Corvane::Tutorials::testing
