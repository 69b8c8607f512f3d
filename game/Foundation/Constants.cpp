/*
 * Divides the screen size by the reference size; the cast avoids integer division, so a width of
 * 960 gives 0.5, not 0.
 */
#include "Foundation/Constants.h"

#include "engine/ui/Screen.h"

namespace Corvane {

float Constants::ScreenWidthAspect() { return static_cast<float>(engine::Screen::Width()) / ScreenReferenceWidth; }
float Constants::ScreenHeightAspect() { return static_cast<float>(engine::Screen::Height()) / ScreenReferenceHeight; }

}  // namespace Corvane
