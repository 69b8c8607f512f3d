/*
 * Spells out each tutorial as a list of wait and focus steps, with getters that find the button to
 * press. A getter walks from the step's screen through page and grid to a cell, and gives null as
 * soon as a link is missing. The focus step then finishes at once, so a flow moves on past a
 * button it can't find. No button is looked up while the list is built; the getters run later,
 * step by step.
 */
#include "Tutorials/TutorialFlows.h"

#include "UI/ButtonUI.h"
#include "UI/InStockItemsForMergeUI.h"
#include "UI/InStockItemsGridUI.h"
#include "UI/InventoryItemMergeScreenUI.h"
#include "UI/InventoryItemUI.h"
#include "UI/InventoryPage.h"
#include "UI/LobbyPageButton.h"
#include "UI/Screens/InventoryItemPopupUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/TurretItemPopupUI.h"
#include "UI/TurretItemUI.h"
#include "UI/TurretsGridUI.h"
#include "UI/TurretsPage.h"

#include <utility>

namespace Corvane::Tutorials {
namespace {

using ::Corvane::InventoryItemMergeScreenUI;
using UI::Screens::InventoryItemPopupUI;
using UI::Screens::LobbyScreenUI;
using UI::Screens::TurretItemPopupUI;

// A braced initializer list would have to copy its elements, which unique_ptr forbids, so the
// steps are moved in one at a time. The comma fold runs left to right, so the list keeps the order
// of the arguments.
template <class... S> TutorialFlowBase::Steps StepList(S&&... steps) {
    TutorialFlowBase::Steps list;
    (list.push_back(std::forward<S>(steps)), ...);
    return list;
}

// The cell's button at `index` of a list of cell refs, or none.
template <class Cells> UI::ButtonUI* CellButton(const Cells& cells, size_t index) {
    if (index >= cells.size() || !cells[index].Get()) return nullptr;
    return cells[index]->Button();
}

engine::Button* InventoryTab(LobbyScreenUI* lobby) {
    LobbyPageButton* tab = lobby ? lobby->InventoryPageButton() : nullptr;
    return tab ? tab->Button() : nullptr;
}
engine::Button* TurretsTab(LobbyScreenUI* lobby) {
    LobbyPageButton* tab = lobby ? lobby->TurretsPageButton() : nullptr;
    return tab ? tab->Button() : nullptr;
}
UI::ButtonUI* FirstStockCell(LobbyScreenUI* lobby) {
    UI::InventoryPage* page = lobby ? lobby->InventoryPage() : nullptr;
    UI::InStockItemsGridUI* grid = page ? page->InStockItemsGridUI() : nullptr;
    return grid ? CellButton(grid->ItemUIs(), 0) : nullptr;
}
UI::ButtonUI* FirstTurretCell(LobbyScreenUI* lobby) {
    UI::TurretsPage* page = lobby ? lobby->TurretsPage() : nullptr;
    UI::TurretsGridUI* grid = page ? page->TurretsGridUI() : nullptr;
    return grid ? CellButton(grid->TurretItems(), 0) : nullptr;
}
UI::ButtonUI* InventoryFuseButton(LobbyScreenUI* lobby) {
    UI::InventoryPage* page = lobby ? lobby->InventoryPage() : nullptr;
    return page ? page->FuseButton() : nullptr;
}
// The index is captured by value because the getter runs after this function has returned. With
// two cells in the list, MergeCell(2) gives null and its step is passed over, while MergeCell(1)
// and MergeCell(0) still find theirs.
auto MergeCell(size_t index) {
    return [index](InventoryItemMergeScreenUI* merge) -> UI::ButtonUI* {
        UI::InStockItemsForMergeUI* list = merge ? merge->ItemsForMerge() : nullptr;
        return list ? CellButton(list->ItemUIs(), index) : nullptr;
    };
}

}  // namespace

TutorialFlowBase::Steps InventoryTutorialImplementation::TutorialSteps() const {
    // The one-frame wait puts the cell lookup in a later frame than the tab press. If the popup is
    // gone after the upgrade press, the equip step gets no button and the flow ends there.
    return StepList(WaitForScreenShown<LobbyScreenUI>(), FocusOnButton<LobbyScreenUI>(&InventoryTab),
                    std::make_unique<WaitForNextFrameTutorialStep>(), FocusOnButtonUI<LobbyScreenUI>(&FirstStockCell),
                    WaitForScreenShown<InventoryItemPopupUI>(),
                    FocusOnButtonUI<InventoryItemPopupUI>([](InventoryItemPopupUI* p) { return p ? p->UpgradeButton() : nullptr; }),
                    FocusOnButtonUI<InventoryItemPopupUI>([](InventoryItemPopupUI* p) { return p ? p->EquipButton() : nullptr; }));
}

TutorialFlowBase::Steps UpgradeTurretTutorialImplementation::TutorialSteps() const {
    return StepList(WaitForScreenShown<LobbyScreenUI>(), FocusOnButton<LobbyScreenUI>(&TurretsTab),
                    std::make_unique<WaitForNextFrameTutorialStep>(), FocusOnButtonUI<LobbyScreenUI>(&FirstTurretCell),
                    WaitForScreenShown<TurretItemPopupUI>(),
                    FocusOnButtonUI<TurretItemPopupUI>([](TurretItemPopupUI* p) { return p ? p->UpgradeButton() : nullptr; }));
}

// The merge list is read as it stands when each pick starts, after the previous pick was handled.
TutorialFlowBase::Steps FuseItemsTutorialImplementation::TutorialSteps() const {
    // Picks go from the highest index down. If handling a pick takes its cell out of the list, the
    // lower indices still name the same cells: from A, B, C it picks C, B, then A.
    return StepList(WaitForScreenShown<LobbyScreenUI>(), FocusOnButton<LobbyScreenUI>(&InventoryTab),
                    std::make_unique<WaitForNextFrameTutorialStep>(), FocusOnButtonUI<LobbyScreenUI>(&InventoryFuseButton),
                    WaitForScreenShown<InventoryItemMergeScreenUI>(), FocusOnButtonUI<InventoryItemMergeScreenUI>(MergeCell(2)),
                    FocusOnButtonUI<InventoryItemMergeScreenUI>(MergeCell(1)),
                    FocusOnButtonUI<InventoryItemMergeScreenUI>(MergeCell(0)),
                    FocusOnButtonUI<InventoryItemMergeScreenUI>(
                        [](InventoryItemMergeScreenUI* m) { return m ? m->FuseButton() : nullptr; }));
}

}  // namespace Corvane::Tutorials
