#pragma once
// InventoryItemPopupUI: the lobby popup of one owned equipment item: icon, title, level, the stat
// now and after the next slot upgrade, its rarity frame, the next level's price in soft currency
// and item blueprints, and the upgrade and equip / unequip buttons. The inventory cells open it
// with a PopUpParameters record; every show redraws it in full. The purchase itself is the
// inventory manager's; the popup only decides what to show and whether upgrading is possible.
#include "UI/PopupUI.h"

#include "Progression/InventoryItem.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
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

namespace Corvane::UI::Screens {

class InventoryItemPopupUI : public PopupUI {
    ENGINE_TYPE_NAME(InventoryItemPopupUI)
public:
    class PopUpParameters : public ScreenParameters {
    public:
        Inventory::InventoryItemPtr item;
        std::function<void()> onChange;  // may be empty
    };

    ButtonUI* EquipButton() const { return equipButton.Get(); }
    ButtonUI* UpgradeButton() const { return upgradeButton.Get(); }

    void Show(ScreenParametersPtr record) override;
    void EquipUnEquipItem();
    void UpgradeItem();
    // Shows again with the same item and callback.
    void RefreshPopUp();
    bool IsEnoughCurrency() const;
    bool IsEnoughBlueprints() const;
    bool CheckIsLastLevel() const;

    const Inventory::InventoryItemPtr& Item() const { return item; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    int NextPrice() const;
    int NextBlueprintPrice() const;
    int OwnedBlueprints() const;
    void ShowPrices();
    void ShowCharacteristics(bool last);

    engine::Ref<engine::GameObject> pricesContainer;
    engine::Ref<engine::UiImage> itemIconImage;
    engine::Ref<engine::UiImage> itemCharacteristicsIconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> characteristicsUpdateTextFrom;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Text> characteristicsUpdateTextTo;
    engine::Ref<engine::Text> equipButtonText;
    engine::Ref<engine::Text> upgradeButtonText;
    engine::Ref<engine::Text> itemCharacteristicsText;
    std::vector<engine::Ref<engine::GameObject>> rarities;
    engine::Ref<engine::Text> mainCurrencyText;
    engine::Ref<engine::UiImage> itemBlueprintImage;
    engine::Ref<engine::Text> itemBlueprintsCurrentText;
    engine::Ref<engine::Text> itemBlueprintsPriceText;
    engine::Ref<ButtonUI> equipButton;
    engine::Ref<ButtonUI> upgradeButton;
    std::vector<std::shared_ptr<engine::Sprite>> characteristicsSprites;  // by stat kind
    std::vector<std::string> characteristicsTextStrings;
    Inventory::InventoryItemPtr item;
    std::shared_ptr<Inventory::InventoryItemConfig> inventoryItemConfig;
    std::shared_ptr<PopUpParameters> parameters;
    std::function<void()> onChangeAction;
};

}  // namespace Corvane::UI::Screens
