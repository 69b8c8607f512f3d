#pragma once
// SphereCollider: a sphere of `radius` around `center`; the radius grows with the largest axis of
// the object's scale. Designer fields: radius (plus the Collider fields).
#include "engine/assets/Asset.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_TYPE_NAME(SphereCollider)

public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);  // >= 0

    void BindFields(FieldBinder& b) override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
