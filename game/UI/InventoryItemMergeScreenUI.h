#pragma once
// InventoryItemMergeScreenUI: the merge popup. The player puts items from the stock list into the
// holders; with every holder full of one fusing group, Fuse raises one of the held items by one
// rarity (the first equipped one, else the last holder's) and deletes the others. Fuse All fuses every group of three of the
// inventory until none is left. Each fuse ends in a result popup. A fresh instance per show.
#include "UI/PopupUI.h"

#include "Progression/InventoryItem.h"

#include <vector>

namespace engine {
class ScrollRect;
}

namespace Corvane::UI {
class AnimatedButtonUI;
class ButtonUI;
class InStockItemsForMergeUI;
class MergeScreenItemHolder;
}  // namespace Corvane::UI

namespace Corvane {

class InventoryItemMergeScreenUI : public UI::PopupUI {
    ENGINE_TYPE_NAME(InventoryItemMergeScreenUI)
public:
    UI::InStockItemsForMergeUI* ItemsForMerge() const { return itemsForMerge.Get(); }
    UI::ButtonUI* FuseButton() const;
    UI::ButtonUI* FuseAllButton() const;
    const std::vector<engine::Ref<UI::MergeScreenItemHolder>>& ItemHolders() const { return itemHolders; }

    void AddItemToMergeThree(const Inventory::InventoryItemPtr& item);
    void OnItemHolderStatusChange(const Inventory::InventoryItemPtr& ignored = nullptr);
    bool CheckIsItemChoosed(const Inventory::InventoryItemPtr& item) const;
    bool CheckAllHoldersFilled() const;
    // The item of the first holder that holds one, or none.
    Inventory::InventoryItemPtr GetAnyHoldedItem() const;
    void Fuse();
    void FuseAll();
    void ClosePanel();

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnScreenShown() override;

private:
    bool CheckCanFuseHeld() const;
    bool CheckCanFuseAll() const;
    void RefreshButtons();

    std::vector<engine::Ref<UI::MergeScreenItemHolder>> itemHolders;
    engine::Ref<UI::InStockItemsForMergeUI> itemsForMerge;
    engine::Ref<UI::AnimatedButtonUI> closeButton;
    engine::Ref<UI::AnimatedButtonUI> fuseButton;
    engine::Ref<UI::AnimatedButtonUI> fuseAllButton;
    engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace Corvane
