/*
 * Drives an Animator on a screen instantiated from a content template and checks its states, clip
 * sampling, events, transitions, IK pass and place after the tweens. The fixture collects
 * animation events and state ends in one list, so tests can compare their relative order. Tests
 * step either through Frames, which runs engine frames, or through Animator::Update, which moves
 * this animator alone by the given seconds. Update(0.f) applies pending plays and transitions
 * without moving time. Many expected numbers rest on the keys of the template's clips.
 */
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// An eighth of a second is exact in binary, so four steps add up to exactly 0.5 s, the length of
// the Show clip.
constexpr float kStep = 0.125f;

// Writes every animation event and state end it sees as "name:argument" / "end:state".
class EventLog : public Component, public AnimationEventReceiver {
    ENGINE_TYPE_NAME(EventLog)
public:
    std::vector<std::string> lines;
    bool destroyOnEvent = false;
    void OnAnimationEvent(std::string_view name, std::string_view argument) override {
        // Recorded before the destroy below, which takes this component down with its object; no
        // member may be touched after that.
        lines.push_back(std::string(name) + ":" + std::string(argument));
        if (destroyOnEvent) DestroyImmediate(GetGameObject());
    }
};

class IKRecorder : public Component, public AnimatorIKReceiver {
    ENGINE_TYPE_NAME(IKRecorder)
public:
    int passes = 0;
    void OnAnimatorIK(AnimatorIKGoals& goals, int) override {
        ++passes;
        goals.SetLookAtWeight(1.f);
        goals.SetLookAtPosition({0.f, 2.f, 0.f});
    }
};

class AnimatorTest : public testing::EngineTest {
protected:
    // The types are registered before the template loads, because its components are created from
    // them. The EventLog is fetched, not added, so the template has to carry one.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAnimTypes();
        ComponentRegistry::Register<EventLog>();
        screen = Instantiate(Resources::Load<Template>("Anim/Screen"));
        ASSERT_NE(screen, nullptr);
        animator = screen->GetComponent<Animator>();
        log = screen->GetComponent<EventLog>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Controller(), nullptr);
        animator->StateEnded().Add(log, [this](std::string_view s) { log->lines.push_back("end:" + std::string(s)); });
        panel = screen->GetTransform()->Find("Panel");
        badge = screen->GetTransform()->Find("Panel/Badge")->GetGameObject();
    }
    GameObject* screen = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
    Transform* panel = nullptr;
    GameObject* badge = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(AnimatorTest, ShowAndHideDriveTheTreeAndRaiseTheirEndsAtTimeScaleZero) {
    Time::SetTimeScale(0.f);
    // Moved away from the clip's first key, so the zero below must come from the animator's write.
    panel->SetLocalScale(glm::vec3(5.f));
    animator->Play("Show");
    animator->Update(0.f);
    EXPECT_EQ(panel->LocalScale(), glm::vec3(0.f)) << "the first frame applies at once";
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_EQ(log->lines, Lines{"OnShowStarted:"});
    EXPECT_EQ(animator->GetCurrentStateName(), "Show");

    // One step is a quarter of the 0.5 s clip, hence scale 0.25 on the way from 0 to 1.
    Frames(1, kStep);
    EXPECT_NEAR(panel->LocalScale().x, 0.25f, 1e-5f);
    EXPECT_FALSE(badge->ActiveSelf());
    Frames(1, kStep);
    EXPECT_TRUE(badge->ActiveSelf()) << "active steps on at its key";
    // These two steps reach 0.5 s in total; the event on the last frame is logged before the
    // state's end.
    Frames(2, kStep);
    EXPECT_EQ(panel->LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(log->lines, (Lines{"OnShowStarted:", "OnShown:show", "end:Show"}));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "exit time 1 leaves Show on its last frame";

    log->lines.clear();
    animator->SetTrigger("Close");
    Frames(1, kStep);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hide");
    EXPECT_FALSE(animator->GetBool("Close")) << "the transition used the trigger";
    Frames(2, kStep);  // Hide plays at speed 2: 0.5 s of clip in 0.25 s
    EXPECT_EQ(panel->LocalScale(), glm::vec3(0.f));
    EXPECT_EQ(log->lines, (Lines{"OnHidden:", "end:Hide"}));
    Frames(4, kStep);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hide") << "any-state transitions never re-enter the state";
    EXPECT_EQ(log->lines.size(), 2u) << "a clip that stays at its end raises its end once";
}

TEST_F(AnimatorTest, NormalModeFollowsScaledTime) {
    animator->SetUnscaledTime(false);
    Time::SetTimeScale(0.f);
    Frames(3, kStep);
    EXPECT_EQ(animator->GetCurrentStateName(), "Show") << "the first step enters the default state";
    EXPECT_EQ(animator->NormalizedTime(), 0.f);
    EXPECT_EQ(panel->LocalScale(), glm::vec3(0.f));
    // At scale 2 a 0.125 s frame gives 0.25 s, half of the 0.5 s clip.
    Time::SetTimeScale(2.f);
    Frames(1, kStep);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, LoopingClipsRaiseEventsAndEndsEveryLoop) {
    animator->Play("Idle");
    animator->Update(0.f);
    animator->Update(0.375f);
    EXPECT_NEAR(screen->GetTransform()->LocalPosition().y, 0.5f, 1e-5f);
    // The Idle clip lasts 0.5 s, so 1.375 s is 2.75 loops and falls at the same 0.375 s phase as
    // before, which gives the same height. The list also holds the Bob from the first update,
    // hence three.
    animator->Update(1.0f);  // from 0.375 to 1.375: two loop ends, two bobs
    EXPECT_EQ(log->lines, (Lines{"Bob:", "end:Idle", "Bob:", "end:Idle", "Bob:"}));
    EXPECT_NEAR(animator->NormalizedTime(), 2.75f, 1e-5f);
    EXPECT_NEAR(screen->GetTransform()->LocalPosition().y, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, ConditionsOfEveryKindMustAllHold) {
    animator->Play("Hide");
    animator->Update(1.f);
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* state;
    };
    // Changes add up from row to row, so their order matters. Both limits are strict: 2 is not
    // above 2, and 1 is not below 1.
    const Step steps[] = {
        {"bool alone", [&] { animator->SetBool("Open", true); }, "Hide"},
        {"int not above 2", [&] { animator->SetInteger("Level", 2); }, "Hide"},
        {"float not below 1", [&] { animator->SetInteger("Level", 3); animator->SetFloat("Speed", 1.f); }, "Hide"},
        {"all hold", [&] { animator->SetFloat("Speed", 0.25f); }, "Show"},
    };
    for (const Step& s : steps) {
        s.change();
        animator->Update(0.f);
        EXPECT_EQ(animator->GetCurrentStateName(), s.state) << s.what;
    }
    EXPECT_TRUE(animator->GetBool("Open")) << "bools are not consumed";
    EXPECT_EQ(animator->GetInteger("Level"), 3);
}

TEST_F(AnimatorTest, PlayByHashAndAtATimeAndBadNamesAreHarmless) {
    LogCapture capture;
    // The start time is a fraction of the clip, so 0.5 lands halfway between scale 1 and 0.
    animator->Play(Animator::StringToHash("Hide"), 0.5f);
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hide");
    EXPECT_NEAR(panel->LocalScale().x, 0.5f, 1e-5f);
    animator->Play("Nowhere");
    animator->SetTrigger("Nothing");
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hide");
    EXPECT_TRUE(capture.Contains("Nowhere"));
    EXPECT_TRUE(capture.Contains("Nothing"));
}

TEST_F(AnimatorTest, BadTracksAreReportedAndSkipped) {
    LogCapture capture;
    auto clip = Resources::Load<AnimationClip>("Anim/BrokenClip");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(capture.Contains("wobble"));
    EXPECT_GE(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 2u) << "a number for a vec3, too";
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Broken", clip, 1.f});
    animator->SetController(controller);
    animator->Update(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Broken");
    EXPECT_EQ(panel->LocalScale(), glm::vec3(0.f)) << "the misread key reads as zero";
}

// The event raised on entering Show destroys the screen while the animator is still inside its
// step. The fixture's pointers are stale from then on, so the check searches for an Animator
// instead, and the extra frames show that stepping goes on without it.
TEST_F(AnimatorTest, AReceiverThatDestroysTheObjectStopsTheStep) {
    log->destroyOnEvent = true;
    animator->Play("Show");
    Frames(1, kStep);
    EXPECT_EQ(FindObjectOfType<Animator>(), nullptr);
    Frames(5, kStep);
}

TEST_F(AnimatorTest, IKPassFillsGoalsFromTheHandlerAndComponents) {
    auto* ik = screen->AddComponent<IKRecorder>();
    // Handler and component fill the same goals: the handler sets the left hand, index 0, and the
    // component the look-at target. Neither writes index 1, which keeps weight 0.
    animator->SetIKHandler([](AnimatorIKGoals& g) {
        g.SetIKPosition(AvatarGoal::LeftHand, {1.f, 0.f, 0.f});
        g.SetIKPositionWeight(AvatarGoal::LeftHand, 1.f);
    });
    Frames(2, kStep);
    EXPECT_EQ(ik->passes, 2);
    const AnimatorIKGoals& g = animator->IKGoals();
    EXPECT_EQ(g.handPosition[0], glm::vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(g.handPositionWeight[0], 1.f);
    EXPECT_EQ(g.handPositionWeight[1], 0.f);
    EXPECT_EQ(g.lookAtWeight, 1.f);
    EXPECT_EQ(g.lookAtPosition, glm::vec3(0.f, 2.f, 0.f));
    ik->SetEnabled(false);
    Frames(1, kStep);
    EXPECT_EQ(ik->passes, 2);
}

// Receivers are found without a handler too, from the step after they come, until they go.
TEST_F(AnimatorTest, IKReceiversAddedOrRemovedBetweenStepsAreFollowed) {
    animator->Play("Show");
    Frames(2, kStep);
    EXPECT_EQ(animator->IKGoals().lookAtWeight, 0.f);
    auto* first = screen->AddComponent<IKRecorder>();
    Frames(1, kStep);
    EXPECT_EQ(first->passes, 1);
    EXPECT_EQ(animator->IKGoals().lookAtWeight, 1.f);
    // The next step has no receiver left and must not call the destroyed one.
    DestroyImmediate(first);
    Frames(1, kStep);
    auto* second = screen->AddComponent<IKRecorder>();
    Frames(2, kStep);
    EXPECT_EQ(second->passes, 2);
}

// A code-made controller keeps changing after its animator started: states, transitions and
// parameters named before they exist, or added later, count from the next step.
TEST_F(AnimatorTest, ControllerChangesAfterTheFirstStepCountAtTheNext) {
    LogCapture capture;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter({"Go", "Trigger"});
    c->AddParameter({"Level", "Int"});
    c->AddState({"A", nullptr, 1.f});
    c->AddTransition({"A", "B", false, 1.f, {{"Go", "If"}}});
    animator->SetController(c);
    // Set after SetController, since the animator works on its own copy of the controller's
    // parameters.
    animator->SetTrigger("Go");
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentStateName(), "A") << "no state B yet";

    // The trigger was not spent while its target state was missing, so the next step can still
    // take the transition.
    c->AddState({"B", nullptr, 1.f});
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentStateName(), "B");
    EXPECT_FALSE(animator->GetBool("Go")) << "the trigger was used";

    c->AddTransition({"Any", "A", false, 1.f, {{"Level", "Greater", 2.f}}});
    // 3 is above 2, so the Any transition leads out of B.
    animator->SetInteger("Level", 3);
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentStateName(), "A");

    // A parameter the animator has not copied yet is reported, and its transition waits.
    c->AddParameter({"Late", "Bool"});
    // IfNot would hold for a bool that is false, but the animator does not know Late yet, so it
    // stays in A.
    c->AddTransition({"A", "B", false, 1.f, {{"Late", "IfNot"}}});
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentStateName(), "A");
    EXPECT_TRUE(capture.Contains("Late"));
    // Setting the same controller again makes the animator copy its parameters, Late included; two
    // steps are then enough to end up in B.
    animator->SetController(c);
    animator->Update(0.f);
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentStateName(), "B");
}

TEST_F(AnimatorTest, AnimatorsStepAfterTweens) {
    // Both write the panel's scale every frame; the animator's value is the one that stays.
    Tweens::Scale(panel, 7.f, 10.f).SetEase(Ease::Linear).SetUpdate(true);
    animator->Play("Show");
    // In this frame the tween covers 0.125 of 10 s, 1.25 percent of the way to 7, while the clip
    // stands at 0.25.
    Frames(1, kStep);
    EXPECT_NEAR(panel->LocalScale().x, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace engine
