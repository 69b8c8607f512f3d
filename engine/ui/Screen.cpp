/*
 * Keeps the screen size and safe area in one state shared by the whole process; each change marks
 * the layout, since screen rectangles depend on the height.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Error.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    UiRect safeArea{0, 0, 1920, 1080};
};
ScreenState& S() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }

void Screen::SetSize(int width, int height) {
    ENGINE_FAIL_IF(width <= 0 || height <= 0, "screen size {}x{} ignored", width, height);
    // Must be read before the size changes: it asks whether the safe area matches the old full
    // screen. A custom safe area is kept as it is.
    const bool full = S().safeArea == UiRect{0, 0, float(S().width), float(S().height)};
    S().width = width;
    S().height = height;
    if (full) S().safeArea = UiRect{0, 0, float(width), float(height)};
    UiSystem::MarkLayoutChanged();
}

UiRect Screen::SafeArea() { return S().safeArea; }
void Screen::SetSafeArea(const UiRect& area) {
    S().safeArea = area;
    UiSystem::MarkLayoutChanged();
}
void Screen::Reset() {
    S() = ScreenState{};
    UiSystem::MarkLayoutChanged();
}

}  // namespace engine
