#pragma once
// AlertTemplateUI: a badge; Show switches its badge object, which may be left empty.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Corvane::UI {

class AlertTemplateUI : public engine::Component {
    ENGINE_TYPE_NAME(AlertTemplateUI)
public:
    void Show(bool v);
    void BindFields(engine::FieldBinder& b) override;

private:
    engine::Ref<engine::GameObject> alertPoint;
};

}  // namespace Corvane::UI
