#pragma once
// InventoryItemAlert: the badge component of an item cell. Its badge is on while the cell's item is
// worth equipping; refreshed before the first frame and, while enabled, on every equip.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Corvane::UI {

class AlertTemplateUI;
class InventoryItemUI;

class InventoryItemAlert : public engine::Component {
    ENGINE_TYPE_NAME(InventoryItemAlert)
public:
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void RefreshAlert();

    engine::Ref<AlertTemplateUI> alertPoint;
    engine::Ref<InventoryItemUI> itemUI;
};

}  // namespace Corvane::UI
