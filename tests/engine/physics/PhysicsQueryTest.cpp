// Ray, sphere-cast and overlap queries against the collision world, with the colliders' layers,
// shapes, placement, enabled state and destruction.
#include "PhysicsTestSupport.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/physics/Physics.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using engine::Collider;
using engine::Physics;
using engine::RaycastHit;
namespace Layers = engine::Layers;

// Absolute tolerance, in world units for distances and points and as the length of the difference
// for normals.
constexpr float kTol = 1e-3f;
constexpr glm::vec3 kForward{0.f, 0.f, 1.f};

// Adds two helpers for comparing query results. Colliders are built by the inherited one-line
// builders, and queries run straight away, mostly without a frame in between.
class PhysicsQuery : public physics_test::PhysicsTest {
protected:
    // A set drops order and repeats, so the comparison says which layers were hit and nothing
    // about distance or count.
    static std::set<int> LayersHit(const std::vector<RaycastHit>& hits) {
        std::set<int> layers;
        for (const auto& h : hits) layers.insert(h.collider->GetGameObject()->Layer());
        return layers;
    }
    static bool Contains(const std::vector<Collider*>& found, const Collider* c) {
        return std::find(found.begin(), found.end(), c) != found.end();
    }
};

TEST_F(PhysicsQuery, LayerMaskKeepsExactlyTheLayersItHolds) {
    // One sphere per layer along the ray, the sign bit's layer 31 among them.
    const int layers[] = {Layers::Default, Layers::IgnoreRaycast, 3, 8, 31};
    float z = 5.f;
    // z grows inside the argument, so the spheres stand at 10, 15, 20, 25 and 30 in the order of
    // the array. The layers ascend in that order, and the nearest hit is therefore the one with
    // the smallest layer number; the check on the single ray below relies on this.
    for (int layer : layers) Sphere({0.f, 0.f, z += 5.f}, 1.f, layer);

    struct Case {
        int mask;
        std::set<int> expected;
    } cases[] = {
        {Layers::MaskOf(8), {8}},
        {Layers::MaskOf(3) | Layers::MaskOf(31), {3, 31}},
        {Layers::kDefaultRaycastLayers, {0, 3, 8, 31}},
        {Layers::kAllLayers, {0, 2, 3, 8, 31}},
        {Layers::MaskOf(9), {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayersHit(Physics::RaycastAll({0, 0, 0}, kForward, 100.f, c.mask)), c.expected) << "mask " << c.mask;
        RaycastHit hit;
        const bool any = Physics::Raycast({0, 0, 0}, kForward, 100.f, c.mask, hit);
        // The single ray and the full list must agree on whether anything is there; an empty
        // expected set means that neither finds a hit.
        EXPECT_EQ(any, !c.expected.empty()) << "mask " << c.mask;
        // The set is sorted, so its first element is the lowest expected layer, which is also the
        // nearest sphere. Layers 3 and 31, for example, stand at 20 and 30, and the ray has to
        // report 3.
        if (any) EXPECT_EQ(hit.collider->GetGameObject()->Layer(), *c.expected.begin()) << "mask " << c.mask;
    }
    // The layer is read at query time.
    Collider* first = Physics::RaycastAll({0, 0, 0}, kForward, 100.f, Layers::kAllLayers).front().collider.Get();
    // Takes the nearest sphere, on layer 0 at z = 10, out of the default mask without moving it.
    // The one at 15 was already left out, so the next ray passes both and reaches layer 3 at z =
    // 20.
    first->GetGameObject()->SetLayer(Layers::IgnoreRaycast);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.collider->GetGameObject()->Layer(), 3);
}

TEST_F(PhysicsQuery, RayMeetsEachShapeAtItsSurfaceWithTheOutwardNormal) {
    // The direction of a case has unit length, so origin + direction * distance is the expected
    // point. A normal of zero means that its direction is not checked, just its length.
    struct Case {
        const char* name;
        // A function and not a ready collider, because the world is reset before each case and the
        // shape has to be made after that.
        std::function<Collider*()> make;
        glm::vec3 origin, direction;
        float distance;
        glm::vec3 normal;
    };
    // A capsule's height includes its caps: height 3 reaches 1.5 from the centre, so the end-on
    // hits come at 10 - 1.5 = 8.5. With radius 0.5 its straight part ends at 1.0, which is why the
    // side ray at y = 1 still meets the full radius at 9.5. Height 0.5 with radius 1 leaves no
    // straight part, and the hit is that of a sphere of radius 1, at 9.
    const Case cases[] = {
        {"sphere", [] { return Sphere({0, 0, 10}, 1.f); }, {0, 0, 0}, kForward, 9.f, {0, 0, -1}},
        {"sphere scaled by its largest axis",
         [] {
             // The axes are 1, 2 and 0.5, and the largest one scales the radius: 1 * 2 = 2, so the
             // surface is at 10 - 2 = 8 even though the ray runs along the axis scaled by 0.5.
             auto* s = Sphere({0, 0, 10}, 1.f);
             s->GetTransform()->SetLocalScale({1.f, 2.f, 0.5f});
             return s;
         },
         {0, 0, 0}, kForward, 8.f, {0, 0, -1}},
        {"sphere with an offset centre",
         [] {
             // The centre is an offset from the object: 10 - 2 = 8, less the radius 1, gives 7.
             auto* s = Sphere({0, 0, 10}, 1.f);
             s->SetCenter({0, 0, -2});
             return s;
         },
         {0, 0, 0}, kForward, 7.f, {0, 0, -1}},
        {"box from the side", [] { return Box({0, 0, 10}, {2, 4, 3}); }, {-10, 0, 10}, {1, 0, 0}, 9.f, {-1, 0, 0}},
        {"box from below", [] { return Box({0, 0, 10}, {2, 4, 3}); }, {0, -10, 10}, {0, 1, 0}, 8.f, {0, -1, 0}},
        {"box turned 45 degrees meets its edge",
         [] {
             // Turned by 45 degrees, the box points an edge at the ray, half a diagonal from the
             // centre: sqrt(1 + 1) = 1.414. Two faces meet there and either normal would do, hence
             // the zero.
             auto* b = Box({0, 0, 10}, {2, 2, 2});
             b->GetTransform()->SetEulerAngles({0, 45, 0});
             return b;
         },
         {0, 0.5f, 0}, kForward, 10.f - std::sqrt(2.f), {0, 0, 0}},
        {"box stretched by its scale",
         [] {
             // The scale stretches the size to 4 along z, so the near face is at 10 - 2 = 8.
             auto* b = Box({0, 0, 10}, {1, 1, 1});
             b->GetTransform()->SetLocalScale({1, 1, 4});
             return b;
         },
         {0, 0, 0}, kForward, 8.f, {0, 0, -1}},
        {"capsule along y, from above", [] { return Capsule({0, 0, 10}, 0.5f, 3.f, 1); }, {0, 10, 10}, {0, -1, 0}, 8.5f, {0, 1, 0}},
        {"capsule along y, from the side", [] { return Capsule({0, 0, 10}, 0.5f, 3.f, 1); }, {0, 1.f, 0}, kForward, 9.5f, {0, 0, -1}},
        {"capsule along z, end on", [] { return Capsule({0, 0, 10}, 0.5f, 3.f, 2); }, {0, 0, 0}, kForward, 8.5f, {0, 0, -1}},
        {"capsule along x, end on", [] { return Capsule({0, 0, 10}, 0.5f, 3.f, 0); }, {-10, 0, 10}, {1, 0, 0}, 8.5f, {-1, 0, 0}},
        {"capsule shorter than its caps is a sphere", [] { return Capsule({0, 0, 10}, 1.f, 0.5f, 2); }, {0, 0, 0}, kForward, 9.f, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        // Removes the previous case's shape, which would otherwise stand in the way of this one's
        // ray.
        engine::FrameLoop::ResetWorld();
        Collider* target = c.make();
        RaycastHit hit;
        // The direction is passed at twice its length on purpose: the hit distance has to stay in
        // world units and not in multiples of the direction.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction * 2.f, 50.f, Layers::kAllLayers, hit)) << c.name;
        EXPECT_EQ(hit.collider.Get(), target) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, kTol) << c.name;
        const glm::vec3 expectedPoint = c.origin + c.direction * c.distance;
        EXPECT_NEAR(glm::length(hit.point - expectedPoint), 0.f, kTol) << c.name;
        if (c.normal != glm::vec3(0.f)) EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.f, kTol) << c.name;
        EXPECT_NEAR(glm::length(hit.normal), 1.f, kTol) << c.name;
        // Stopping short of the surface finds nothing.
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.distance - 0.01f, Layers::kAllLayers, hit)) << c.name;
    }
}

TEST_F(PhysicsQuery, RaycastAllListsEveryColliderNearestFirst) {
    // Made out of order along the ray; one beside the ray is left out.
    Collider* far = Sphere({0, 0, 30}, 1.f);
    Collider* near = Box({0, 0, 5}, {1, 1, 1});
    Collider* middle = Capsule({0, 0, 15}, 0.5f, 2.f, 1);
    // Its nearest side is 4 away from the ray, so it must not count among the three hits.
    Sphere({5, 0, 20}, 1.f);
    const auto hits = Physics::RaycastAll({0, 0, 0}, kForward, 100.f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.Get(), near);
    EXPECT_EQ(hits[1].collider.Get(), middle);
    EXPECT_EQ(hits[2].collider.Get(), far);
    // Distances run to the surfaces: 5 - 0.5 for the box, 15 - 0.5 for the capsule's side and 30 -
    // 1 for the sphere.
    EXPECT_NEAR(hits[0].distance, 4.5f, kTol);
    EXPECT_NEAR(hits[1].distance, 14.5f, kTol);
    EXPECT_NEAR(hits[2].distance, 29.f, kTol);
    // The length cuts the list, and a ray from inside a collider passes that one over.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 20.f).size(), 2u);
    // Starts at the centre of the box, which is passed over, leaving the capsule and the far
    // sphere. The ray from z = 30 below starts inside the last collider, so nothing is left for
    // it.
    const auto fromInside = Physics::RaycastAll({0, 0, 5}, kForward, 100.f);
    ASSERT_EQ(fromInside.size(), 2u);
    EXPECT_EQ(fromInside[0].collider.Get(), middle);
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 30}, kForward, 100.f).empty());
}

TEST_F(PhysicsQuery, SphereCastHitsWhatAThinRayMisses) {
    // A small target just beside the path: the ray passes it, a sphere of 0.1 clips it.
    Collider* target = Sphere({0.25f, 0, 5}, 0.2f);
    RaycastHit hit;
    // The target's edge is at x = 0.05, just off the ray. A swept radius of 0.1 adds up to 0.3
    // with the target's 0.2, more than the 0.25 between the path and the centre.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, 10.f, Layers::kAllLayers, hit));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.1f, kForward, 10.f, Layers::kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.collider.Get(), target);
    // The centres are 0.3 apart at contact: 0.25 across, so sqrt(0.3^2 - 0.25^2) along.
    const float along = std::sqrt(0.09f - 0.0625f);
    // The distance is how far the caster's centre travels, 5 - 0.166 = 4.834, not how far away the
    // contact point is. This is why the sweep of 4.7 further down finds nothing.
    EXPECT_NEAR(hit.distance, 5.f - along, kTol);
    const glm::vec3 centreAtContact{0, 0, 5.f - along};
    // The normal points from the target back to the caster, while the hit point lies on the
    // target's own surface, 0.2 from its centre along that normal.
    const glm::vec3 towardCaster = glm::normalize(centreAtContact - glm::vec3(0.25f, 0, 5));
    // A sweep closes in by steps: its contact is a little less exact than a ray's.
    EXPECT_NEAR(glm::length(hit.normal - towardCaster), 0.f, 5e-3f);
    EXPECT_NEAR(glm::length(hit.point - (glm::vec3(0.25f, 0, 5) + towardCaster * 0.2f)), 0.f, 5e-3f);

    // Too short, off the mask, or a sphere too thin to reach it: no hit.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.1f, kForward, 4.7f, Layers::kAllLayers, hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.1f, kForward, 10.f, Layers::MaskOf(3), hit));
    // 0.04 + 0.2 = 0.24 falls short of the 0.25 between the path and the target's centre.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.04f, kForward, 10.f, Layers::kAllLayers, hit));
    target->GetGameObject()->SetLayer(Layers::IgnoreRaycast);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.1f, kForward, 10.f, Layers::kDefaultRaycastLayers, hit));
}

TEST_F(PhysicsQuery, OverlapSphereFindsTrueOverlapsOnlyNotBoundingBoxes) {
    Collider* box = Box({0, 0, 0}, {2, 2, 2});
    Collider* ball = Sphere({10, 0, 0}, 1.f);
    Collider* capsule = Capsule({20, 0, 0}, 0.5f, 4.f, 1);
    // Each shape is probed with a radius just too small and with one that reaches. The ball's
    // surface is 1.414 - 1 = 0.414 from the probe, between 0.4 and 0.45. The capsule's cap is
    // centred at y = 1.5, so the probe is (0.45, 0.45) from it, 0.636 long, which leaves a gap of
    // 0.136 against a radius of 0.1.
    struct Case {
        glm::vec3 centre;
        float radius;
        const Collider* expected;  // none: nothing found
    } cases[] = {
        // Off a box corner: inside the box's bounds and the probe's, but 0.866 from the corner.
        {{1.5f, 1.5f, 1.5f}, 0.8f, nullptr},
        {{1.5f, 1.5f, 1.5f}, 0.9f, box},
        {{0.f, 0.f, 0.f}, 0.1f, box},  // wholly inside
        // Diagonal of the sphere's bounds: 1.414 from its centre.
        {{11.f, 1.f, 0.f}, 0.4f, nullptr},
        {{11.f, 1.f, 0.f}, 0.45f, ball},
        // Beside a capsule's cap: within its bounds box, outside the rounded end.
        {{20.45f, 2.f - 0.05f, 0.f}, 0.1f, nullptr},
        {{20.6f, 0.f, 0.f}, 0.2f, capsule},
    };
    for (const auto& c : cases) {
        const auto found = Physics::OverlapSphere(c.centre, c.radius, Layers::kAllLayers);
        if (c.expected) {
            // The results hold non-const pointers, so the cast just makes the types match; nothing
            // is changed through it. Comparing whole vectors also checks that nothing else was
            // found.
            EXPECT_EQ(found, std::vector<Collider*>{const_cast<Collider*>(c.expected)})
                << c.centre.x << "," << c.centre.y << " r " << c.radius;
        } else {
            EXPECT_TRUE(found.empty()) << c.centre.x << "," << c.centre.y << " r " << c.radius;
        }
    }
    // From x = 10 the box's face is 9 away and the capsule's side 9.5, so 10.5 reaches both as
    // well as the ball around the probe's centre.
    const auto all = Physics::OverlapSphere({10, 0, 0}, 10.5f);
    EXPECT_EQ(all.size(), 3u);
    // Without a mask the overlap query skips this layer, as the rays do; naming all layers brings
    // the ball back.
    ball->GetGameObject()->SetLayer(Layers::IgnoreRaycast);
    EXPECT_FALSE(Contains(Physics::OverlapSphere({10, 0, 0}, 10.5f), ball));
    EXPECT_TRUE(Contains(Physics::OverlapSphere({10, 0, 0}, 10.5f, Layers::kAllLayers), ball));
}

TEST_F(PhysicsQuery, TriggersAreHitUnlessTheQueryLeavesThemOut) {
    Collider* trigger = Sphere({0, 0, 5}, 1.f);
    trigger->SetIsTrigger(true);
    Collider* solid = Sphere({0, 0, 10}, 1.f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 50.f, Layers::kAllLayers, hit));
    EXPECT_EQ(hit.collider.Get(), trigger);
    // The last argument decides whether triggers count. Left out, as in the call above, they do;
    // with false the ray goes through the nearer trigger to the solid sphere behind it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 50.f, Layers::kAllLayers, hit, false));
    EXPECT_EQ(hit.collider.Get(), solid);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 50.f, Layers::kAllLayers, false).size(), 1u);
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.1f, kForward, 50.f, Layers::kAllLayers, hit, false));
    EXPECT_EQ(hit.collider.Get(), solid);
    // The probe lies wholly inside the trigger and the solid sphere begins at z = 9, so an empty
    // result can come just from leaving the trigger out.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 0.5f, Layers::kAllLayers, false).empty());
}

TEST_F(PhysicsQuery, QueriesSeeTheCurrentPlacementAndEnabledState) {
    Collider* target = Sphere({0, 0, 10}, 1.f);
    RaycastHit hit;
    // Moved after creation, with no frame in between.
    target->GetTransform()->SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 19.f, kTol);
    // Moved through its parent.
    engine::GameObject* parent = At("Parent", {0, 0, 0});
    // The parent is still at the origin here, so attaching does not move the sphere. Moving the
    // parent to -5 then takes it from 20 to 15, and from z = -20 its near side is 15 - 1 + 20 = 34
    // away.
    target->GetTransform()->SetParent(parent->GetTransform());
    parent->GetTransform()->SetPosition({0, 0, -5});
    ASSERT_TRUE(Physics::Raycast({0, 0, -20}, kForward, hit));
    EXPECT_NEAR(hit.distance, 34.f, kTol);
    // Detached and placed again, so the checks below do not depend on where the parent left it.
    target->GetTransform()->SetParent(nullptr);
    target->GetTransform()->SetPosition({0, 0, 10});

    // A disabled collider and an inactive object are tried in turn: either is enough to hide the
    // shape from queries, and undoing it brings the shape back without a frame.
    target->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 2.f).empty());
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.1f, kForward, 50.f, Layers::kAllLayers, hit));
    target->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    target->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, kForward).empty());
    target->GetGameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
}

// The world syncs only what moved: moves of far ancestors, of a new parent after a reparent (and not
// of the old one), and shape changes without any move all reach the next query.
TEST_F(PhysicsQuery, QueriesFollowAncestorsReparentingAndShapeChanges) {
    engine::GameObject* grand = At("Grand", {0, 0, 0});
    engine::GameObject* parent = At("Parent", {0, 0, 0});
    parent->GetTransform()->SetParent(grand->GetTransform());
    engine::SphereCollider* target = Sphere({0, 0, 10}, 1.f);
    target->GetTransform()->SetParent(parent->GetTransform());
    RaycastHit hit;
    // Two levels up: the sphere goes from 10 to 15 without its own transform being touched, and
    // its near side is at 14.
    grand->GetTransform()->SetPosition({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 14.f, kTol);

    engine::GameObject* other = At("Other", {0, 0, 0});
    // Reparenting keeps the world position. The sphere was at 15 through its grandparent and stays
    // there under a parent at the origin, so the distance remains 14; keeping the local position
    // would give 9.
    target->GetTransform()->SetParent(other->GetTransform());
    grand->GetTransform()->SetPosition({0, 0, 50});  // the old family moves away without it
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 14.f, kTol);
    // Now at 17, near side at 16, which shows that the new parent is the one being followed.
    other->GetTransform()->SetPosition({0, 0, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 16.f, kTol);

    // No transform changes here, so the new radius alone has to reach the next query: 17 - 3 = 14.
    target->SetRadius(3.f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 14.f, kTol);
}

// Every collider of a moving object follows it while colliders come and go on that object, also
// between a move and the query that syncs it.
TEST_F(PhysicsQuery, EachColliderOfAMovedObjectFollowsItAsCollidersComeAndGo) {
    engine::SphereCollider* sphere = Sphere({0, 0, 10}, 1.f);
    engine::GameObject* go = sphere->GetGameObject();
    engine::Transform* t = go->GetTransform();
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    // Returns sorted distances, so the expectations can be written in ascending order whatever
    // order the colliders were added in.
    auto distances = [] {
        std::vector<float> d;
        for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, kForward)) d.push_back(h.distance);
        std::sort(d.begin(), d.end());
        return d;
    };
    auto near = [](const std::vector<float>& got, const std::vector<float>& want) {
        // Comparing the sizes first keeps the indexing below in range and makes a missing or extra
        // collider a failure.
        if (got.size() != want.size()) return false;
        for (size_t i = 0; i < got.size(); ++i)
            if (std::fabs(got[i] - want[i]) > kTol) return false;
        return true;
    };
    t->SetPosition({0, 0, 20});
    // One move carries both colliders: the sphere's near side is at 20 - 1 and the box's at 20 -
    // 0.5.
    EXPECT_TRUE(near(distances(), {19.f, 19.5f}));

    t->SetPosition({0, 0, 30});  // queued, then the sphere goes before any query
    // Removing one collider with the move still pending must not lose the move for the other: the
    // box alone is found, at 30 - 0.5.
    engine::DestroyImmediate(sphere);
    EXPECT_TRUE(near(distances(), {29.5f}));

    box->SetEnabled(false);
    // Moved while the box is disabled. Once enabled again it has to appear at the new place, 40 -
    // 0.5, and not where it was switched off; the next move checks that it still follows.
    t->SetPosition({0, 0, 40});
    box->SetEnabled(true);
    EXPECT_TRUE(near(distances(), {39.5f}));
    t->SetPosition({0, 0, 45});
    EXPECT_TRUE(near(distances(), {44.5f}));

    // Created, resized and moved before any query, so all three changes have to arrive together:
    // 60 - 2 = 58 for the new sphere, next to the box at 59.5.
    auto* added = go->AddComponent<engine::SphereCollider>();
    added->SetRadius(2.f);
    t->SetPosition({0, 0, 60});
    EXPECT_TRUE(near(distances(), {58.f, 59.5f}));

    t->SetPosition({0, 0, 70});  // queued when the whole object goes
    engine::DestroyImmediate(go);
    EXPECT_TRUE(distances().empty());
}

TEST_F(PhysicsQuery, DestroyedCollidersAreNeverReturned) {
    Collider* deferred = Sphere({0, 0, 10}, 1.f);
    Collider* immediate = Box({0, 0, 5}, {1, 1, 1});
    Collider* componentOnly = Sphere({0, 0, 15}, 1.f);
    RaycastHit held;
    // The box at z = 5 is the nearest of the three, so this hit refers to the collider destroyed
    // next.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, held));
    ASSERT_EQ(held.collider.Get(), immediate);

    engine::DestroyImmediate(immediate->GetGameObject());
    EXPECT_FALSE(held.collider);  // a hit kept from before reads as none
    // Just the component goes; its object stays in the scene and must no longer be found through
    // it.
    engine::DestroyImmediate(componentOnly);
    // This destruction is not immediate, so the frame below has to run before the queries may
    // expect the sphere to be gone.
    engine::Destroy(deferred->GetGameObject());
    Frames(1);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, kForward).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 20.f).empty());
    // The world reset leaves nothing behind either.
    Sphere({0, 0, 10}, 1.f);
    engine::FrameLoop::ResetWorld();
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 20.f, Layers::kAllLayers).empty());
}

TEST_F(PhysicsQuery, UnusableInputWarnsAndFindsNothing) {
    Sphere({0, 0, 10}, 1.f);
    RaycastHit hit;
    // The capture is in place before the first call, so that the count below covers all six bad
    // queries, one line for each.
    engine::LogCapture capture;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, -1.f, Layers::kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, kForward, hit));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 0}).empty());
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, -0.1f, kForward, 50.f, Layers::kAllLayers, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, NAN).empty());
    EXPECT_EQ(capture.Lines().size(), 6u);
    // An unnormalised direction and an infinite length are fine.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit));
    // The direction is three times unit length, yet the distance is 9 and not 3.
    EXPECT_NEAR(hit.distance, 9.f, kTol);
}

TEST_F(PhysicsQuery, DesignerFieldsShapeTheRegisteredColliders) {
    struct Case {
        const char* type;
        const char* fields;
        // The sphere's centre is at 9, less its radius 2; the box reaches 3 toward the origin; the
        // capsule along z reaches 2.
        float distance;  // of a ray from the origin along +z, the object at z = 10
    } cases[] = {
        {"SphereCollider", R"({"radius": 2, "center": [0, 0, -1]})", 7.f},
        {"BoxCollider", R"({"size": [1, 1, 6]})", 7.f},
        {"CapsuleCollider", R"({"radius": 0.5, "height": 4, "direction": 2})", 8.f},
        // A direction that names no axis is reported and falls back to y: only the radius faces the ray.
        {"CapsuleCollider", R"({"radius": 0.5, "height": 4, "direction": 7})", 9.5f},
    };
    for (const auto& c : cases) {
        engine::FrameLoop::ResetWorld();
        // Made by type name and filled from JSON while still on no object; the values are
        // therefore in place when it joins one and ownership passes to that object.
        auto component = engine::ComponentRegistry::Create(c.type);
        ASSERT_TRUE(component) << c.type;
        engine::LogCapture capture;
        engine::FromJson(c.fields, *component);
        At("Loaded", {0, 0, 10})->AddComponent(std::move(component));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit)) << c.fields;
        EXPECT_NEAR(hit.distance, c.distance, kTol) << c.fields;
        // 9.5 belongs to the case with direction 7 alone, so it doubles as the mark for it: a
        // message that mentions the direction must appear there and in none of the others.
        EXPECT_EQ(capture.Contains("direction"), c.distance == 9.5f) << c.fields;
    }
    EXPECT_TRUE(engine::ComponentRegistry::Has("Rigidbody"));
}

}  // namespace
