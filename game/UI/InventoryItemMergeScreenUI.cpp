/*
 * Runs the merge popup: holders take items, the stock list shows the rest, and two buttons fuse. A
 * clicked list cell reaches AddItemToMergeThree, and a holder's status change reaches
 * OnItemHolderStatusChange, which rebuilds the list and then sets the buttons. The class keeps no
 * list of held items of its own; the checks read the holders anew each time. Fuse works on the
 * holders, FuseAll on a local pool of owned items, and both change the inventory through its
 * manager before a result popup is shown.
 */
#include "UI/InventoryItemMergeScreenUI.h"

#include "UI/AnimatedButtonUI.h"
#include "UI/FusingGroups.h"
#include "UI/InStockItemsForMergeUI.h"
#include "UI/InventoryItemMergeAllResultPopUPUI.h"
#include "UI/InventoryItemMergeResultPopUPUI.h"
#include "UI/MergeScreenItemHolder.h"
#include "Progression/InventoryGlobal.h"
#include "Progression/SavesGlobal.h"
#include "UI/UIGlobal.h"


#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Corvane {

using Inventory::InventoryItemPtr;
using Inventory::RarityType;

void InventoryItemMergeScreenUI::BindFields(engine::FieldBinder& b) {
    PopupUI::BindFields(b);
    engine::Bind(b, "itemHolders", itemHolders);
    engine::Bind(b, "itemsForMerge", itemsForMerge);
    engine::Bind(b, "closeButton", closeButton);
    engine::Bind(b, "fuseButton", fuseButton);
    engine::Bind(b, "fuseAllButton", fuseAllButton);
    engine::Bind(b, "scrollRect", scrollRect);
}

// Defined here because turning an AnimatedButtonUI pointer into a ButtonUI pointer needs the full
// class, which the header only forward-declares.
UI::ButtonUI* InventoryItemMergeScreenUI::FuseButton() const { return fuseButton.Get(); }
UI::ButtonUI* InventoryItemMergeScreenUI::FuseAllButton() const { return fuseAllButton.Get(); }

void InventoryItemMergeScreenUI::OnCreated() {
    PopupUI::OnCreated();
    // The handlers capture a checked reference, so a holder that outlives this screen calls into
    // nothing.
    engine::Ref<InventoryItemMergeScreenUI> self(this);
    for (auto& ref : itemHolders)
        if (UI::MergeScreenItemHolder* holder = ref.Get())
            holder->OnStatusChange = [self](const InventoryItemPtr& item) {
                if (InventoryItemMergeScreenUI* screen = self.Get()) screen->OnItemHolderStatusChange(item);
            };
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(false);
}

void InventoryItemMergeScreenUI::OnActivated() {
    if (UI::ButtonUI* b = closeButton.Get()) b->Clicked.Add(this, &InventoryItemMergeScreenUI::ClosePanel);
    if (UI::ButtonUI* b = fuseButton.Get()) b->Clicked.Add(this, &InventoryItemMergeScreenUI::Fuse);
    if (UI::ButtonUI* b = fuseAllButton.Get()) b->Clicked.Add(this, &InventoryItemMergeScreenUI::FuseAll);
}

void InventoryItemMergeScreenUI::OnDeactivated() {
    if (UI::ButtonUI* b = closeButton.Get()) b->Clicked.Remove(this, &InventoryItemMergeScreenUI::ClosePanel);
    if (UI::ButtonUI* b = fuseButton.Get()) b->Clicked.Remove(this, &InventoryItemMergeScreenUI::Fuse);
    if (UI::ButtonUI* b = fuseAllButton.Get()) b->Clicked.Remove(this, &InventoryItemMergeScreenUI::FuseAll);
}

void InventoryItemMergeScreenUI::OnStarted() { RefreshButtons(); }

void InventoryItemMergeScreenUI::OnScreenShown() {
    PopupUI::OnScreenShown();
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(true);
}

void InventoryItemMergeScreenUI::ClosePanel() { Hide(); }

void InventoryItemMergeScreenUI::RefreshButtons() {
    if (UI::ButtonUI* b = fuseButton.Get()) b->SetInteractable(CheckCanFuseHeld());
    if (UI::ButtonUI* b = fuseAllButton.Get()) b->SetInteractable(CheckCanFuseAll());
}

void InventoryItemMergeScreenUI::AddItemToMergeThree(const InventoryItemPtr& item) {
    for (auto& ref : itemHolders) {
        UI::MergeScreenItemHolder* holder = ref.Get();
        if (holder && !holder->CurrentItem()) {
            holder->SetNewItem(item);
            break;
        }
    }
    // Runs even when no holder was free; the item is then not placed, and just the list and
    // buttons are refreshed.
    OnItemHolderStatusChange();
}

// The list filters its new cells by the held item itself (see InStockItemsForMergeUI::SetUpList).
void InventoryItemMergeScreenUI::OnItemHolderStatusChange(const InventoryItemPtr&) {
    if (UI::InStockItemsForMergeUI* list = itemsForMerge.Get()) list->RefreshInStockList();
    RefreshButtons();
}

InventoryItemPtr InventoryItemMergeScreenUI::GetAnyHoldedItem() const {
    for (const auto& ref : itemHolders)
        if (UI::MergeScreenItemHolder* holder = ref.Get(); holder && holder->CurrentItem())
            return holder->CurrentItem();
    return nullptr;
}

bool InventoryItemMergeScreenUI::CheckIsItemChoosed(const InventoryItemPtr& item) const {
    // Without this, a null item would match an empty holder.
    if (!item) return false;
    return std::any_of(itemHolders.begin(), itemHolders.end(), [&](const auto& ref) {
        UI::MergeScreenItemHolder* holder = ref.Get();
        return holder && holder->CurrentItem() == item;
    });
}

// A missing holder counts as unfilled. With no holders bound the loop does not run and the answer
// is true, which CheckCanFuseHeld catches through its null first item.
bool InventoryItemMergeScreenUI::CheckAllHoldersFilled() const {
    for (const auto& ref : itemHolders) {
        UI::MergeScreenItemHolder* holder = ref.Get();
        if (!holder || !holder->CurrentItem()) return false;
    }
    return true;
}

// Every holder full, and the held items one fusing group. The list's locks keep other groups out
// of the holders; this holds even if something slipped past them.
bool InventoryItemMergeScreenUI::CheckCanFuseHeld() const {
    if (!CheckAllHoldersFilled()) return false;
    const InventoryItemPtr first = GetAnyHoldedItem();
    if (!first || !first->CanFuse()) return false;
    return std::all_of(itemHolders.begin(), itemHolders.end(), [&](const auto& ref) {
        // The dereferences rely on CheckAllHoldersFilled above: each holder is live and has an
        // item.
        return UI::InSameFusingGroup(*ref->CurrentItem(), *first);
    });
}

bool InventoryItemMergeScreenUI::CheckCanFuseAll() const { return UI::HasFusableGroup(UI::OwnedItemsBelowLegendary()); }

// The first equipped held item survives (with none equipped, the last holder's), as in Fuse All;
// the other two are deleted in holder order.
void InventoryItemMergeScreenUI::Fuse() {
    if (!CheckAllHoldersFilled()) return;
    if (!CheckCanFuseHeld()) {
        engine::Log::Warning("Fuse: the held items are not one fusing group; nothing fused");
        return;
    }
    engine::Log::Info("Fuse");
    auto& manager = *Global::InventoryManager();
    InventoryItemPtr survivor;
    // Exactly one item is raised. With the second of three equipped, the first is deleted, the
    // second raised and the third deleted; with none equipped, the first two go and the third is
    // raised because it is at the last index. A second equipped item is deleted too, as survivor
    // is already set.
    for (size_t i = 0; i < itemHolders.size(); ++i) {
        UI::MergeScreenItemHolder* holder = itemHolders[i].Get();
        const InventoryItemPtr item = holder->CurrentItem();
        if (!survivor && (item->isEquipped || i + 1 == itemHolders.size())) {
            manager.UpgradeInventoryItemRarity(item);
            survivor = item;
        } else {
            manager.Delete(item);
        }
        holder->DeleteItemFromSlot(item);
    }
    auto record = std::make_shared<UI::InventoryItemMergeResultPopUPUI::PopUpParameters>();
    record->item = survivor;
    Global::UIController()->ShowScreen<UI::InventoryItemMergeResultPopUPUI>(record);
}

void InventoryItemMergeScreenUI::FuseAll() {
    auto& manager = *Global::InventoryManager();
    // The pool is kept in step by hand while the manager changes the inventory. Each pass takes
    // out three items and puts one back, so it shrinks by two and the loop must end: nine alike
    // can go 9, 7, 5, 3, 1, the last pass joining the three earlier survivors if they form a
    // group.
    UI::ItemList pool = UI::OwnedItemsBelowLegendary();
    for (;;) {
        const UI::ItemList sorted = UI::GetSortedMergeableItems(pool);
        const std::vector<UI::ItemList> groups = UI::FusingGroupsOf(sorted);
        // The rarity test matters for survivors: the pool starts below Legendary, but an item
        // raised to it comes back in and must not be fused again.
        auto group = std::find_if(groups.begin(), groups.end(), [](const UI::ItemList& g) {
            return g.size() > 2 && g.front()->Rarity < RarityType::Legendary;
        });
        if (group == groups.end()) break;
        InventoryItemPtr survivor;
        // Only the first three of a larger group are used; the rest wait for a later pass,
        // regrouped with whatever was raised meanwhile. The first equipped one survives, else the
        // one at index 2.
        for (int k = 0; k < 3; ++k) {
            const InventoryItemPtr item = (*group)[k];
            if (!survivor && (item->isEquipped || k == 2)) {
                manager.UpgradeInventoryItemRarity(item);
                survivor = item;
            } else {
                manager.Delete(item);
            }
            std::erase(pool, item);
        }
        pool.push_back(survivor);
    }
    // Read from the final pool, so a survivor that a later pass deleted is not listed and one
    // raised twice is listed once.
    UI::ItemList result;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(result),
                 [](const InventoryItemPtr& item) { return item->PreviousLevelWasMerged; });
    engine::Log::Info("FuseAll: Final Upgraded Items Count = {}", result.size());
    if (!result.empty()) {
        auto record = std::make_shared<UI::InventoryItemMergeAllResultPopUPUI::PopUpParameters>();
        record->items = result;
        Global::UIController()->ShowScreen<UI::InventoryItemMergeAllResultPopUPUI>(record);
    }
    // The flags are saved data: keep the stored record in step, or a relaunch would list these
    // items again at the next fuse-all.
    for (const InventoryItemPtr& item : result) item->PreviousLevelWasMerged = false;
    if (!result.empty()) Global::SavesManager().Save();
    if (UI::InStockItemsForMergeUI* list = itemsForMerge.Get()) list->RefreshInStockList();
    // The pool did not leave out held items, so a held one may have been deleted or raised by now;
    // each holder is emptied.
    for (auto& ref : itemHolders)
        if (UI::MergeScreenItemHolder* holder = ref.Get(); holder && holder->CurrentItem())
            holder->DeleteItemFromSlot(holder->CurrentItem());
    if (UI::ButtonUI* b = fuseAllButton.Get()) b->SetInteractable(CheckCanFuseAll());
}

}  // namespace Corvane
