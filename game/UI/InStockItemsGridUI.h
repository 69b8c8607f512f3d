#pragma once
// InStockItemsGridUI: the inventory page's grid of the items in stock, Legendary first (a stable
// sort by rarity, so equal rarities keep their stock order). Every rebuild destroys all cells and
// makes new ones from the cell template; a cell's click opens the item popup. Per equipment slot,
// the first cell of the highest rarity worth equipping carries a badge. While enabled the grid
// rebuilds, then re-badges, on each of the inventory's three events.
#include "Progression/InventoryItem.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace Corvane::UI {

class InventoryItemUI;

class InStockItemsGridUI : public engine::Component {
    ENGINE_TYPE_NAME(InStockItemsGridUI)
public:
    void SetUpList(const std::vector<Inventory::InventoryItemPtr>& items);
    void RefreshInStockList();
    void RefreshItemUIsAlerts();
    const std::vector<engine::Ref<InventoryItemUI>>& ItemUIs() const { return itemUIs; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void CreateItemUI(const Inventory::InventoryItemPtr& item);
    void ClearGrid();

    engine::Ref<engine::Transform> content;
    std::shared_ptr<engine::Template> inventoryItemObject;
    std::vector<engine::Ref<InventoryItemUI>> itemUIs;
    std::vector<Inventory::InventoryItemPtr> currentItems;
};

// Destroys the object of every live cell and empties the list.
void DestroyCells(std::vector<engine::Ref<InventoryItemUI>>& cells);

}  // namespace Corvane::UI
