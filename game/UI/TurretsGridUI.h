#pragma once
// TurretsGridUI: the turrets page's list of cells, one per turret kind of the bank, unlocked kinds
// first (each group in bank order). The cells are made once; while enabled the grid redraws the
// badges of the unlocked cells after every upgrade request.
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace Corvane::UI {

class TurretItemUI;

class TurretsGridUI : public engine::Component {
    ENGINE_TYPE_NAME(TurretsGridUI)
public:
    // Makes the cells; later calls change nothing.
    void SetUp();
    void RefreshAlerts();
    const std::vector<engine::Ref<TurretItemUI>>& TurretItems() const { return turretItems; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<engine::Transform> content;
    std::shared_ptr<engine::Template> turretItemUIObj;
    std::vector<engine::Ref<TurretItemUI>> turretItems;
    bool isSetUp = false;
};

}  // namespace Corvane::UI
