/*
 * Integrates velocity in fixed steps and writes the result straight to the transform. The setters,
 * AddForce and MovePosition only change stored state, and Step consumes it. Activation and
 * deactivation put the body in and out of the PhysicsWorld list that drives Step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

namespace {
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Rigidbody::~Rigidbody() {
    if (worldIndex_ >= 0) PhysicsWorld::Get().Remove(this);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (!Finite(velocity)) {
        Log::Warning("Rigidbody: velocity is not finite; it stays as it was");
        return;
    }
    velocity_ = velocity;
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused too. AddForce divides by the mass and
    // relies on it being above 0.
    if (!(mass > 0.f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody: mass {} is not above 0; it stays {}", mass, mass_);
        return;
    }
    mass_ = mass;
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!Finite(force)) {
        Log::Warning("Rigidbody: a force that is not finite is ignored");
        return;
    }
    switch (mode) {
        // Uses the mass at the time of the call. With mass 2, a force of 10 adds an acceleration
        // of 5, which a step of 0.02 turns into 0.1 of velocity; as an Impulse it adds 5 at once.
        case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / mass_; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::MovePosition(glm::vec3 position) {
    if (!Finite(position)) {
        Log::Warning("Rigidbody: MovePosition to a point that is not finite is ignored");
        return;
    }
    moveTarget_ = position;
}

glm::vec3 Rigidbody::Position() const {
    const Transform* t = GetTransform();
    return t ? t->Position() : glm::vec3(0.f);
}

void Rigidbody::BindFields(FieldBinder& b) {
    Component::BindFields(b);
    Bind(b, "mass", mass_);
    Bind(b, "useGravity", useGravity_);
    Bind(b, "isKinematic", isKinematic_);
    // Binding writes the field directly, past the check in SetMass, so the rule is applied again
    // here.
    if (b.IsReading() && (!(mass_ > 0.f) || !std::isfinite(mass_))) {
        b.Report("mass", "must be above 0; 1 is used");
        mass_ = 1.f;
    }
}

void Rigidbody::Step(float dt, glm::vec3 gravity) {
    Transform* t = GetTransform();
    if (!t) return;
    const glm::vec3 acceleration = pendingAcceleration_ + (useGravity_ ? gravity : glm::vec3(0.f));
    // Cleared before the early returns below, so forces on a kinematic or repositioned body do not
    // pile up for a later step.
    pendingAcceleration_ = glm::vec3(0.f);
    if (moveTarget_) {
        t->SetPosition(*moveTarget_);
        moveTarget_.reset();
        return;
    }
    if (isKinematic_) return;
    velocity_ += acceleration * dt;
    // The velocity is updated first: from rest, gravity -9.81 and a step of 0.02 give -0.1962 and
    // a move of -0.003924. A body at rest leaves its transform untouched.
    if (velocity_ != glm::vec3(0.f)) t->SetPosition(t->Position() + velocity_ * dt);
}

void Rigidbody::OnActivated() { PhysicsWorld::Get().Add(this); }

void Rigidbody::OnDeactivated() { PhysicsWorld::Get().Remove(this); }

}  // namespace engine
