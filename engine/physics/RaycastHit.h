#pragma once
// RaycastHit: one hit of a ray or sphere cast. `collider` reads as none once the collider is gone.
#include "engine/core/Object.h"

#include <glm/vec3.hpp>

namespace engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.f};   // on the collider's surface
    glm::vec3 normal{0.f};  // unit, out of the surface that was hit
    float distance = 0.f;   // along the cast, from its origin
};

}  // namespace engine
