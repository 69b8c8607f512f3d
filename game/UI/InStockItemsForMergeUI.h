#pragma once
// InStockItemsForMergeUI: the merge screen's scrolling list of every owned item below Legendary
// except the held ones, members of fusable groups first with a badge. While the holders hold an
// item, cells of other groups are locked, after every rebuild too. Every rebuild destroys all cells and makes new ones;
// while enabled it rebuilds on every receive, delete, equip and unequip.
#include "UI/FusingGroups.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace Corvane {
class InventoryItemMergeScreenUI;
}

namespace Corvane::UI {

class InventoryItemUI;

class InStockItemsForMergeUI : public engine::Component {
    ENGINE_TYPE_NAME(InStockItemsForMergeUI)
public:
    const std::vector<engine::Ref<InventoryItemUI>>& ItemUIs() const { return itemUIs; }
    void RefreshInStockList();
    void SetUpList(const ItemList& items);
    void FilterStockList(const Inventory::InventoryItemPtr& held);
    static ItemList GetSortedMergeableItems(const ItemList& items) { return UI::GetSortedMergeableItems(items); }
    void RefreshMergeAlerts();

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void CreateItemUI(const Inventory::InventoryItemPtr& item);
    void ClearGrid();
    InventoryItemMergeScreenUI* Owner();

    engine::Ref<engine::Transform> content;
    std::shared_ptr<engine::Template> inventoryItemObject;
    std::vector<engine::Ref<InventoryItemUI>> itemUIs;
    ItemList currentItems;
    engine::Ref<InventoryItemMergeScreenUI> itemMergeScreenUI;
};

}  // namespace Corvane::UI
