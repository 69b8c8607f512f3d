/*
 * Describes a flat rectangle and its obstacle boxes in world space and has NavMesh::Create build a
 * mesh from them. Creation triggers the first build, and activation and deactivation then switch
 * that mesh in and out as the active one. Build replaces the owned mesh even when it fails.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/assets/FieldBinder.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Transform.h"

#include <glm/common.hpp>

namespace engine {

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::BindFields(FieldBinder& b) {
    Component::BindFields(b);
    Bind(b, "center", center);
    Bind(b, "size", size);
    Bind(b, "obstacles", obstacles);
    Bind(b, "agentRadius", settings.agentRadius);
    Bind(b, "agentHeight", settings.agentHeight);
    Bind(b, "agentClimb", settings.agentClimb);
    Bind(b, "maxSlope", settings.maxSlope);
    Bind(b, "cellSize", settings.cellSize);
    Bind(b, "cellHeight", settings.cellHeight);
}

NavGeometry NavMeshSurface::Geometry() const {
    NavGeometry g;
    const Transform* t = GetTransform();
    const glm::vec2 half = size * 0.5f;
    for (glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y), glm::vec2(half.x, half.y),
                             glm::vec2(-half.x, half.y)}) {
        const glm::vec3 local = center + glm::vec3(corner.x, 0.f, corner.y);
        g.vertices.push_back(t ? t->TransformPoint(local) : local);
    }
    // Both triangles wind so that their normals point up when the transform does not mirror them.
    g.triangles = {0, 2, 1, 0, 3, 2};
    const glm::vec3 scale = t ? glm::abs(t->LossyScale()) : glm::vec3(1.f);
    for (const NavBox& box : obstacles) {
        // Rotation moves a box's centre but never turns the box; only scale changes its size.
        g.obstacles.push_back({t ? t->TransformPoint(box.center) : box.center, glm::abs(box.size) * scale});
    }
    return g;
}

bool NavMeshSurface::Build() {
    mesh_ = NavMesh::Create(Geometry(), settings);
    // A mesh built while the component is inactive waits for OnActivated.
    if (mesh_ && IsActiveAndEnabled()) mesh_->MakeActive();
    return mesh_ != nullptr;
}

void NavMeshSurface::OnCreated() { Build(); }

void NavMeshSurface::OnActivated() {
    if (mesh_) mesh_->MakeActive();
}

void NavMeshSurface::OnDeactivated() {
    // Another surface's mesh may be the active one by now, and that must stay.
    if (mesh_ && NavMesh::Active() == mesh_.get()) NavMesh::ClearActive();
}

void NavMeshSurface::OnDestroyed() { mesh_.reset(); }

}  // namespace engine
