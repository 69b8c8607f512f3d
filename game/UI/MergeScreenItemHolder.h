#pragma once
// MergeScreenItemHolder: one of the merge screen's holders. It holds one item or none, shows the
// held item in its own cell (a click on that cell empties the holder) or its empty picture, and
// tells OnStatusChange the item at every put and none at every emptying.
#include "Progression/InventoryItem.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace Corvane::UI {

class InventoryItemUI;

class MergeScreenItemHolder : public engine::Component {
    ENGINE_TYPE_NAME(MergeScreenItemHolder)
public:
    using StatusChange = std::function<void(const Inventory::InventoryItemPtr&)>;

    StatusChange OnStatusChange;

    const Inventory::InventoryItemPtr& CurrentItem() const { return currentItem; }
    InventoryItemUI* CurrentItemUI() const { return currentItemUI.Get(); }
    void Initialize(StatusChange onStatusChange) { OnStatusChange = std::move(onStatusChange); }
    void SetNewItem(Inventory::InventoryItemPtr item);
    void DeleteItemFromSlot(const Inventory::InventoryItemPtr& ignored = nullptr);
    void ShowItemUI(bool show);

    void BindFields(engine::FieldBinder& b) override;

private:
    Inventory::InventoryItemPtr currentItem;
    engine::Ref<engine::GameObject> emptySlotImage;
    engine::Ref<InventoryItemUI> currentItemUI;
};

}  // namespace Corvane::UI
