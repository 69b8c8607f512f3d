#pragma once
// NavMeshSurface: a component that builds the navigation mesh of a flat rectangular lane, minus box
// obstacles, and makes it the active mesh while it is enabled.
//
// Designer fields: center (the lane's middle in the object's local space; its y is the floor
// height), size (x: width, y: length along z), obstacles (boxes with center in local space and size;
// axis-aligned in the world, they block the floor they overlap), agentRadius, agentHeight,
// agentClimb, maxSlope, cellSize, cellHeight. The mesh is built at OnCreated from the transform as it
// stands then; Build rebuilds it (agents rejoin the new mesh at the next step). The surface owns its
// mesh: destroying it removes the mesh and every agent drops out of the crowd.
#include "engine/assets/Asset.h"
#include "engine/nav/NavGeometry.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class NavMesh;

class NavMeshSurface : public Component {
    ENGINE_TYPE_NAME(NavMeshSurface)

public:
    NavMeshSurface();
    ~NavMeshSurface() override;
    void BindFields(FieldBinder& b) override;

    // Builds (or rebuilds) the mesh from the current fields; false, keeping no mesh, when nothing is walkable.
    bool Build();
    NavMesh* Mesh() const { return mesh_.get(); }
    // The world-space input the fields describe.
    NavGeometry Geometry() const;

    glm::vec3 center{0.f};
    glm::vec2 size{10.f, 40.f};
    std::vector<NavBox> obstacles;
    NavBuildSettings settings;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<NavMesh> mesh_;
};

}  // namespace engine
