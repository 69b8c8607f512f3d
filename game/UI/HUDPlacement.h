#pragma once
// HUDPlacement: puts a HUD item (a RectTransform under the screen-space HUD layer) with its pivot
// on a screen point of the main camera (pixels, y up from the lower left).
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Corvane::UI {

void PlaceAtScreenPoint(engine::Transform* item, glm::vec3 screenPoint);
// The main camera's screen point of worldPosition onto item; false (item untouched) without a camera.
bool PlaceOverWorldPoint(engine::Transform* item, const engine::Camera* camera, glm::vec3 worldPosition);

}  // namespace Corvane::UI
