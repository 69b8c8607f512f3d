#include "engine/nav/NavGeometry.h"

#include "engine/assets/FieldBinder.h"

namespace engine {

void NavBox::Bind(FieldBinder& b) {
    engine::Bind(b, "center", center);
    engine::Bind(b, "size", size);
}

void NavGeometry::AddFlatRect(glm::vec3 center, glm::vec2 size) {
    const int base = static_cast<int>(vertices.size());
    const glm::vec2 h = size * 0.5f;
    vertices.push_back(center + glm::vec3(-h.x, 0.f, -h.y));
    vertices.push_back(center + glm::vec3(h.x, 0.f, -h.y));
    vertices.push_back(center + glm::vec3(h.x, 0.f, h.y));
    vertices.push_back(center + glm::vec3(-h.x, 0.f, h.y));
    // Recast takes a triangle as walkable only when cross(v1 - v0, v2 - v0) points up.
    for (int i : {0, 2, 1, 0, 3, 2}) triangles.push_back(base + i);
}

}  // namespace engine
