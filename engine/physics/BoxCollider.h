#pragma once
// BoxCollider: a box of full extents `size` around `center`, turned with the object and stretched
// by each axis of its scale. Designer fields: size (plus the Collider fields).
#include "engine/assets/Asset.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_TYPE_NAME(BoxCollider)

public:
    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size);  // each axis >= 0

    void BindFields(FieldBinder& b) override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const override;

private:
    glm::vec3 size_{1.f};
};

}  // namespace engine
