/*
 * Converts the safe area from pixels to fractions of the screen and sets them as anchors.
 */
#include "Foundation/SafeAreaUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace SafeAreaUI {

void SafeAreaUI::OnStarted() {
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) {
        engine::Log::Error("SafeAreaUI on '{}': the object is not a UI rectangle", GetGameObject()->Name());
        return;
    }
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // Both sizes are divisors below.
    if (w <= 0.f || h <= 0.f) {
        engine::Log::Error("SafeAreaUI on '{}': the screen has no size yet", GetGameObject()->Name());
        return;
    }
    // The safe area's origin is the lower-left corner, like the anchors'.
    const engine::UiRect area = engine::Screen::SafeArea();
    // On a screen 2000 high, an area starting at 100 and 1800 high gives vertical anchors 0.05 and
    // 0.95.
    rect->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace SafeAreaUI
