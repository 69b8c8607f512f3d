/*
 * Checks how transforms behave when the hierarchy changes: which placement survives reparenting,
 * how siblings are ordered and how inactive parents affect their children. Each test builds its
 * own small tree through GameObject::Create and reads results straight after each call, without
 * running a frame, so these changes have to take effect at once.
 */
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/epsilon.hpp>

namespace engine::testing {
namespace {

using TransformTest = EngineTest;

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    auto* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    auto* a = GameObject::Create("A")->GetTransform();
    a->SetPosition({10, 0, 5});
    a->SetParent(parent, true);
    ExpectNear(a->Position(), {10, 0, 5});
    // The world offset from the parent is (0, 0, 5). Undoing the +90 turn gives (-5, 0, 0), and
    // dividing by the parent's scale of 2 gives -2.5.
    ExpectNear(a->LocalPosition(), {-2.5f, 0, 0});
    ExpectNear(a->LocalScale(), {0.5f, 0.5f, 0.5f});

    auto* b = GameObject::Create("B")->GetTransform();
    b->SetLocalPosition({1, 0, 0});
    b->SetParent(parent, false);
    ExpectNear(b->LocalPosition(), {1, 0, 0});
    ExpectNear(b->Position(), {10, 0, -2});  // rotated +90 about y: local +x points to world -z
    ExpectNear(b->Forward(), {1, 0, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTripAndSiblingOrder) {
    auto* t = GameObject::Create("T")->GetTransform();
    t->SetLocalEulerAngles({30, 45, 60});
    ExpectNear(t->LocalEulerAngles(), {30, 45, 60});

    auto* root = GameObject::Create("Root")->GetTransform();
    auto* x = GameObject::Create("X", root)->GetTransform();
    auto* y = GameObject::Create("Y", root)->GetTransform();
    auto* z = GameObject::Create("Z", root)->GetTransform();
    // The children are now Z, X, Y, so X moves from index 0 to 1. Sending X last then gives Z, Y,
    // X.
    z->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), z);
    EXPECT_EQ(x->SiblingIndex(), 1);
    x->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), x);
    EXPECT_EQ(y->SiblingIndex(), 1);
    EXPECT_EQ(root->Find("Y"), y);
    EXPECT_EQ(root->Find("Nope"), nullptr);
    // X is a child of Root, so accepting this would make Root its own ancestor.
    root->SetParent(x, true);  // a cycle is refused
    EXPECT_EQ(root->Parent(), nullptr);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivates) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* go = GameObject::Create("Go");
    EXPECT_TRUE(go->ActiveInHierarchy());
    go->GetTransform()->SetParent(off->GetTransform());
    EXPECT_FALSE(go->ActiveInHierarchy());
    // Only the effective state follows the parent. The object's own flag stays set, which is why
    // activating the parent brings it back.
    EXPECT_TRUE(go->ActiveSelf());
    off->SetActive(true);
    EXPECT_TRUE(go->ActiveInHierarchy());
}

}  // namespace
}  // namespace engine::testing
