#pragma once
// InventoryItemUI: one item cell of the inventory page, the merge screen and the fuse result
// popups. It shows the bound item (icon, slot icon, level counted from 1, rarity background) and
// runs the click callback it was given with that item. The cell is bound by Initialize and redrawn
// by RefreshItem; it never changes the inventory itself.
#include "Progression/InventoryItem.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::Inventory {
class InventoryItemConfig;
}

namespace Corvane::UI {

class AlertTemplateUI;
class ButtonUI;

class InventoryItemUI : public engine::Component {
    ENGINE_TYPE_NAME(InventoryItemUI)
public:
    using ClickAction = std::function<void(const Inventory::InventoryItemPtr&)>;

    void Initialize(Inventory::InventoryItemPtr item, ClickAction onClick);
    void RefreshItem();
    void LockItem(bool locked);
    // Opens the item popup for the bound item (the argument is ignored).
    void OpenItemsPopUp(const Inventory::InventoryItemPtr& ignored);
    void SetEquipAlert(bool on);
    // A click callback that opens this cell's item popup while the cell lives.
    ClickAction OpenPopupOnClick();

    ButtonUI* Button() const { return button.Get(); }
    const Inventory::InventoryItemPtr& inventoryItem() const { return item; }
    const Inventory::InventoryItemConfig* ItemConfig() const { return itemConfig.get(); }
    // The lock panel's state as last set by LockItem.
    bool IsLocked() const { return isLocked; }
    bool IsAlertShown() const { return isAlertShown; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    void OnClick();

    engine::Ref<ButtonUI> button;
    engine::Ref<engine::UiImage> backImage;
    std::vector<std::shared_ptr<engine::Sprite>> rarityBackImages;
    engine::Ref<engine::UiImage> iconImage;
    engine::Ref<engine::UiImage> typeIconImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> lockPanel;
    engine::Ref<AlertTemplateUI> alertPoint;

    Inventory::InventoryItemPtr item;
    std::shared_ptr<Inventory::InventoryItemConfig> itemConfig;
    ClickAction onClickAction;
    bool isLocked = false;
    bool isAlertShown = false;
};

// Shows the item popup for an item; onChange runs after each change the popup makes.
void ShowInventoryItemPopup(const Inventory::InventoryItemPtr& item, std::function<void()> onChange);
// The sprite at a resource path, or none for an empty path.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
// Whether a list of `count` rarity pictures (indexed by rarity number) has one for `rarity`. A
// stored rarity that none matches is logged once, whichever widget asks; the widget then shows
// its placeholder (no rarity picture). An empty list means the widget has no rarity pictures.
bool HasRarityPicture(Inventory::RarityType rarity, size_t count);

}  // namespace Corvane::UI
