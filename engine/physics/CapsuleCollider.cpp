/*
 * Keeps a capsule's radius, height and axis and turns them into a Bullet shape on request. The
 * setters check a value and then mark the shape dirty, so BuildShape works from the fields later.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/physics/ShapeExtent.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = CheckedExtent(radius, radius_, "CapsuleCollider radius");
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = CheckedExtent(height, height_, "CapsuleCollider height");
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider: direction {} is not 0, 1 or 2; it stays {}", axis, direction_);
        return;
    }
    direction_ = axis;
    MarkShapeDirty();
}

void CapsuleCollider::BindFields(FieldBinder& b) {
    Collider::BindFields(b);
    Bind(b, "radius", radius_);
    Bind(b, "height", height_);
    Bind(b, "direction", direction_);
    // Binding writes the field directly and bypasses SetDirection, so the range is checked again:
    // BuildShape uses it as an index into the scale.
    if (b.IsReading() && (direction_ < 0 || direction_ > 2)) {
        b.Report("direction", "must be 0, 1 or 2; 1 (y) is used");
        direction_ = 1;
    }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(glm::vec3 scale) const {
    const int a = direction_;
    // With direction 1, radius 0.5, height 2 and scale (1, 2, 3), across is 3 and the radius 1.5.
    // The straight part is 4 - 3 = 1, and the caps bring the full length back to 4.
    const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float radius = UsableExtent(radius_) * across;
    // Bullet's height is the straight part between the two caps.
    const float straight = std::max(0.f, UsableExtent(height_) * scale[a] - 2.f * radius);
    if (a == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (a == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace engine
