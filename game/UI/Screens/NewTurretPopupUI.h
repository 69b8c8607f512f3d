#pragma once
// NewTurretPopupUI: presents a turret kind the last won stage has just unlocked (icon, title and
// description). On closing, its icon leaves the popup for the screens root and jumps into the
// lobby's turrets tab, where it fades out and goes away.
#include "UI/PopupUI.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::Turrets {
class TurretConfig;
}

namespace Corvane::UI::Screens {

class NewTurretPopupUI : public PopupUI {
    ENGINE_TYPE_NAME(NewTurretPopupUI)
public:
    class PopUpParameters : public ScreenParameters {
    public:
        std::shared_ptr<const Turrets::TurretConfig> turretConfig;
    };

    void Show(ScreenParametersPtr record) override;
    void Hide(std::function<void()> onHidden = {}) override;

    void BindFields(engine::FieldBinder& b) override;

private:
    void FlyIconToTurretsTab();

    engine::Ref<engine::UiImage> itemIconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> decriptionText;
    std::shared_ptr<PopUpParameters> parameters;
    bool iconSent = false;
};

}  // namespace Corvane::UI::Screens
