#pragma once
// TurretItemUI: one cell of the turrets page: title, icon, level, the turret blueprints owned
// toward the next level and, for a kind not yet unlocked, a lock panel with its unlock stage. A
// click on an unlocked cell opens the turret popup, which redraws the cell after an upgrade.
#include "Progression/TurretConfig.h"
#include "Progression/TurretItem.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class GameObject;
class Slider;
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::UI {

class AlertTemplateUI;
class ButtonUI;

class TurretItemUI : public engine::Component {
    ENGINE_TYPE_NAME(TurretItemUI)
public:
    void SetUp(std::shared_ptr<Turrets::TurretConfig> definition);
    // Draws the bound definition again (the popup's change callback).
    void RefreshItem();
    void OnButtonClick();
    void ShowAlert(bool show);

    ButtonUI* Button() const { return button.Get(); }
    const TurretItemPtr& turretItem() const { return shownItem; }
    const std::shared_ptr<Turrets::TurretConfig>& TurretConfig() const { return turretConfig; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowBlueprints();

    TurretItemPtr shownItem;
    engine::Ref<ButtonUI> button;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::UiImage> turretIconImage;
    engine::Ref<engine::Text> lvlText;
    engine::Ref<engine::Slider> blueprintsProgressBar;
    engine::Ref<engine::Text> blueprintsProgressText;
    engine::Ref<engine::GameObject> LockPanel;
    engine::Ref<engine::Text> lockPanelLvlText;
    engine::Ref<engine::GameObject> UnlockElementsPanel;
    engine::Ref<AlertTemplateUI> alertPoint;
    std::shared_ptr<Turrets::TurretConfig> turretConfig;
};

}  // namespace Corvane::UI
