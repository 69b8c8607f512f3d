#pragma once
// Screen: the size of the window's drawable area in pixels and its safe area (the part that
// notches and rounded corners leave free). The window updates both; tests set them directly.
// The safe area is given with its origin at the lower-left corner of the screen, pointer
// positions and the draw list use the upper-left corner.
#include "engine/render/UiDrawList.h"

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    // Sets the size; the safe area follows it when it still covered the whole screen.
    static void SetSize(int width, int height);
    static UiRect SafeArea();
    static void SetSafeArea(const UiRect& area);
    // 1920 x 1080 with a full safe area.
    static void Reset();
};

}  // namespace engine
