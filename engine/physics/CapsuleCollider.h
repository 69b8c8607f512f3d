#pragma once
// CapsuleCollider: a capsule around `center` along a local axis (direction 0 = x, 1 = y, 2 = z).
// `height` is the full length, end caps included; a height below 2 * radius gives a sphere. The
// radius grows with the larger scale of the two other axes, the height with the scale of its own.
// Designer fields: radius, height, direction (plus the Collider fields).
#include "engine/assets/Asset.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_TYPE_NAME(CapsuleCollider)

public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);  // >= 0
    float Height() const { return height_; }
    void SetHeight(float height);  // >= 0
    int Direction() const { return direction_; }
    void SetDirection(int axis);  // 0, 1 or 2

    void BindFields(FieldBinder& b) override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace engine
