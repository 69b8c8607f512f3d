/*
 * Moves all registered agents from one static step. StepAll first lets each agent join the active
 * mesh's crowd or catch up with a transform moved from outside, then steps the crowd, then copies
 * the results back to the transforms. An agent's place in the crowd is an index paired with the
 * mesh serial. Setters and path calls store their values first; ApplyParameters and RequestMove
 * pass them on, and Join does so for an agent that was outside the crowd.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Transform.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

std::vector<Ref<NavMeshAgent>>& Registry() {
    static std::vector<Ref<NavMeshAgent>> agents;
    return agents;
}

glm::vec3 Vec(const float* v) { return {v[0], v[1], v[2]}; }
float Flat(glm::vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Brings an angle into [-180, 180) so that a turn takes the short way round: 190 becomes fmod(370,
// 360) - 180 = -170. fmod keeps the sign of its input, so -190 gives -10, is lifted to 350 and
// ends as 170.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.f, 360.f);
    if (d < 0.f) d += 360.f;
    return d - 180.f;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() { Leave(); }

void NavMeshAgent::BindFields(FieldBinder& b) {
    Component::BindFields(b);
    Bind(b, "speed", speed_);
    Bind(b, "acceleration", acceleration_);
    Bind(b, "angularSpeed", angularSpeed_);
    Bind(b, "stoppingDistance", stoppingDistance_);
    Bind(b, "radius", radius_);
    Bind(b, "height", height_);
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = std::max(0.f, speed);
    ApplyParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = std::max(0.f, acceleration);
    ApplyParameters();
}

void NavMeshAgent::SetRadius(float radius) {
    radius_ = std::max(0.f, radius);
    ApplyParameters();
}

void NavMeshAgent::SetHeight(float height) {
    height_ = std::max(0.01f, height);
    ApplyParameters();
}

bool NavMeshAgent::SetDestination(glm::vec3 point) {
    NavMesh* mesh = NavMesh::Active();
    // Returns false although the point is kept: Join later calls RequestMove, which clamps it to
    // the mesh.
    if (!mesh) {
        destination_ = point;
        hasDestination_ = true;
        arrived_ = false;
        return false;
    }
    glm::vec3 at;
    // Sampling comes before any field is changed, so a failed call leaves the earlier path
    // running.
    if (!mesh->SamplePosition(point, kDestinationHalfExtents, at)) {
        Log::Warning("NavMeshAgent '{}': no navigation mesh near the destination ({}, {}, {})",
                     GetGameObject() ? GetGameObject()->Name() : "", point.x, point.y, point.z);
        return false;
    }
    destination_ = at;
    hasDestination_ = true;
    arrived_ = false;
    RequestMove();
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    RequestMove();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (isStopped_ == stopped) return;
    isStopped_ = stopped;
    RequestMove();
}

glm::vec3 NavMeshAgent::Velocity() const {
    NavMesh* mesh = NavMesh::Active();
    const int idx = CrowdIndex(mesh);
    return idx < 0 ? glm::vec3(0.f) : Vec(mesh->Crowd().getAgent(idx)->vel);
}

float NavMeshAgent::RemainingDistance() const {
    if (!hasDestination_) return 0.f;
    NavMesh* mesh = NavMesh::Active();
    const int idx = CrowdIndex(mesh);
    if (idx < 0) return glm::distance(GetTransform()->Position(), destination_);
    const dtCrowdAgent* ag = mesh->Crowd().getAgent(idx);
    glm::vec3 from = Vec(ag->npos);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0) return glm::distance(from, destination_);
    // The crowd keeps the next few corners of the path; beyond the last one, count the straight line.
    float d = 0.f;
    for (int i = 0; i < ag->ncorners; ++i) {
        const glm::vec3 corner = Vec(&ag->cornerVerts[i * 3]);
        d += glm::distance(from, corner);
        from = corner;
    }
    // The end flag marks the last kept corner as the end of the path, so nothing is added then.
    // Without it, legs of 3 and 4 give 7 plus the straight rest.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) d += glm::distance(from, destination_);
    return d;
}

bool NavMeshAgent::IsOnNavMesh() const { return CrowdIndex(NavMesh::Active()) >= 0; }

bool NavMeshAgent::Warp(glm::vec3 position) {
    NavMesh* mesh = NavMesh::Active();
    glm::vec3 at;
    if (!mesh || !mesh->SamplePosition(position, kSnapHalfExtents, at)) {
        Log::Warning("NavMeshAgent '{}': cannot warp to ({}, {}, {}), no navigation mesh is near",
                     GetGameObject() ? GetGameObject()->Name() : "", position.x, position.y, position.z);
        return false;
    }
    // Leave frees the old crowd slot before Join takes a new one, and Join starts from the
    // transform, so the position has to be written in between. A disabled agent is only placed.
    Leave();
    WriteTransform(at);
    if (IsActiveAndEnabled()) Join(*mesh);
    return true;
}

void NavMeshAgent::OnActivated() {
    auto& agents = Registry();
    // An agent disabled and enabled again between two steps is still listed; a second entry would
    // step it twice.
    if (std::find(agents.begin(), agents.end(), Ref<NavMeshAgent>(this)) == agents.end()) agents.emplace_back(this);
}

void NavMeshAgent::OnDeactivated() {
    Leave();
    hasDestination_ = false;
    arrived_ = false;
}

void NavMeshAgent::OnDestroyed() { Leave(); }

// Gives -1 unless the index was handed out under the mesh's present serial. Emptying a crowd
// changes the serial, so an old index, which may by then belong to another agent, is not used.
int NavMeshAgent::CrowdIndex(NavMesh* mesh) const {
    return (mesh && crowdIndex_ >= 0 && meshSerial_ == mesh->Serial()) ? crowdIndex_ : -1;
}

namespace {

dtCrowdAgentParams MakeParams(const NavMesh& mesh, float radius, float height, float acceleration, float speed) {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    // Both ranges grow with the radius: 0.5 gives 6 and 15. The floor of 0.1 keeps them at 1.2 and
    // 3 for a very thin agent.
    p.collisionQueryRange = std::max(radius, 0.1f) * 12.f;
    p.pathOptimizationRange = std::max(radius, 0.1f) * 30.f;
    p.separationWeight = 2.f;
    // The flags follow the steering in force, so a parameter change in a horde does not turn
    // velocity sampling back on.
    p.updateFlags = mesh.AgentUpdateFlags();
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

}  // namespace

bool NavMeshAgent::Join(NavMesh& mesh) {
    glm::vec3 at;
    const glm::vec3 from = GetTransform()->Position();
    if (!mesh.SamplePosition(from, kSnapHalfExtents, at)) {
        if (!warnedOffMesh_) {
            Log::Warning("NavMeshAgent '{}': no navigation mesh near ({}, {}, {}); it stays put",
                         GetGameObject()->Name(), from.x, from.y, from.z);
        }
        warnedOffMesh_ = true;
        return false;
    }
    const dtCrowdAgentParams params = MakeParams(mesh, radius_, height_, acceleration_, speed_);
    const int idx = mesh.Crowd().addAgent(&at.x, &params);
    if (idx < 0) {
        // The crowd's capacity is fixed when the mesh is built; say so once, with the limit, not per agent.
        Log::Once(LogLevel::Warning,
                  fmt::format("NavMeshAgent: the crowd is full at {} agents; agents past it stay put", NavMesh::kMaxAgents));
        return false;
    }
    // Both must be set before RequestMove, which finds the agent through CrowdIndex and would
    // otherwise return without sending the destination.
    crowdIndex_ = idx;
    meshSerial_ = mesh.Serial();
    WriteTransform(at);
    RequestMove();
    return true;
}

// Deactivation, destruction and the destructor may all call this for one agent: the index is
// cleared, so later calls remove nothing.
void NavMeshAgent::Leave() {
    NavMesh* mesh = NavMesh::Active();
    const int idx = CrowdIndex(mesh);
    if (idx >= 0) mesh->Crowd().removeAgent(idx);
    crowdIndex_ = -1;
}

void NavMeshAgent::ApplyParameters() {
    NavMesh* mesh = NavMesh::Active();
    const int idx = CrowdIndex(mesh);
    if (idx < 0) return;
    const dtCrowdAgentParams params = MakeParams(*mesh, radius_, height_, acceleration_, speed_);
    mesh->Crowd().updateAgentParameters(idx, &params);
}

// Hands the crowd what this agent wants now: its destination, or a halt.
void NavMeshAgent::RequestMove() {
    NavMesh* mesh = NavMesh::Active();
    const int idx = CrowdIndex(mesh);
    if (idx < 0) return;
    dtCrowd& crowd = mesh->Crowd();
    glm::vec3 at;
    uint32_t poly = 0;
    // Sampled afresh on each request, because the polygon reference must belong to the mesh that
    // is active now.
    if (hasDestination_ && !mesh->SamplePosition(destination_, kDestinationHalfExtents, at, &poly)) {
        Log::Warning("NavMeshAgent '{}': its destination is off the navigation mesh", GetGameObject()->Name());
        hasDestination_ = false;
    }
    if (!hasDestination_ || isStopped_ || arrived_) {
        const float zero[3] = {0.f, 0.f, 0.f};
        // A zero velocity request replaces the move target, so walking on needs a new
        // requestMoveTarget.
        crowd.requestMoveVelocity(idx, zero);
        return;
    }
    destination_ = at;
    crowd.requestMoveTarget(idx, poly, &at.x);
}

void NavMeshAgent::PrepareStep(NavMesh* mesh) {
    if (!mesh) {
        if (!warnedOffMesh_) Log::Warning("NavMeshAgent '{}': no navigation mesh is active", GetGameObject()->Name());
        warnedOffMesh_ = true;
        return;
    }
    if (CrowdIndex(mesh) < 0) {
        Join(*mesh);
        return;
    }
    // Something else moved the transform since the last step: the agent goes where it was put.
    const glm::vec3 p = GetTransform()->Position();
    const glm::vec3 d = p - writtenPosition_;
    // The length is squared, so moves under 0.0001 units are ignored. If Warp finds no mesh, the
    // agent keeps its crowd slot and FollowCrowd overwrites the transform in the same step.
    if (glm::dot(d, d) > 1e-8f) Warp(p);
}

void NavMeshAgent::FollowCrowd(NavMesh& mesh, float deltaTime) {
    const dtCrowdAgent* ag = mesh.Crowd().getAgent(crowdIndex_);
    // On a frame the crowd skipped, the agent goes on along its velocity from where the crowd left it.
    WriteTransform(Vec(ag->npos) + Vec(ag->vel) * mesh.UnsteppedTime());
    TurnToward(Vec(ag->vel), deltaTime);
    // Braking starts early enough to come to rest at the stopping distance.
    const float speed = Flat(Vec(ag->vel));
    // The distance needed to stop is speed squared over twice the acceleration: at 3.5 and 8 it is
    // 12.25 / 16, about 0.77, so a stopping distance of 1 starts braking with about 1.77 left.
    const float braking = acceleration_ > 0.f ? speed * speed / (2.f * acceleration_) : 0.f;
    // The path must be valid, because until then RemainingDistance is a straight line and could
    // end the walk too early.
    if (hasDestination_ && !arrived_ && !isStopped_ && stoppingDistance_ > 0.f &&
        ag->targetState == DT_CROWDAGENT_TARGET_VALID && RemainingDistance() <= stoppingDistance_ + braking) {
        arrived_ = true;
        RequestMove();
    }
}

void NavMeshAgent::TurnToward(glm::vec3 velocity, float deltaTime) {
    if (velocity.x * velocity.x + velocity.z * velocity.z < 1e-6f) return;
    const float target = glm::degrees(std::atan2(velocity.x, velocity.z));
    const glm::vec3 f = GetTransform()->Forward();
    const bool flat = f.x * f.x + f.z * f.z < 1e-8f;
    const float current = flat ? target : glm::degrees(std::atan2(f.x, f.z));
    const float turn = std::max(0.f, angularSpeed_ * deltaTime);
    // Limits the turn to this frame's share: 120 degrees per second over 0.02 s allows 2.4
    // degrees. The rotation set below is pure yaw, so pitch and roll are dropped.
    const float yaw = current + std::clamp(WrapDegrees(target - current), -turn, turn);
    GetTransform()->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.f, 1.f, 0.f)));
}

void NavMeshAgent::WriteTransform(glm::vec3 position) {
    GetTransform()->SetPosition(position);
    // Read back: a parent's transform may round the world position, and only real moves count as outside ones.
    writtenPosition_ = GetTransform()->Position();
}

void NavMeshAgent::StepAll(float deltaTime) {
    auto& agents = Registry();
    // Pruning comes before the time check, so disabled agents leave the list even while time
    // stands still.
    std::erase_if(agents, [](const Ref<NavMeshAgent>& a) { return !a || !a->IsActiveAndEnabled(); });
    if (deltaTime <= 0.f) return;
    NavMesh* mesh = NavMesh::Active();
    for (const Ref<NavMeshAgent>& a : agents) a->PrepareStep(mesh);
    if (!mesh) return;
    // Counted after PrepareStep, so agents that joined just now already count toward the steering
    // choice.
    const auto walking = std::count_if(agents.begin(), agents.end(), [mesh](const Ref<NavMeshAgent>& a) { return a->CrowdIndex(mesh) >= 0; });
    mesh->Step(deltaTime, static_cast<int>(walking));
    for (const Ref<NavMeshAgent>& a : agents) {
        if (a->CrowdIndex(mesh) >= 0) a->FollowCrowd(*mesh, deltaTime);
    }
}

void NavMeshAgent::ClearRegistry() { Registry().clear(); }

}  // namespace engine
