/*
 * Turns the owned items below Legendary into cells for the merge screen, badges those that could
 * be fused and locks those that do not match the held item. Activation, inventory events and the
 * screen's holder changes all lead to RefreshInStockList, which sorts the items and hands them to
 * SetUpList. A click on a cell goes to the screen's AddItemToMergeThree, which comes back here for
 * another rebuild. The held items live in the screen, so each rebuild asks it which ones to leave
 * out.
 */
#include "UI/InStockItemsForMergeUI.h"

#include "UI/InStockItemsGridUI.h"
#include "UI/InventoryEvents.h"
#include "UI/InventoryItemMergeScreenUI.h"
#include "UI/InventoryItemUI.h"


#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Corvane::UI {

using Inventory::InventoryItemPtr;

// A rise alone does not rebuild the list; the merge screen rebuilds it after each holder change.
constexpr int kListEvents = InventoryEvents::ReceiveDelete | InventoryEvents::Equip;

void InStockItemsForMergeUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "content", content);
    engine::Bind(b, "inventoryItemObject", inventoryItemObject);
}

void InStockItemsForMergeUI::OnCreated() {
    itemMergeScreenUI = GetGameObject()->GetComponentInParent<InventoryItemMergeScreenUI>();
}

// Looks the screen up again if the reference is empty, so a SetUpList that runs before OnCreated
// can still find it; null when no parent has one.
InventoryItemMergeScreenUI* InStockItemsForMergeUI::Owner() {
    if (!itemMergeScreenUI) OnCreated();
    return itemMergeScreenUI.Get();
}

void InStockItemsForMergeUI::OnActivated() {
    ListenToInventory(true, kListEvents, this, &InStockItemsForMergeUI::RefreshInStockList);
    RefreshInStockList();
}

void InStockItemsForMergeUI::OnDeactivated() {
    ListenToInventory(false, kListEvents, this, &InStockItemsForMergeUI::RefreshInStockList);
}

void InStockItemsForMergeUI::RefreshInStockList() {
    engine::Log::Info("RefreshInStockList");
    SetUpList(GetSortedMergeableItems(OwnedItemsBelowLegendary()));
}

void InStockItemsForMergeUI::SetUpList(const ItemList& items) {
    ClearGrid();
    currentItems = items;
    InventoryItemMergeScreenUI* owner = Owner();
    for (const InventoryItemPtr& item : currentItems)
        if (!owner || !owner->CheckIsItemChoosed(item)) CreateItemUI(item);
    RefreshMergeAlerts();
    // A rebuild from an inventory event keeps the holders' filter: new cells of other groups come
    // locked while an item is held.
    FilterStockList(owner ? owner->GetAnyHoldedItem() : nullptr);
}

void InStockItemsForMergeUI::CreateItemUI(const InventoryItemPtr& item) {
    InventoryItemUI* cell = engine::Instantiate<InventoryItemUI>(inventoryItemObject, content.Get());
    if (!cell) {
        engine::Log::Warning("Merge list '{}': the cell template has no InventoryItemUI", GetGameObject()->Name());
        return;
    }
    // The click holds a checked reference rather than a plain pointer: once the screen is gone,
    // Get gives null and the click does nothing.
    engine::Ref<InventoryItemMergeScreenUI> owner = itemMergeScreenUI;
    cell->Initialize(item, [owner](const InventoryItemPtr& clicked) {
        if (InventoryItemMergeScreenUI* screen = owner.Get()) screen->AddItemToMergeThree(clicked);
    });
    itemUIs.push_back(cell);
}

void InStockItemsForMergeUI::ClearGrid() { DestroyCells(itemUIs); }

void InStockItemsForMergeUI::RefreshMergeAlerts() {
    engine::Log::Info("Refreshing Merge Alerts...");
    for (auto& ref : itemUIs)
        if (InventoryItemUI* cell = ref.Get()) cell->SetEquipAlert(false);
    // Groups come from currentItems, held ones included, so of three alike with one in a holder
    // the two cells left keep their badge; a group of two gets none.
    for (const ItemList& group : FusingGroupsOf(currentItems)) {
        if (group.size() <= 2) continue;
        for (auto& ref : itemUIs) {
            InventoryItemUI* cell = ref.Get();
            if (cell && cell->inventoryItem() && InSameFusingGroup(*cell->inventoryItem(), *group.front()))
                cell->SetEquipAlert(true);
        }
    }
}

void InStockItemsForMergeUI::FilterStockList(const InventoryItemPtr& held) {
    for (auto& ref : itemUIs) {
        InventoryItemUI* cell = ref.Get();
        if (!cell) continue;
        // With nothing held this is false for each cell, so the pass also removes earlier locks.
        const bool locked = held && cell->inventoryItem() && !InSameFusingGroup(*cell->inventoryItem(), *held);
        cell->LockItem(locked);
    }
}

}  // namespace Corvane::UI
