/*
 * Shows one of two arrow objects, chosen by a fixed flag.
 */
#include "UI/TutorialArrow.h"

#include "UI/ButtonUIStateSwitcher.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"

namespace Corvane::UI {

void TutorialArrow::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "fromUpArrow", fromUpArrow);
    engine::Bind(b, "fromDownArrow", fromDownArrow);
}

void TutorialArrow::OnCreated() { ShowStateObjects(fromUpArrow.Get(), fromDownArrow.Get(), true); }
// Passes a constant rather than flipping a state, so a second call changes nothing.
void TutorialArrow::Invert() { ShowStateObjects(fromUpArrow.Get(), fromDownArrow.Get(), false); }

}  // namespace Corvane::UI
