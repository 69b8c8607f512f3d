#pragma once
// Input: the polled pointer state of the current frame, fed from the window's events.
//
// The primary pointer is the one that went down while no other was down (the mouse, or the first
// touch); while nothing is pressed, any pointer's movement moves it. The frame loop calls
// BeginFrame before it feeds the frame's events, so the "this frame" flags last one frame.
// Static for the process; Reset() serves the test fixtures.
#include "engine/platform/PlatformEvent.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Input {
public:
    static void BeginFrame();
    static void InjectEvent(const PlatformEvent& event);
    static void InjectEvents(const std::vector<PlatformEvent>& events);
    static void Reset();

    static glm::vec2 PointerPosition();
    static bool PointerPressed();
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();
    // Id of the primary pointer (0 = mouse, 1+ = touches); meaningful while pressed.
    static int PrimaryPointerId();
};

}  // namespace engine
