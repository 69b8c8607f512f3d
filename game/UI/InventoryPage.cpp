/*
 * Fills the inventory page at creation, handing the manager's stock list to the stock grid and
 * then having the equipped cells draw themselves. A missing stock grid is logged and the rest
 * still runs.
 */
#include "UI/InventoryPage.h"

#include "UI/ButtonUI.h"
#include "UI/EquippedItemsGridUI.h"
#include "UI/InStockItemsGridUI.h"

#include "Progression/InventoryGlobal.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Corvane::UI {

void InventoryPage::BindFields(engine::FieldBinder& b) {
    // The base binds the page type.
    PageUI::BindFields(b);
    engine::Bind(b, "inStockItemsGridUI", inStockItemsGridUI);
    engine::Bind(b, "equippedItemsGridUI", equippedItemsGridUI);
    engine::Bind(b, "fuseButton", fuseButton);
}

void InventoryPage::OnCreated() {
    // This points at the manager's own list, not a copy.
    inStockItems = &Global::InventoryManager()->GetInStockItems();
    if (UI::InStockItemsGridUI* grid = inStockItemsGridUI.Get()) {
        grid->SetUpList(*inStockItems);
    } else {
        engine::Log::Warning("Inventory page '{}' has no stock grid", GetGameObject()->Name());
    }
    if (EquippedItemsGridUI* equipped = equippedItemsGridUI.Get()) equipped->RefreshEquippedItems();
}

}  // namespace Corvane::UI
