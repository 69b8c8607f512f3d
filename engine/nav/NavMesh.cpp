#include "engine/nav/NavMesh.h"

#include "engine/core/Error.h"
#include "engine/nav/NavMeshBuilder.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace engine {

namespace {

NavMesh* g_active = nullptr;
uint32_t g_nextSerial = 1;

constexpr uint8_t kBaseFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_TOPO;

NavMesh::Steering SteeringFor(int agents) {
    if (agents <= NavMesh::kFineSteeringAgents) return NavMesh::Steering::Fine;
    if (agents <= NavMesh::kCoarseSteeringAgents) return NavMesh::Steering::Coarse;
    return NavMesh::Steering::Horde;
}

// Adaptive velocity sampling. A small crowd samples finely (7 directions on 3 rings, refined 3
// times), a larger one coarsely (5 on 2, once). What an agent avoids stays the same, only how finely
// it searches for its velocity; the fine search costs most of a crowd step once hundreds walk.
void SetAvoidance(dtCrowd& crowd, bool coarse) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = coarse ? 5 : 7;
    p.adaptiveRings = coarse ? 2 : 3;
    p.adaptiveDepth = coarse ? 1 : 3;
    crowd.setObstacleAvoidanceParams(0, &p);
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Create(const NavGeometry& geometry, const NavBuildSettings& settings) {
    NavTileData tile = NavMeshBuilder::Build(geometry, settings);
    if (!tile) return nullptr;
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->settings_ = settings;
    nav->polyCount_ = tile.polyCount;
    nav->serial_ = g_nextSerial++;
    nav->mesh_ = dtAllocNavMesh();
    ENGINE_FAIL_IF_V(!nav->mesh_, nullptr, "out of memory");
    // With DT_TILE_FREE_DATA the mesh frees the tile bytes once it has taken them; a refused tile stays ours.
    ENGINE_FAIL_IF_V(dtStatusFailed(nav->mesh_->init(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA)), nullptr,
                     "the navigation tile was refused");
    tile.bytes.release();
    nav->query_ = dtAllocNavMeshQuery();
    ENGINE_FAIL_IF_V(!nav->query_ || dtStatusFailed(nav->query_->init(nav->mesh_, 2048)), nullptr,
                     "the navigation query could not start");
    nav->crowd_ = dtAllocCrowd();
    const float maxRadius = std::max(2.f, settings.agentRadius * 4.f);
    ENGINE_FAIL_IF_V(!nav->crowd_ || !nav->crowd_->init(kMaxAgents, maxRadius, nav->mesh_), nullptr,
                     "the crowd could not start");
    SetAvoidance(*nav->crowd_, false);
    return nav;
}

NavMesh::~NavMesh() {
    if (g_active == this) g_active = nullptr;
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

NavMesh* NavMesh::Active() { return g_active; }

void NavMesh::Step(float deltaTime, int agents) {
    SetSteering(SteeringFor(agents));
    unsteppedTime_ += deltaTime;
    if (steering_ == Steering::Horde) {
        hordeSkipsNext_ = !hordeSkipsNext_;
        if (hordeSkipsNext_) return;
    }
    crowd_->update(unsteppedTime_, nullptr);
    unsteppedTime_ = 0.f;
}

// A horde walks without velocity sampling and without the per-step shortcut raycast along the path
// (the corridor is still string-pulled each step and its topology still optimised now and then).
uint8_t NavMesh::AgentUpdateFlags() const {
    if (steering_ == Steering::Horde) return kBaseFlags;
    return kBaseFlags | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;
}

// Entering a horde rewrites every agent's update flags; leaving it gives them back.
void NavMesh::SetSteering(Steering steering) {
    if (steering == steering_) return;
    const bool hordeChanged = (steering == Steering::Horde) != (steering_ == Steering::Horde);
    steering_ = steering;
    if (steering != Steering::Horde) SetAvoidance(*crowd_, steering == Steering::Coarse);
    if (!hordeChanged) return;
    const uint8_t flags = AgentUpdateFlags();
    for (int i = 0; i < crowd_->getAgentCount(); ++i) {
        dtCrowdAgent* agent = crowd_->getEditableAgent(i);
        if (agent->active) agent->params.updateFlags = flags;
    }
}

void NavMesh::MakeActive() {
    if (g_active == this) return;
    ClearActive();
    g_active = this;
}

void NavMesh::ClearActive() {
    if (!g_active) return;
    g_active->EmptyCrowd();
    g_active = nullptr;
}

void NavMesh::EmptyCrowd() {
    for (int i = 0; i < crowd_->getAgentCount(); ++i) {
        if (crowd_->getAgent(i)->active) crowd_->removeAgent(i);
    }
    serial_ = g_nextSerial++;
    unsteppedTime_ = 0.f;
}

bool NavMesh::SamplePosition(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& out, uint32_t* poly) const {
    dtPolyRef ref = 0;
    float nearest[3];
    const dtQueryFilter filter;
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, nearest)) || ref == 0) {
        return false;
    }
    out = {nearest[0], nearest[1], nearest[2]};
    if (poly) *poly = ref;
    return true;
}

}  // namespace engine
