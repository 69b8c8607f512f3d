#pragma once
// LayoutChecks: what a player needs of a posed screen, measured on its laid-out rectangles. Every
// button and toggle lies inside the safe area (and inside the canvas's column) unless it is
// scrolled out of its scroll view, a tap at its centre hits it, no two of them overlap, no label's
// text overflows its rectangle (measured with the font), every scroll view shows its first cell
// inside its viewport, and the cells of a layout group outside a scroll view are on screen. Each fault is one line naming the object by its path.
#include "engine/render/UiDrawList.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Corvane::testing {

// The safe area in pointer pixels (origin top-left).
engine::UiRect SafeAreaTopLeft();
std::string PathOf(const engine::GameObject* go);

// The faults of the screen under `root`, each prefixed by `pose`.
std::vector<std::string> LayoutFaults(const engine::GameObject* root, const std::string& pose);

}  // namespace Corvane::testing
