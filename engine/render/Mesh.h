#pragma once
// Mesh: triangle data on the CPU, ready to upload through Renderer::CreateMesh. Counter-clockwise
// triangles face out; uvs have v = 0 at the bottom of the image.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // one per position, or empty (flat shading is not derived)
    std::vector<glm::vec2> uvs;      // one per position, or empty
    std::vector<uint32_t> indices;   // three per triangle

    size_t TriangleCount() const { return indices.size() / 3; }
    // Positions present, attributes matching them in count, indices in range and a whole number of
    // triangles. Renderers refuse an invalid mesh with a log line.
    bool IsValid() const;
    void Clear();
};

}  // namespace engine
