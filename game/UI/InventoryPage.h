#pragma once
// InventoryPage: the lobby's inventory page: the stock grid, the equipped-slot cells, the hero's
// stats and the fuse button. It fills itself the first time its object is active (a page kept
// inactive in the lobby's template fills when first shown); its widgets then redraw themselves
// from the inventory's events while the page is visible.
#include "UI/PageUI.h"

#include "Progression/InventoryItem.h"

#include <vector>

namespace Corvane {
class EquippedItemsGridUI;
}

namespace Corvane::UI {

class ButtonUI;
class InStockItemsGridUI;

class InventoryPage : public PageUI {
    ENGINE_TYPE_NAME(InventoryPage)
public:
    InventoryPage() { pageType = Screens::PageType::Inventory; }

    UI::InStockItemsGridUI* InStockItemsGridUI() const { return inStockItemsGridUI.Get(); }
    EquippedItemsGridUI* EquippedItemsGrid() const { return equippedItemsGridUI.Get(); }
    ButtonUI* FuseButton() const { return fuseButton.Get(); }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<UI::InStockItemsGridUI> inStockItemsGridUI;
    engine::Ref<EquippedItemsGridUI> equippedItemsGridUI;
    engine::Ref<ButtonUI> fuseButton;
    std::vector<Inventory::InventoryItemPtr>* inStockItems = nullptr;
};

}  // namespace Corvane::UI
