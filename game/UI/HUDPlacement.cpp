/*
 * Converts a screen point into an anchored position inside the item's parent. PlaceOverWorldPoint
 * projects through the camera and passes the result to PlaceAtScreenPoint, which falls back to
 * setting the plain position when there is no parent rectangle.
 */
#include "UI/HUDPlacement.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Corvane::UI {

void PlaceAtScreenPoint(engine::Transform* item, glm::vec3 screenPoint) {
    if (!item) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(item);
    engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) {
        item->SetPosition(screenPoint);
        return;
    }
    glm::vec2 local;
    // Flips y to count from the top: at a height of 1080, y = 200 becomes 880.
    const glm::vec2 topLeft{screenPoint.x, float(engine::Screen::Height()) - screenPoint.y};
    if (!parent->ScreenPointToLocal(topLeft, local)) return;
    // The anchor reference point in the parent's units (the anchors of HUD items meet in a point).
    const engine::UiRect area = parent->Rect();
    const glm::vec2 anchor = (rect->AnchorMin() + rect->AnchorMax()) * 0.5f;
    // For a parent with x = -960 and width 1920, an anchor of 0.5 gives 0.
    const glm::vec2 reference{area.x + anchor.x * area.width, area.y + anchor.y * area.height};
    rect->SetAnchoredPosition(local - reference);
}

bool PlaceOverWorldPoint(engine::Transform* item, const engine::Camera* camera, glm::vec3 worldPosition) {
    if (!item || !camera) return false;
    PlaceAtScreenPoint(item, camera->WorldToScreenPoint(worldPosition));
    return true;
}

}  // namespace Corvane::UI
