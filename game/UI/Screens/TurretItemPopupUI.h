#pragma once
// TurretItemPopupUI: the lobby popup of one turret kind: icon, title, description, level, attack
// now and after the next upgrade, the price in hard currency and turret blueprints, and the
// upgrade button. The turret cells open it with a PopUpParameters record; every show redraws it in
// full. The purchase itself is the turrets manager's.
#include "UI/PopupUI.h"

#include "Progression/TurretConfig.h"
#include "Progression/TurretItem.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::UI::Screens {

class TurretItemPopupUI : public PopupUI {
    ENGINE_TYPE_NAME(TurretItemPopupUI)
public:
    class PopUpParameters : public ScreenParameters {
    public:
        TurretItemPtr item;
        std::shared_ptr<Turrets::TurretConfig> turretConfig;
        std::function<void()> onChange;  // may be empty
    };

    ButtonUI* UpgradeButton() const { return upgradeButton.Get(); }

    void Show(ScreenParametersPtr record) override;
    void UpgradeItem();
    // Shows again with the same record, definition and callback.
    void RefreshPopUp();
    bool IsEnoughCurrency() const;
    bool IsEnoughBlueprints() const;
    bool CheckIsLastLevel() const;

    const TurretItemPtr& Item() const { return item; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    const Turrets::TurretUpgradeStep* NextStep() const;
    int OwnedBlueprints() const;

    engine::Ref<engine::GameObject> pricesContainer;
    engine::Ref<engine::UiImage> itemIconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> decriptionText;
    engine::Ref<engine::Text> characteristicsUpdateTextFrom;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Text> characteristicsUpdateTextTo;
    engine::Ref<engine::Text> upgradeButtonText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> mainCurrencyText;
    engine::Ref<engine::UiImage> itemBlueprintImage;
    engine::Ref<engine::Text> itemBlueprintsCurrentText;
    engine::Ref<engine::Text> itemBlueprintsPriceText;
    engine::Ref<ButtonUI> upgradeButton;
    TurretItemPtr item;
    std::shared_ptr<Turrets::TurretConfig> turretConfig;
    std::shared_ptr<PopUpParameters> parameters;
    std::function<void()> onChangeAction;
};

}  // namespace Corvane::UI::Screens
