#pragma once
// NavMesh: one built navigation mesh with its Detour query and the crowd that steers the agents on it.
// Owned by whoever built it (a NavMeshSurface); at most one mesh is active at a time and agents walk
// on that one. When a mesh stops being active (another takes over, or it is destroyed) its crowd is
// emptied and its serial changes, so agents know to join the new active mesh.
#include "engine/nav/NavGeometry.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace engine {

class NavMesh {
public:
    static constexpr int kMaxAgents = 2048;
    // How finely the crowd steers, by how many agents walk: up to kFineSteeringAgents each samples its
    // velocity finely, up to kCoarseSteeringAgents coarsely, and past that (a horde) no agent samples:
    // they keep apart by separation and by the crowd's collision pass alone, follow their
    // string-pulled corridors without the per-step shortcut test, and the crowd steps every second
    // frame with the time of both (agents are carried along their velocities in between).
    static constexpr int kFineSteeringAgents = 16;
    static constexpr int kCoarseSteeringAgents = 128;
    enum class Steering { Fine, Coarse, Horde };

    // None, with an error line, when the geometry yields nothing walkable.
    static std::unique_ptr<NavMesh> Create(const NavGeometry& geometry, const NavBuildSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    static NavMesh* Active();
    void MakeActive();
    // Deactivates whichever mesh is active (none afterwards).
    static void ClearActive();

    // The nearest point on the mesh within `halfExtents` of `point`; false when there is none.
    bool SamplePosition(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& out, uint32_t* poly = nullptr) const;

    int PolyCount() const { return polyCount_; }
    const NavBuildSettings& Settings() const { return settings_; }
    // Changes whenever the crowd is emptied; a crowd index is only good for the serial it was made in.
    uint32_t Serial() const { return serial_; }
    dtCrowd& Crowd() { return *crowd_; }
    // One crowd step of `agents` walking agents.
    void Step(float deltaTime, int agents);
    // Time given to Step that the crowd has not stepped through yet (only a horde skips frames).
    float UnsteppedTime() const { return unsteppedTime_; }
    Steering CurrentSteering() const { return steering_; }
    // The crowd's update flags for an agent joining now, under the current steering.
    uint8_t AgentUpdateFlags() const;
    const dtNavMeshQuery& Query() const { return *query_; }

private:
    NavMesh() = default;
    void EmptyCrowd();
    void SetSteering(Steering steering);

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    NavBuildSettings settings_;
    int polyCount_ = 0;
    uint32_t serial_ = 0;
    Steering steering_ = Steering::Fine;
    float unsteppedTime_ = 0.f;
    bool hordeSkipsNext_ = false;
};

}  // namespace engine
