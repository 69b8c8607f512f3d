/*
 * Rebuilds the inventory page's cells from the manager's stock and marks the best equippable item
 * of each type. RefreshInStockList passes the stock to SetUpList, which destroys the old cells,
 * sorts its own copy and instantiates new ones; RefreshItemUIsAlerts then works on those cells
 * alone. The rebuild sets no badges itself, so a caller that rebuilds outside the events must
 * refresh them afterwards.
 */
#include "UI/InStockItemsGridUI.h"

#include "UI/InventoryEvents.h"
#include "UI/InventoryItemUI.h"

#include "Progression/InventoryGlobal.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <map>

namespace Corvane::UI {

using Inventory::InventoryItemPtr;

// A cell whose object is already gone gives null and is skipped; its entry is dropped with the
// rest.
void DestroyCells(std::vector<engine::Ref<InventoryItemUI>>& cells) {
    for (auto& cell : cells)
        if (InventoryItemUI* c = cell.Get()) engine::Destroy(c->GetGameObject());
    cells.clear();
}

void InStockItemsGridUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "content", content);
    engine::Bind(b, "inventoryItemObject", inventoryItemObject);
}

// Sets the badges of cells that exist by now; it does not fill the grid.
void InStockItemsGridUI::OnStarted() { RefreshItemUIsAlerts(); }

// Each event rebuilds the grid, then recomputes its badges.
void InStockItemsGridUI::OnActivated() {
    ListenToInventory(true, InventoryEvents::All, this, &InStockItemsGridUI::RefreshInStockList);
    // Must come after the rebuild, since badges set before it would go with the destroyed cells.
    ListenToInventory(true, InventoryEvents::All, this, &InStockItemsGridUI::RefreshItemUIsAlerts);
}

void InStockItemsGridUI::OnDeactivated() {
    ListenToInventory(false, InventoryEvents::All, this, &InStockItemsGridUI::RefreshInStockList);
    ListenToInventory(false, InventoryEvents::All, this, &InStockItemsGridUI::RefreshItemUIsAlerts);
}

void InStockItemsGridUI::SetUpList(const std::vector<InventoryItemPtr>& items) {
    ClearGrid();
    currentItems = items;
    std::stable_sort(currentItems.begin(), currentItems.end(),
                     [](const InventoryItemPtr& a, const InventoryItemPtr& b) {
                         return static_cast<int>(a->Rarity) > static_cast<int>(b->Rarity);
                     });
    for (const InventoryItemPtr& item : currentItems) CreateItemUI(item);
}

void InStockItemsGridUI::CreateItemUI(const InventoryItemPtr& item) {
    InventoryItemUI* cell = engine::Instantiate<InventoryItemUI>(inventoryItemObject, content.Get());
    if (!cell) {
        engine::Log::Warning("Stock grid '{}': the cell template has no InventoryItemUI", GetGameObject()->Name());
        return;
    }
    cell->Initialize(item, cell->OpenPopupOnClick());
    itemUIs.push_back(cell);
}

void InStockItemsGridUI::ClearGrid() { DestroyCells(itemUIs); }

void InStockItemsGridUI::RefreshInStockList() {
    engine::Log::Info("RefreshInStockList");
    const auto& stock = Global::InventoryManager()->GetInStockItems();
    engine::Log::Info("InStock Count = {}", stock.size());
    SetUpList(stock);
}

void InStockItemsGridUI::RefreshItemUIsAlerts() {
    engine::Log::Info("Refreshing Alerts...");
    const auto& manager = *Global::InventoryManager();
    std::map<Inventory::ItemTypes, InventoryItemUI*> best;
    for (auto& ref : itemUIs) {
        InventoryItemUI* cell = ref.Get();
        if (!cell) continue;
        cell->SetEquipAlert(false);
        const InventoryItemPtr& item = cell->inventoryItem();
        if (!item || !manager.IsItemCanBeEquipped(item)) continue;
        // A type seen for the first time gets a null entry here, and the reference lets the next
        // line replace it in place. With candidates of rarity 1, 3 and 3, the first is kept, then
        // the second; the last is not higher, so the earlier cell stays.
        InventoryItemUI*& kept = best[item->ItemType];
        if (!kept || static_cast<int>(item->Rarity) > static_cast<int>(kept->inventoryItem()->Rarity)) kept = cell;
    }
    for (auto& [slot, cell] : best) cell->SetEquipAlert(true);
}

}  // namespace Corvane::UI
