#pragma once
// ToggleUI: an on/off switch on a button. A click flips the state, draws it and raises
// StateChanged; SetState sets and draws it silently. The look is left as the template has it
// until the first SetState or click.
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Corvane::UI {

class ButtonUI;

class ToggleUI : public engine::Component {
    ENGINE_TYPE_NAME(ToggleUI)
public:
    engine::Event<bool> StateChanged;

    bool State() const { return state; }
    void SetState(bool v);
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    void OnButtonClicked();
    void Draw();

    engine::Ref<ButtonUI> button;
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<engine::GameObject> inactiveState;
    bool state = false;
};

}  // namespace Corvane::UI
