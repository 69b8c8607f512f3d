#pragma once
// Routes the window's platform events into the engine: quit and focus to the Application, resize to
// the Screen, pointers to the polled Input state and to the UI's pointer routing.
#include "engine/platform/PlatformEvent.h"

namespace corvane_app {

void RoutePlatformEvent(const engine::PlatformEvent& event);

}  // namespace corvane_app
