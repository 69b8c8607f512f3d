/*
 * Supplies the sphere shape for collision. The radius is checked when set and again when built,
 * since BindFields adds no check.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/FieldBinder.h"
#include "engine/physics/ShapeExtent.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = CheckedExtent(radius, radius_, "SphereCollider radius");
    MarkShapeDirty();
}

void SphereCollider::BindFields(FieldBinder& b) {
    Collider::BindFields(b);
    Bind(b, "radius", radius_);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(glm::vec3 scale) const {
    // A sphere cannot stretch by axis: radius 0.5 at scale (1, 2, 3) gives 1.5.
    const float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(UsableExtent(radius_) * s);
}

}  // namespace engine
