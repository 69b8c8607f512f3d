// Navigation mesh builds: the lane shrunk by the agent radius, obstacle holes, bad input, and the
// surface component that owns the active mesh.
#include "NavTestSupport.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"

namespace {

using engine::NavBox;
using engine::NavBuildSettings;
using engine::NavGeometry;
using engine::NavMesh;
using nav_test::NavTest;

// The floor spans x in [-5, 5] and z in [0, 40] at height 0. The expected edges in the tests below
// follow from these numbers.
NavGeometry Lane() {
    NavGeometry g;
    g.AddFlatRect({0.f, 0.f, 20.f}, {10.f, 40.f});
    return g;
}

// Whether `p` itself lies on the mesh (a nearby query may also return a point on a neighbouring edge).
bool OnMesh(const NavMesh& mesh, glm::vec3 p) {
    glm::vec3 at;
    // The search box is 0.05 to each side but 1 in height, and the comparison drops y, so a small
    // height difference between mesh and floor does not count. A point snapped sideways by 1e-3 or
    // more does. `at` is read only once the query has succeeded.
    return mesh.SamplePosition(p, {0.05f, 1.f, 0.05f}, at) && glm::distance(glm::vec2(at.x, at.z), glm::vec2(p.x, p.z)) < 1e-3f;
}

// Changes the radius alone; the other settings keep their defaults.
NavBuildSettings WithRadius(float r) {
    NavBuildSettings s;
    s.agentRadius = r;
    return s;
}

TEST(NavMeshBuild, WalkableEdgeIsTheLaneShrunkByTheAgentRadius) {
    for (float radius : {0.4f, 0.5f, 1.f}) {
        SCOPED_TRACE(radius);
        auto mesh = NavMesh::Create(Lane(), WithRadius(radius));
        ASSERT_TRUE(mesh);
        glm::vec3 edge, end, inside;
        // The query starts far outside with a box wide enough to reach the lane, so the nearest
        // point comes back on the right edge: x = 4.6, 4.5 and 4 for the three radii.
        ASSERT_TRUE(mesh->SamplePosition({20.f, 3.f, 20.f}, {30.f, 10.f, 30.f}, edge));
        ASSERT_TRUE(mesh->SamplePosition({0.f, 0.f, -10.f}, {30.f, 10.f, 30.f}, end));
        ASSERT_TRUE(mesh->SamplePosition({1.f, 0.f, 7.f}, {0.1f, 1.f, 0.1f}, inside));  // and at the floor's height
        EXPECT_NEAR(edge.x, 5.f - radius, 0.21f);
        EXPECT_NEAR(edge.y, 0.f, 0.21f);
        EXPECT_NEAR(end.z, radius, 0.21f);
        // A point already on the mesh must come back unmoved, hence the much tighter tolerance
        // than at the edges.
        EXPECT_NEAR(glm::distance(inside, glm::vec3(1.f, 0.f, 7.f)), 0.f, 1e-3f);
        glm::vec3 unused;
        // The same x = 20 with a reach of only 1 ends far short of the lane, so the query must
        // fail and not snap to the edge.
        EXPECT_FALSE(mesh->SamplePosition({20.f, 0.f, 20.f}, {1.f, 1.f, 1.f}, unused));
    }
}

TEST(NavMeshBuild, DownwardWoundFloorIsStillWalkable) {
    NavGeometry g = Lane();
    // Swapping the last two indices of both triangles reverses their winding, which turns their
    // normals over.
    std::swap(g.triangles[1], g.triangles[2]);
    std::swap(g.triangles[4], g.triangles[5]);
    auto mesh = NavMesh::Create(g, {});
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->PolyCount(), 0);
}

TEST(NavMeshBuild, ObstacleBoxCutsAHoleWidenedByTheRadius) {
    NavGeometry g = Lane();
    g.obstacles.push_back({{0.f, 0.5f, 20.f}, {4.f, 1.f, 2.f}});
    auto mesh = NavMesh::Create(g, WithRadius(0.5f));
    ASSERT_TRUE(mesh);
    // The box spans x in [-2, 2] and z in [19, 21]; the radius widens the hole by 0.5 all round.
    for (glm::vec3 p : {glm::vec3(0.f, 0.f, 20.f), glm::vec3(2.3f, 0.f, 20.f), glm::vec3(0.f, 0.f, 18.7f),
                        glm::vec3(-2.3f, 0.f, 21.3f)}) {
        // All four lie outside the box or at its centre but within the 0.5 margin. The last is 0.3
        // off the corner on both axes, about 0.42 away, so it is covered even if the hole's
        // corners are rounded.
        EXPECT_FALSE(OnMesh(*mesh, p)) << p.x << ", " << p.z;
    }
    // Each point is 0.2 beyond the widened hole, whose sides are at x = 2.5, z = 18.5 and z =
    // 21.5.
    for (glm::vec3 p : {glm::vec3(2.7f, 0.f, 20.f), glm::vec3(0.f, 0.f, 18.3f), glm::vec3(0.f, 0.f, 21.7f)}) {
        EXPECT_TRUE(OnMesh(*mesh, p)) << p.x << ", " << p.z;
    }
    // A box above the floor does not touch it.
    NavGeometry high = Lane();
    // The underside of this box is at y = 4.5, which leaves the agent room to walk beneath it.
    high.obstacles.push_back({{0.f, 5.f, 20.f}, {4.f, 1.f, 2.f}});
    auto open = NavMesh::Create(high, WithRadius(0.5f));
    ASSERT_TRUE(open);
    EXPECT_TRUE(OnMesh(*open, {0.f, 0.f, 20.f}));
}

TEST(NavMeshBuild, BadInputBuildsNothingAndSaysWhy) {
    struct Case {
        const char* name;
        NavGeometry geometry;
        NavBuildSettings settings;
        const char* message;
    };
    NavGeometry badIndex = Lane();
    // Only the second triangle is damaged; the first is intact, yet the whole build is expected to
    // be refused.
    badIndex.triangles[3] = 9;
    NavGeometry narrow;
    // This input is valid, but a radius of 0.5 takes 1.0 off a width of 0.6, so nothing remains to
    // walk on.
    narrow.AddFlatRect({0.f, 0.f, 0.f}, {0.6f, 0.6f});
    NavBuildSettings zeroCell;
    zeroCell.cellSize = 0.f;
    const Case cases[] = {
        {"empty", NavGeometry{}, {}, "no valid walkable triangles"},
        {"index out of range", badIndex, {}, "no valid walkable triangles"},
        {"zero cell size", Lane(), zeroCell, "must be positive"},
        {"narrower than the agent", narrow, WithRadius(0.5f), "nothing walkable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case matters because the first two expect the same text, and an
        // earlier message must not satisfy a later case.
        engine::LogCapture log;
        EXPECT_FALSE(NavMesh::Create(c.geometry, c.settings));
        EXPECT_TRUE(log.Contains(c.message));
    }
}

TEST_F(NavTest, SurfaceBuildsAtCreationFollowsItsTransformAndOwnsTheActiveMesh) {
    engine::GameObject* go = engine::GameObject::CreateDetached("Lane");
    go->GetTransform()->SetPosition({100.f, 2.f, 0.f});
    auto* first = go->AddComponent<engine::NavMeshSurface>();
    first->size = {10.f, 10.f};
    // Position and size are set before this call because joining the scene triggers the build; the
    // mesh is expected at once, without a frame or a call to Build().
    engine::SceneManager::GetActiveScene()->AddRoot(go);
    ASSERT_TRUE(first->Mesh());
    EXPECT_EQ(NavMesh::Active(), first->Mesh());
    glm::vec3 at;
    EXPECT_TRUE(first->Mesh()->SamplePosition({100.f, 2.f, 0.f}, {0.1f, 1.f, 0.1f}, at));
    // The mesh lies in world space around the object's position, so the origin, 100 units away,
    // finds nothing.
    EXPECT_FALSE(first->Mesh()->SamplePosition({0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, at));

    // The newest enabled surface takes over; disabling it leaves no mesh active, enabling brings it back.
    engine::NavMeshSurface* second = MakeLane();
    EXPECT_EQ(NavMesh::Active(), second->Mesh());
    second->SetEnabled(false);
    // The first surface is still enabled and has its mesh, but it does not step back in when the
    // newer one goes. The same holds after the second is destroyed.
    EXPECT_EQ(NavMesh::Active(), nullptr);
    second->SetEnabled(true);
    EXPECT_EQ(NavMesh::Active(), second->Mesh());
    engine::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(NavMesh::Active(), nullptr);

    // A failed rebuild leaves no mesh.
    first->size = {0.2f, 0.2f};
    engine::LogCapture log;
    EXPECT_FALSE(first->Build());
    // The mesh built when the surface joined the scene must be dropped too, so that nobody walks
    // on one that no longer matches the size.
    EXPECT_EQ(first->Mesh(), nullptr);
    EXPECT_EQ(NavMesh::Active(), nullptr);
}

TEST_F(NavTest, SurfaceAndAgentFieldsBindFromDesignerData) {
    // The surface belongs to no game object here, so binding its fields must work without a
    // transform or a scene.
    engine::NavMeshSurface surface;
    const bool read = engine::ReadJsonText(
        R"({"center": [0, 1, 20], "size": [8, 30], "agentRadius": 0.3, "agentClimb": 0.2,
            "obstacles": [{"center": [1, 1, 10], "size": [2, 2, 2]}]})",
        [&surface](engine::FieldBinder& b) { surface.BindFields(b); });
    ASSERT_TRUE(read);
    EXPECT_EQ(surface.center, glm::vec3(0.f, 1.f, 20.f));
    EXPECT_EQ(surface.size, glm::vec2(8.f, 30.f));
    EXPECT_FLOAT_EQ(surface.settings.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(surface.settings.agentClimb, 0.2f);
    ASSERT_EQ(surface.obstacles.size(), 1u);
    EXPECT_EQ(surface.obstacles[0].size, glm::vec3(2.f));

    ASSERT_TRUE(engine::ComponentRegistry::Has("NavMeshAgent"));
    auto component = engine::ComponentRegistry::Create("NavMeshAgent");
    // `component` keeps ownership and `agent` only borrows, so `component` must outlive the checks
    // below.
    auto* agent = dynamic_cast<engine::NavMeshAgent*>(component.get());
    ASSERT_TRUE(agent);
    ASSERT_TRUE(engine::ReadJsonText(
        R"({"speed": 2.5, "acceleration": 20, "angularSpeed": 360, "stoppingDistance": 1.5, "radius": 0.3, "height": 1.2})",
        [agent](engine::FieldBinder& b) { agent->BindFields(b); }));
    EXPECT_FLOAT_EQ(agent->Speed(), 2.5f);
    EXPECT_FLOAT_EQ(agent->Acceleration(), 20.f);
    EXPECT_FLOAT_EQ(agent->AngularSpeed(), 360.f);
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 1.5f);
    EXPECT_FLOAT_EQ(agent->Radius(), 0.3f);
    EXPECT_FLOAT_EQ(agent->Height(), 1.2f);
}

}  // namespace
