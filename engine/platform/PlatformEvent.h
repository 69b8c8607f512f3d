#pragma once
// PlatformEvent: one window or pointer event, translated from SDL by Window::PollEvents so that the
// rest of the engine never sees SDL types. Pointer coordinates are in drawable pixels with the origin
// at the top-left. Pointer 0 is the mouse; touches are pointers 1 and up, in the order they landed.
#include <cstdint>

namespace engine {

enum class PlatformEventType : uint8_t {
    Quit,
    FocusGained,
    FocusLost,
    Resized,
    PointerDown,
    PointerUp,
    PointerMove,
};

struct PlatformEvent {
    PlatformEventType type = PlatformEventType::Quit;
    int width = 0;   // Resized: new drawable size
    int height = 0;
    int pointerId = 0;
    float x = 0.0f;  // pointer position in pixels, origin top-left
    float y = 0.0f;

    static PlatformEvent Pointer(PlatformEventType type, int pointerId, float x, float y) {
        PlatformEvent e;
        e.type = type;
        e.pointerId = pointerId;
        e.x = x;
        e.y = y;
        return e;
    }
    static PlatformEvent Resize(int width, int height) {
        PlatformEvent e;
        e.type = PlatformEventType::Resized;
        e.width = width;
        e.height = height;
        return e;
    }
    static PlatformEvent Simple(PlatformEventType type) {
        PlatformEvent e;
        e.type = type;
        return e;
    }
};

}  // namespace engine
