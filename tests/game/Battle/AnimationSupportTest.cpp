// The animation event relay and the lightning line on the headless frame step.
#include "game/Battle/EnemiesFixture.h"

#include "Battle/Animations/AnimationEventsInterceptor.h"
#include "Battle/Animations/AnimatorIK.h"
#include "Battle/Animations/RagdollController.h"
#include "Battle/Turrets/LighteningScript.h"

#include "engine/anim/Animator.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/graphics/Material.h"

namespace Corvane::Animations {
namespace {

using AnimationSupportTest = Enemies::testing::EnemiesTest;

// Subscribers are filed by event name and owner address. The calls string records who ran and in
// which order, so a wrong order shows as well as a missing call.
TEST_F(AnimationSupportTest, EventsReachTheirSubscribersInOrderAndUnknownNamesDoNothing) {
    auto* relay = engine::GameObject::Create("Relay")->AddComponent<AnimationEventsInterceptor>();
    std::string calls;
    int a = 0, b = 0;
    relay->Subscribe("Fire", &a, [&calls] { calls += "a"; });
    relay->Subscribe("Fire", &b, [&calls] { calls += "b"; });
    relay->Subscribe("Fire", &a, [&calls] { calls += "A"; });
    relay->OnAnimationEvent("Fire", "");
    relay->OnAnimationEvent("fire", "");  // names match exactly
    relay->OnAnimationEvent("Step", "");
    EXPECT_EQ(calls, "abA");
    // Owner a subscribed twice, and this removes the later one, "A". The next Fire therefore
    // appends "ab" and not "bA".
    relay->Unsubscribe("Fire", &a);  // the owner's last one
    relay->OnAnimationEvent("Fire", "");
    EXPECT_EQ(calls, "abAab");
    relay->Unsubscribe("Fire", &a);
    relay->Unsubscribe("Fire", &b);
    // The name keeps its entry after the last subscriber has gone, so HasEntry alone does not mean
    // that somebody is listening.
    EXPECT_TRUE(relay->HasEntry("Fire"));
    EXPECT_EQ(relay->SubscriberCount("Fire"), 0u);
    relay->OnAnimationEvent("Fire", "");
    EXPECT_EQ(calls, "abAab");
}

TEST_F(AnimationSupportTest, HandAndHeadGoalsFollowTheirTargetsUntilSwitchedOff) {
    Asset("Animations/Still", R"({"type": "AnimationClip", "length": 1, "loop": true})");
    Asset("Animations/StillController", R"({"type": "AnimatorController", "states": [{"name": "Idle", "clip": "Animations/Still"}]})");
    // The rig names a left-hand and a look-at target but no right-hand one, which leaves the
    // second hand's weights for checking that a missing target sets nothing.
    Asset("Templates/Rig", R"({"type": "Template", "name": "Rig",
        "components": [{"type": "Animator", "controller": "Animations/StillController"},
                       {"type": "AnimatorIK", "leftIK": "@Left:Transform", "lookAtTarget": "@Look:Transform"}],
        "children": [{"name": "Left", "transform": {"position": [-1, 1, 0]}},
                     {"name": "Look", "transform": {"position": [0, 2, 5]}}]})");
    auto* rig = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Rig"));
    auto* animator = rig->GetComponent<engine::Animator>();
    auto* ik = rig->GetComponent<AnimatorIK>();
    Frames(2);
    EXPECT_EQ(ik->AnimatorController(), animator);
    const auto& goals = animator->IKGoals();
    // The rig stands at the origin without rotation, so the children's local positions are also
    // their world positions.
    EXPECT_EQ(goals.handPosition[0], glm::vec3(-1.f, 1.f, 0.f));
    EXPECT_FLOAT_EQ(goals.handPositionWeight[0], 1.f);
    EXPECT_FLOAT_EQ(goals.handRotationWeight[0], 1.f);
    EXPECT_FLOAT_EQ(goals.handPositionWeight[1], 0.f);  // no right-hand goal: untouched
    EXPECT_EQ(goals.lookAtPosition, glm::vec3(0.f, 2.f, 5.f));
    EXPECT_FLOAT_EQ(goals.lookAtWeight, 1.f);
    // Goals are set anew for each animation pass. With the component off nobody sets them, so the
    // weights drop to 0 and the moved target has no effect.
    ik->SetEnabled(false);
    rig->GetTransform()->Find("Look")->SetPosition({3.f, 3.f, 3.f});
    Frames(2);
    EXPECT_FLOAT_EQ(animator->IKGoals().lookAtWeight, 0.f);  // the pass starts empty: no goals at all
    EXPECT_FLOAT_EQ(animator->IKGoals().handPositionWeight[0], 0.f);
}

TEST_F(AnimationSupportTest, RagdollStartsAnimatedAndSwitchesBothWays) {
    Asset("Templates/Doll", R"({"type": "Template", "name": "Doll",
        "components": [{"type": "Animator"}, {"type": "RagdollController", "animationController": "@:Animator"}],
        "children": [{"name": "Arm", "components": [{"type": "Rigidbody"}]},
                     {"name": "Leg", "components": [{"type": "Rigidbody"}]}]})");
    auto* doll = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Doll"));
    auto* ragdoll = doll->GetComponent<RagdollController>();
    auto* animator = doll->GetComponent<engine::Animator>();
    // The template does not list the bodies; the controller collects them from the children.
    ASSERT_EQ(ragdoll->Rigidbodies().size(), 2u);
    // A kinematic body ignores forces and follows its transform, so the animator can pose the
    // limbs. Activate must turn the animator off as well as freeing the bodies, or both would
    // drive the same limbs.
    for (const auto& body : ragdoll->Rigidbodies()) EXPECT_TRUE(body->IsKinematic());
    ragdoll->Activate();
    EXPECT_FALSE(animator->Enabled());
    for (const auto& body : ragdoll->Rigidbodies()) EXPECT_FALSE(body->IsKinematic());
    ragdoll->Restore();
    EXPECT_TRUE(animator->Enabled());
    for (const auto& body : ragdoll->Rigidbodies()) EXPECT_TRUE(body->IsKinematic());
}

// Sets up a bolt at the origin's height 0.5 with targets at z = 4 and z = 8, giving two segments
// of equal length. The test keeps the material to read back the texture frame that the script
// writes to it.
class LightningTest : public AnimationSupportTest {
protected:
    void SetUp() override {
        AnimationSupportTest::SetUp();
        Asset("Materials/Bolt", R"({"type": "Material"})");
        mat = engine::Resources::Load<engine::Material>("Materials/Bolt");
        auto* go = engine::GameObject::Create("Bolt");
        go->GetTransform()->SetPosition({0.f, 0.5f, 0.f});
        bolt = go->AddComponent<LighteningScript>();
        bolt->mat = mat;
        for (float z : {4.f, 8.f}) {
            auto* t = engine::GameObject::Create("Target")->GetTransform();
            t->SetPosition({0.f, 0.2f, z});
            bolt->targets.emplace_back(t);
        }
    }
    std::shared_ptr<engine::Material> mat;
    LighteningScript* bolt = nullptr;
};

TEST_F(LightningTest, LineRunsThroughTheTargetsWithRaisedInnerPoints) {
    Frames(1);
    auto* line = bolt->Line();
    ASSERT_NE(line, nullptr);
    const auto& p = line->Positions();
    // Two segments of five steps plus the starting point make 11 points; the end of the first
    // segment, p[5], is also the start of the second.
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p[0], glm::vec3(0.f, 0.5f, 0.f));
    EXPECT_EQ(p[5], glm::vec3(0.f, 0.2f, 4.f));  // endpoints keep their heights
    EXPECT_EQ(p[10], glm::vec3(0.f, 0.2f, 8.f));
    // Indices 0, 5 and 10 are left out because they are the endpoints, which are neither raised
    // nor jittered.
    for (size_t i : {1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        EXPECT_GE(p[i].y, 1.f);
        // The inner points are evenly spaced along z: p[2] lies at 4 * 2 / 5 = 1.6 and p[7] at 4 +
        // 4 * 2 / 5 = 5.6.
        EXPECT_EQ(p[i].z, i < 5 ? 4.f * i / 5.f : 4.f + 4.f * (i - 5) / 5.f);  // no z jitter by default
        EXPECT_LE(std::abs(p[i].x), 0.3f);
    }
    EXPECT_FLOAT_EQ(line->StartWidth(), 1.f);
    // Frame 1 of a 2 x 8 sheet; one frame fills the line.
    EXPECT_EQ(mat->textureScale, glm::vec2(0.5f, 0.125f));
    // Frames run along a row first: frame 1 is column 1 of row 0, offset (0.5, 0), and frame 3 is
    // column 1 of row 1, offset (0.5, 0.125).
    EXPECT_EQ(mat->textureOffset, glm::vec2(0.5f, 0.f));
    EXPECT_EQ(bolt->Offsets().at(3), glm::vec2(0.5f, 0.125f));
    // The line draws that frame of the sheet, over the other lines.
    EXPECT_EQ(line->SharedMaterial(), mat);
    EXPECT_EQ(line->SortingLayerName(), "Foreground");
    EXPECT_EQ(line->SortingOrder(), 500);
    engine::CameraPass pass;
    line->AppendTo(pass);
    ASSERT_EQ(pass.lines.size(), 1u);
    EXPECT_EQ(pass.lines[0].uvScale, glm::vec2(0.5f, 0.125f));
    EXPECT_EQ(pass.lines[0].uvOffset, glm::vec2(0.5f, 0.f));
    EXPECT_TRUE(engine::DrawsOverBillboards(pass.lines[0]));

    // The test leaves the entry in the targets list, so the script itself has to skip a target
    // that has been destroyed.
    engine::Destroy(bolt->targets[0]->GetGameObject());
    Frames(6);  // the next step comes 0.1 s later
    // One segment is left: five steps plus the start make 6 points, running from the bolt straight
    // to z = 8, with the first inner point at 8 / 5 = 1.6.
    ASSERT_EQ(line->Positions().size(), 6u);
    EXPECT_EQ(line->Positions()[5], glm::vec3(0.f, 0.2f, 8.f));
    EXPECT_EQ(line->Positions()[1].z, 8.f / 5.f);  // the segment starts from the own position again
}

TEST_F(LightningTest, FramesKeepCountingAcrossADisableAndNoTargetsDrawNothing) {
    Frames(13);  // steps at 0, 0.1 and 0.2 s: frames 1, 2, 3
    EXPECT_EQ(bolt->Index(), 3);
    bolt->SetEnabled(false);
    EXPECT_FALSE(bolt->Line()->Enabled());
    Frames(30);
    // The frames that pass while the script is disabled advance nothing.
    EXPECT_EQ(bolt->Index(), 3);
    bolt->targets.clear();
    bolt->SetEnabled(true);
    EXPECT_TRUE(bolt->Line()->Enabled());
    Frames(1);
    // Enabling steps on the next frame and goes on from 3 to 4; the count does not start over.
    EXPECT_EQ(bolt->Index(), 4);
    EXPECT_EQ(bolt->Line()->PositionCount(), 0u);
    // The index still advances without targets, but the material is not touched, so index and
    // texture offset may disagree until a target returns.
    EXPECT_EQ(mat->textureOffset, glm::vec2(0.5f, 0.125f));  // frame 3's, left as it was
}

}  // namespace
}  // namespace Corvane::Animations
