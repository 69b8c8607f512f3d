/*
 * Hands one event to the engine part that its type concerns and keeps no state between calls.
 * RunWindowed calls it for each polled event, after Input::BeginFrame and before the frame runs.
 */
#include "PlatformEventRouter.h"

#include "engine/platform/Input.h"
#include "engine/time/Application.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace corvane_app {

void RoutePlatformEvent(const engine::PlatformEvent& e) {
    using engine::PlatformEventType;
    const glm::vec2 at{e.x, e.y};
    // With no default, a type that has no case is ignored.
    switch (e.type) {
        case PlatformEventType::Quit: engine::Application::Quit(); break;
        case PlatformEventType::FocusGained: engine::Application::FocusChanged().Raise(true); break;
        case PlatformEventType::FocusLost: engine::Application::FocusChanged().Raise(false); break;
        case PlatformEventType::Resized: engine::Screen::SetSize(e.width, e.height); break;
        case PlatformEventType::PointerDown:
            // Input takes the whole event first; the UI then gets just pointer id and position.
            engine::Input::InjectEvent(e);
            engine::UiSystem::PointerDown(e.pointerId, at);
            break;
        case PlatformEventType::PointerMove:
            engine::Input::InjectEvent(e);
            engine::UiSystem::PointerMove(e.pointerId, at);
            break;
        case PlatformEventType::PointerUp:
            engine::Input::InjectEvent(e);
            engine::UiSystem::PointerUp(e.pointerId, at);
            break;
    }
}

}  // namespace corvane_app
