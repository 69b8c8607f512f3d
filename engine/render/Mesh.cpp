/*
 * Checks that a mesh's arrays agree with each other, and empties them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

bool Mesh::IsValid() const {
    if (positions.empty() || indices.empty() || indices.size() % 3 != 0) return false;
    if (!normals.empty() && normals.size() != positions.size()) return false;
    if (!uvs.empty() && uvs.size() != positions.size()) return false;
    // max_element may be dereferenced here because empty indices were turned away above; the
    // largest index stands for all.
    uint32_t maxIndex = *std::max_element(indices.begin(), indices.end());
    return maxIndex < positions.size();
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
}

}  // namespace engine
