#include "engine/physics/BoxCollider.h"

#include "engine/assets/FieldBinder.h"
#include "engine/physics/ShapeExtent.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = {CheckedExtent(size.x, size_.x, "BoxCollider size.x"), CheckedExtent(size.y, size_.y, "BoxCollider size.y"),
             CheckedExtent(size.z, size_.z, "BoxCollider size.z")};
    MarkShapeDirty();
}

void BoxCollider::BindFields(FieldBinder& b) {
    Collider::BindFields(b);
    Bind(b, "size", size_);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(glm::vec3 scale) const {
    const btVector3 half(UsableExtent(size_.x) * scale.x * 0.5f, UsableExtent(size_.y) * scale.y * 0.5f,
                         UsableExtent(size_.z) * scale.z * 0.5f);
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet rounds a box's edges by its collision margin (inside the box); keep that rounding far
    // below anything a query can tell, and thinner than a thin box.
    const btScalar thinnest = std::min({half.x(), half.y(), half.z()});
    box->setMargin(std::min(btScalar(0.001), thinnest * btScalar(0.5)));
    return box;
}

}  // namespace engine
