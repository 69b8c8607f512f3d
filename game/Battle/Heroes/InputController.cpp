/*
 * Turns pointer events into a pressed flag and a per-frame horizontal movement. Both live in one
 * state shared by all instances, while the last pointer position belongs to the component that
 * took the press.
 */
#include "Battle/Heroes/InputController.h"

#include "Foundation/Constants.h"
#include "Foundation/FoundationState.h"

#include "engine/platform/Input.h"

namespace Corvane::UI {

namespace {

struct InputState {
    float horizontal = 0.f;
    bool pressed = false;
};

InputState& State() {
    static InputState state;
    // The static initialiser registers the reset once, on the first call; the comma expression
    // only supplies its value.
    static const bool registered = (AddStateReset(&state, [] { state = {}; }), true);
    (void)registered;
    return state;
}

}  // namespace

float InputController::Horizontal() { return State().horizontal; }
bool InputController::IsPressed() { return State().pressed; }

void InputController::Release() {
    State().pressed = false;
    State().horizontal = 0.f;
}

void InputController::OnPointerDown(const engine::PointerEventData&) {
    State().pressed = true;
    // Starting from the press point keeps the distance from an earlier drag out of the first
    // movement.
    lastMousePosition = engine::Input::PointerPosition();
}

void InputController::OnPointerUp(const engine::PointerEventData&) { Release(); }

void InputController::OnUpdate() {
    if (!State().pressed) return;
    const glm::vec2 position = engine::Input::PointerPosition();
    // With an aspect of 0.5, a move of 10 pixels reads as 20.
    State().horizontal = (position.x - lastMousePosition.x) / Constants::ScreenWidthAspect();
    lastMousePosition = position;
}

void InputController::OnDeactivated() { Release(); }
void InputController::OnDestroyed() { Release(); }

}  // namespace Corvane::UI
