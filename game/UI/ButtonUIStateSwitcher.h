#pragma once
// ButtonUIStateSwitcher: shows an enabled or a disabled look after a button's Interactable, from
// creation on and at every assignment of it.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Corvane::UI {

class ButtonUI;

class ButtonUIStateSwitcher : public engine::Component {
    ENGINE_TYPE_NAME(ButtonUIStateSwitcher)
public:
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    void Draw(bool interactable);

    engine::Ref<ButtonUI> button;
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<engine::GameObject> inactiveState;
};

// Activates `active` exactly when v is true and `inactive` exactly when it is false (either may
// be empty).
void ShowStateObjects(engine::GameObject* active, engine::GameObject* inactive, bool v);

}  // namespace Corvane::UI
