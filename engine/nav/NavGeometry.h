#pragma once
// NavGeometry: the world-space input of a navigation mesh build: walkable triangles (y up, wound so
// that their normal points up) and axis-aligned boxes that block whatever floor they overlap.
// NavBuildSettings: the agent size the mesh is built for and the voxel size of the build.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class FieldBinder;

struct NavBox {
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};

    void Bind(FieldBinder& b);
};

struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;
    float maxSlope = 45.f;  // degrees
    float cellSize = 0.2f;
    float cellHeight = 0.2f;
};

struct NavGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices each
    std::vector<NavBox> obstacles;

    // A flat rectangle at height `center.y`, `size.x` wide and `size.y` long (along z).
    void AddFlatRect(glm::vec3 center, glm::vec2 size);
    bool Empty() const { return triangles.empty(); }
};

}  // namespace engine
