#pragma once
// TurretTabButton: the badge of the lobby's turrets tab, on while some unlocked turret can be
// upgraded now; redrawn after every upgrade request while enabled.
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Corvane::UI {

class AlertTemplateUI;

class TurretTabButton : public engine::Component {
    ENGINE_TYPE_NAME(TurretTabButton)
public:
    void UpdateAlert();
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<AlertTemplateUI> alertPoint;
};

}  // namespace Corvane::UI
