#pragma once
// Collider: the base of the shapes that queries hit and triggers overlap. While the collider is
// active and enabled on an active object it stands in the collision world; disabling it, deactivating
// its object or destroying it takes it out at once (a trigger pair it was part of ends with an exit).
// The world placement follows the transform: position, rotation and the lossy scale, with `center`
// given in the object's local space. The world syncs a moved collider before each physics step and
// before each query. Designer fields: isTrigger, center (plus each shape's own).
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string_view>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Transform;

class Collider : public Component {
public:
    static constexpr std::string_view TypeName = "Collider";

    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center);

    // The world position of `center`.
    glm::vec3 WorldCenter() const;
    // True while the collider stands in the collision world.
    bool InWorld() const { return worldIndex_ >= 0; }

    void BindFields(FieldBinder& b) override;

protected:
    Collider();
    void OnActivated() override;
    void OnDeactivated() override;

    // A shape field changed: the world rebuilds the shape at its next sync.
    void MarkShapeDirty();
    // The Bullet shape for this collider at the given (positive) world scale.
    virtual std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    bool isTrigger_ = false;
    glm::vec3 center_{0.f};

    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btCollisionShape> shape_;
    glm::vec3 syncedScale_{0.f};
    uint64_t syncedVersion_ = 0;
    Ref<Transform> watched_;  // the transform whose moves it watches while in the world
    const Transform* watchKey_ = nullptr;  // the same, as the world's index of watchers knows it
    bool shapeDirty_ = true;
    int worldIndex_ = -1;
};

}  // namespace engine
