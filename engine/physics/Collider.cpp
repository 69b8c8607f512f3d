/*
 * Ties a collider's life to the collision world: activation adds it and deactivation removes it.
 * Changes to its shape fields are only marked and queued, and the world does the rebuild.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/FieldBinder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone at deactivation; this covers objects deleted without their hooks.
    if (InWorld()) PhysicsWorld::Get().Remove(this, false);
}

void Collider::MarkShapeDirty() {
    shapeDirty_ = true;
    PhysicsWorld::Get().QueueShapeChange(this);
}

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    MarkShapeDirty();
}

glm::vec3 Collider::WorldCenter() const {
    const Transform* t = GetTransform();
    return t ? t->TransformPoint(center_) : center_;
}

void Collider::BindFields(FieldBinder& b) {
    Component::BindFields(b);
    Bind(b, "isTrigger", isTrigger_);
    Bind(b, "center", center_);
    // Subclasses bind their own fields after this returns; the mark still covers them because the
    // rebuild waits for the world's next sync.
    MarkShapeDirty();
}

void Collider::OnActivated() { PhysicsWorld::Get().Add(this); }

void Collider::OnDeactivated() { PhysicsWorld::Get().Remove(this, true); }

}  // namespace engine
