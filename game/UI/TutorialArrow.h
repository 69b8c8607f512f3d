#pragma once
// TutorialArrow: the pointer of the tutorial highlight; points down from above the target until
// Invert makes it point up from below.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Corvane::UI {

class TutorialArrow : public engine::Component {
    ENGINE_TYPE_NAME(TutorialArrow)
public:
    void Invert();
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::GameObject> fromUpArrow;
    engine::Ref<engine::GameObject> fromDownArrow;
};

}  // namespace Corvane::UI
