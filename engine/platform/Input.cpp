/*
 * Folds a stream of pointer events into one process-wide state that the getters read. Down, up and
 * lost focus change the held state and raise one-frame flags; BeginFrame lowers those flags but
 * leaves the hold and the position alone. Events must be fed in the order they happened, since
 * each is judged against the state left by the one before.
 */
#include "engine/platform/Input.h"

namespace engine {
namespace {

struct PointerState {
    glm::vec2 position{0.0f, 0.0f};
    int primaryId = 0;
    bool pressed = false;
    // A press and its release can arrive in the same frame: both flags are then true while pressed
    // is already false, so a quick tap shows in the flags and not in PointerPressed.
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

PointerState& State() {
    static PointerState state;
    return state;
}

}  // namespace

void Input::BeginFrame() {
    State().pressedThisFrame = false;
    State().releasedThisFrame = false;
}

void Input::InjectEvent(const PlatformEvent& e) {
    PointerState& s = State();
    switch (e.type) {
        case PlatformEventType::PointerDown:
            if (s.pressed) return;  // a second finger does not take over the primary pointer
            s.pressed = true;
            s.pressedThisFrame = true;
            s.primaryId = e.pointerId;
            s.position = {e.x, e.y};
            return;
        case PlatformEventType::PointerUp:
            // Only the pointer that started the press can end it. With touch 1 held, lifting touch
            // 2 changes nothing.
            if (!s.pressed || e.pointerId != s.primaryId) return;
            s.pressed = false;
            s.releasedThisFrame = true;
            s.position = {e.x, e.y};
            return;
        case PlatformEventType::PointerMove:
            if (!s.pressed || e.pointerId == s.primaryId) s.position = {e.x, e.y};
            return;
        case PlatformEventType::FocusLost:
            // A release outside the window never arrives; losing focus ends the press.
            if (s.pressed) s.releasedThisFrame = true;
            // The position stays where it was last reported. An up event that still arrives later
            // finds pressed false and is ignored, so the release is not flagged twice.
            s.pressed = false;
            return;
        default:
            return;
    }
}

void Input::InjectEvents(const std::vector<PlatformEvent>& events) {
    for (const PlatformEvent& e : events) InjectEvent(e);
}

void Input::Reset() { State() = PointerState{}; }

glm::vec2 Input::PointerPosition() { return State().position; }
bool Input::PointerPressed() { return State().pressed; }
bool Input::PointerPressedThisFrame() { return State().pressedThisFrame; }
bool Input::PointerReleasedThisFrame() { return State().releasedThisFrame; }
int Input::PrimaryPointerId() { return State().primaryId; }

}  // namespace engine
