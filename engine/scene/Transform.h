#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent, and the ordered
// list of its children (sibling order is drawing order in UI). The world axes follow the game's
// convention: y up, z along the lane (forward), x to the right; rotations are unit quaternions and
// Euler angles are degrees applied in the order z, x, y.
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    static constexpr std::string_view TypeName = "Transform";

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p);
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    glm::quat Rotation() const;
    void SetRotation(glm::quat q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
    void Translate(glm::vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const;
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;

    Transform* Parent() const { return parent_; }
    // Re-parents (none: make a root of the parent's scene, or of the active scene). With
    // worldPositionStays the world placement is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a path of child names ("Panel/Close"); none when a name is missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

    // Grows on every change of this transform or an ancestor's; lets caches know when to refresh.
    uint64_t Version() const;
    // Called when the object's component list changes or one of its components is enabled or
    // disabled (for caches that hang on the transform, such as the UI's layout).
    void ObjectChanged() { OnObjectChanged(); }

    // Move watching, for the collision world: while watched (a count), a change of this transform or
    // of an ancestor puts it once on the moved list, so the world syncs what moved instead of
    // checking every collider before each query.
    void WatchMoves(bool watch);
    // The watched transforms that changed since the last call, each once (a destroyed one reads none).
    static std::vector<Ref<Transform>> TakeMoved();

protected:
    virtual void OnTransformChanged() {}
    virtual void OnObjectChanged() {}
    void Touch();

private:
    void QueueMoved();
    static void AddWatchedBelow(Transform* from, int delta);

    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;

    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    int watchers_ = 0;      // watchers of this transform itself
    int watchedBelow_ = 0;  // watchers of this transform and every descendant
    bool queuedMove_ = false;
};

glm::quat QuatFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuat(glm::quat q);

}  // namespace engine
