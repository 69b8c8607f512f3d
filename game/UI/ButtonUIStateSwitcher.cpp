/*
 * Passes a button's interactable value through Draw to ShowStateObjects, a free function that
 * needs no switcher and so can serve other widgets too.
 */
#include "UI/ButtonUIStateSwitcher.h"

#include "UI/ButtonUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"

namespace Corvane::UI {

void ShowStateObjects(engine::GameObject* active, engine::GameObject* inactive, bool v) {
    if (active) active->SetActive(v);
    if (inactive) inactive->SetActive(!v);
}

void ButtonUIStateSwitcher::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "button", button);
    engine::Bind(b, "activeState", activeState);
    engine::Bind(b, "inactiveState", inactiveState);
}

void ButtonUIStateSwitcher::OnCreated() {
    ButtonUI* b = button.Get();
    if (!b) return;
    // Drawn once directly, because StateChanged is raised only on an assignment and the button may
    // never get one.
    Draw(b->Interactable());
    b->StateChanged.Add(this, &ButtonUIStateSwitcher::Draw);
}

void ButtonUIStateSwitcher::Draw(bool interactable) { ShowStateObjects(activeState.Get(), inactiveState.Get(), interactable); }

}  // namespace Corvane::UI
