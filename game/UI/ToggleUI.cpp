/*
 * SetState and the click both write the flag before calling Draw, which picks the state object
 * from it.
 */
#include "UI/ToggleUI.h"

#include "UI/ButtonUI.h"
#include "UI/ButtonUIStateSwitcher.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"

namespace Corvane::UI {

void ToggleUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "button", button);
    engine::Bind(b, "activeState", activeState);
    engine::Bind(b, "inactiveState", inactiveState);
}

void ToggleUI::OnCreated() {
    if (ButtonUI* b = button.Get()) b->Clicked.Add(this, &ToggleUI::OnButtonClicked);
}

void ToggleUI::SetState(bool v) {
    state = v;
    Draw();
}

void ToggleUI::OnButtonClicked() {
    state = !state;
    Draw();
    // Raised last, so a listener that reads State() gets the same value as the event's argument
    // and the new look is already drawn.
    StateChanged.Raise(state);
}

void ToggleUI::Draw() { ShowStateObjects(activeState.Get(), inactiveState.Get(), state); }

}  // namespace Corvane::UI
