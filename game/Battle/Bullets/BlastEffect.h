#pragma once
// SpawnBlastEffect: the effect of a bullet's explosion or a missile's blast. It is created as a
// scene root, so it keeps its template's own rotation, then placed at the point, activated and
// scaled uniformly by the blast radius. The effect removes itself; none for a none template.
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace Corvane::Bullets {

engine::GameObject* SpawnBlastEffect(const engine::Template* effect, glm::vec3 point, float radius);

}  // namespace Corvane::Bullets
