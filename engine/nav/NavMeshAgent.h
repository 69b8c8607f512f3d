#pragma once
// NavMeshAgent: a component that walks its object over the active navigation mesh as one agent of
// the mesh's crowd (path following, steering around other agents, acceleration limits).
//
// Designer fields: speed, acceleration, angularSpeed (degrees per second), stoppingDistance, radius,
// height. The agent joins the crowd at the first navigation step after it is enabled, from wherever
// its transform stands then (snapped to the nearest mesh point; far from any mesh it stays put with
// one warning). Each step of scaled time (the Animation phase, before tweens) the crowd moves (a
// horde's crowd every second step, see NavMesh), then the transform takes the agent's position
// (carried on along its velocity on a skipped step) and turns toward its velocity on the XZ plane. Moving the
// transform from outside places the agent there at the next step, as Warp does. At time scale 0
// nothing moves. A disabled agent leaves the crowd: it neither moves nor blocks others, and its path
// is dropped.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class NavMesh;

class NavMeshAgent : public Component {
    ENGINE_TYPE_NAME(NavMeshAgent)

public:
    // How far from the mesh a joining or warped agent may stand and still be snapped onto it.
    static constexpr glm::vec3 kSnapHalfExtents{2.f, 2.f, 2.f};
    // How far from the mesh a destination may lie and still be clamped onto it.
    static constexpr glm::vec3 kDestinationHalfExtents{50.f, 20.f, 50.f};

    ~NavMeshAgent() override;
    void BindFields(FieldBinder& b) override;

    float Speed() const { return speed_; }
    void SetSpeed(float speed);  // >= 0, takes effect from the next step
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);

    // Walks to the mesh point nearest `point`. False, keeping any earlier path, when no mesh point is
    // near; with no active mesh yet the point is kept and clamped once the agent joins one.
    bool SetDestination(glm::vec3 point);
    glm::vec3 Destination() const { return destination_; }
    bool HasPath() const { return hasDestination_; }
    void ResetPath();

    // A stopped agent brakes to a halt and keeps its path; clearing the flag walks it on.
    bool IsStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);

    // World velocity of the crowd agent (zero while out of the crowd).
    glm::vec3 Velocity() const;
    // Length of the path left to the destination (zero without one).
    float RemainingDistance() const;
    // Whether the agent is in the crowd of the active mesh.
    bool IsOnNavMesh() const;
    // Places the agent at the mesh point nearest `position` at once; false (the agent stays) when none is near.
    bool Warp(glm::vec3 position);

    // One navigation step of every enabled agent and the active crowd (the frame hook calls it).
    static void StepAll(float deltaTime);
    static void ClearRegistry();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    int CrowdIndex(NavMesh* mesh) const;
    bool Join(NavMesh& mesh);
    void Leave();
    void ApplyParameters();
    void RequestMove();
    void PrepareStep(NavMesh* mesh);
    void FollowCrowd(NavMesh& mesh, float deltaTime);
    void TurnToward(glm::vec3 velocity, float deltaTime);
    void WriteTransform(glm::vec3 position);

    float speed_ = 3.5f;
    float acceleration_ = 8.f;
    float angularSpeed_ = 120.f;
    float stoppingDistance_ = 0.f;
    float radius_ = 0.5f;
    float height_ = 2.f;

    glm::vec3 destination_{0.f};
    bool hasDestination_ = false;
    bool isStopped_ = false;
    bool arrived_ = false;
    bool warnedOffMesh_ = false;
    int crowdIndex_ = -1;
    uint32_t meshSerial_ = 0;
    glm::vec3 writtenPosition_{0.f};  // the position the last step gave the transform
};

}  // namespace engine
