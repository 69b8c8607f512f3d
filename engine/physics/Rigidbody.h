#pragma once
// Rigidbody: moves its object in the physics phase. A dynamic body integrates its velocity each
// fixed step (gravity when useGravity, then the forces added since the last step) and moves by
// velocity x step; a kinematic body moves only through MovePosition. There are no rotation dynamics
// and no collision response: colliders on the object only serve queries and triggers.
// Designer fields: mass, useGravity, isKinematic.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine {

enum class ForceMode {
    Force,          // mass-scaled, over the next step
    Acceleration,   // over the next step, whatever the mass
    Impulse,        // mass-scaled, at once
    VelocityChange  // added to the velocity at once, whatever the mass
};

class Rigidbody : public Component {
    ENGINE_TYPE_NAME(Rigidbody)

public:
    ~Rigidbody() override;

    glm::vec3 Velocity() const { return velocity_; }
    void SetVelocity(glm::vec3 velocity);
    float Mass() const { return mass_; }
    void SetMass(float mass);  // > 0
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // Puts the body at `position` in the next physics step (which then adds no velocity step).
    void MovePosition(glm::vec3 position);
    glm::vec3 Position() const;

    void BindFields(FieldBinder& b) override;

    // The physics phase: one fixed step of `dt` seconds.
    void Step(float dt, glm::vec3 gravity);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class PhysicsWorld;

    glm::vec3 velocity_{0.f};
    glm::vec3 pendingAcceleration_{0.f};
    std::optional<glm::vec3> moveTarget_;
    float mass_ = 1.f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int worldIndex_ = -1;
};

}  // namespace engine
