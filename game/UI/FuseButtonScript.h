#pragma once
// FuseButtonScript: the inventory page's fuse button behaviour. A click shows the merge screen;
// the badge is on while some fusing group can fuse, computed before the first frame and, while
// enabled, after every rarity rise, upgrade, receive and delete (not on enabling, not on equips).
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Corvane::UI {
class AlertTemplateUI;
class ButtonUI;
}  // namespace Corvane::UI

namespace Corvane {

class FuseButtonScript : public engine::Component {
    ENGINE_TYPE_NAME(FuseButtonScript)
public:
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void RefreshAlert();
    void OpenMergeScreen();

    engine::Ref<UI::ButtonUI> button;
    engine::Ref<UI::AlertTemplateUI> alertPoint;
};

}  // namespace Corvane
