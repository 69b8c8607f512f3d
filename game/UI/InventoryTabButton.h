#pragma once
// InventoryTabButton: the badge component of the lobby's inventory tab. Its badge is on while any
// equip, fuse or upgrade is possible; refreshed before the first frame and, while enabled, on all
// three inventory events.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Corvane::UI {

class AlertTemplateUI;

class InventoryTabButton : public engine::Component {
    ENGINE_TYPE_NAME(InventoryTabButton)
public:
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void RefreshAlert();

    engine::Ref<AlertTemplateUI> alertPoint;
};

}  // namespace Corvane::UI
