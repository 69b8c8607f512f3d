#pragma once
// EquippedItemUI: the cell of one equipment slot on the inventory page. Filled, it shows the
// equipped item's icon, level and rarity frame, opens the item popup on a click and carries a
// badge while the item can be upgraded; empty, it shows the slot picture and cannot be clicked.
// While enabled it redraws on every upgrade of the inventory.
#include "Progression/InventoryItem.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::Inventory {
class InventoryItemConfig;
}

namespace Corvane::UI {

class AlertTemplateUI;
class ButtonUI;

class EquippedItemUI : public engine::Component {
    ENGINE_TYPE_NAME(EquippedItemUI)
public:
    void SetUp(Inventory::InventoryItemPtr item);
    void RefreshItem();

    Inventory::ItemTypes ItemType() const { return itemType; }
    bool isEquipped() const { return equipped; }
    const Inventory::InventoryItemPtr& inventoryItem() const { return item; }
    ButtonUI* Button() const { return button.Get(); }
    bool IsAlertShown() const { return isAlertShown; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnClick();
    void SetAlert(bool on);

    Inventory::ItemTypes itemType = Inventory::ItemTypes::Helmet;
    engine::Ref<engine::GameObject> backgroundSlot;
    engine::Ref<ButtonUI> button;
    engine::Ref<engine::GameObject> itemInfoPanel;
    engine::Ref<engine::UiImage> iconImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<AlertTemplateUI> alertPoint;
    engine::Ref<engine::GameObject> emptyBackground;
    std::vector<engine::Ref<engine::GameObject>> backgrounds;

    bool equipped = false;
    bool isAlertShown = false;
    Inventory::InventoryItemPtr item;
    std::shared_ptr<Inventory::InventoryItemConfig> itemConfig;
};

}  // namespace Corvane::UI
