/*
 * Checks single tweens from creation to their end: exact end values, start values read late,
 * loops, delays, callbacks, time scale and handle state. A test creates tweens through Tweens,
 * advances them with Frames and compares what setters and callbacks left in local variables. Those
 * locals are captured by reference, so they have to outlive each frame in which the tween can
 * still run.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cmath>

#include <vector>

namespace engine {
namespace {

// Steps of 1/8 s add up exactly, so loop and delay boundaries fall where the test says.
constexpr float kStep = 0.125f;

// A quaternion and its negative are the same rotation, hence the absolute value. The min guards
// against a dot product rounded slightly above 1, for which acos returns NaN.
float AngleBetween(glm::quat a, glm::quat b) { return 2.f * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))); }

class TweenTest : public testing::EngineTest {
protected:
    Transform* NewTransform(const char* name = "Box") { return GameObject::Create(name)->GetTransform(); }
};

TEST_F(TweenTest, OvershootingEasesEndExactlyOnTheTarget) {
    for (Ease ease : {Ease::OutBack, Ease::OutElastic, Ease::InOutBack, Ease::OutBounce}) {
        Transform* t = NewTransform();
        t->SetLocalScale(glm::vec3(0.f));
        const glm::vec3 target(0.7f, 1.3f, 0.9f);
        float peak = 0.f;
        Tweens::Scale(t, target, 0.3f).SetEase(ease).OnUpdate([&] { peak = std::max(peak, t->LocalScale().y); });
        Frames(30);
        EXPECT_EQ(t->LocalScale(), target) << EaseName(ease);
        // OutBounce approaches its end from below, so it is the one curve here that must not be
        // expected to pass the target.
        if (ease != Ease::OutBounce) EXPECT_GT(peak, target.y) << EaseName(ease);
    }
}

TEST_F(TweenTest, MovesReadTheirStartWhenTheyStartAndRelativeAddsToIt) {
    Transform* parent = NewTransform("Parent");
    parent->SetPosition({10.f, 0.f, 0.f});
    Transform* t = GameObject::Create("Child", parent)->GetTransform();
    // The start is read when the delay ends, so the target becomes (1, 0, 0) + (1, 2, 3) = (2, 2,
    // 3).
    Tweens::LocalMove(t, {1.f, 2.f, 3.f}, 0.5f).SetRelative().SetDelay(0.25f).SetEase(Ease::Linear);
    // Starts at 1 s, after the relative move has ended at 0.75 s, so the two never write the
    // position in the same frame.
    Tweens::Move(t, {0.f, 5.f, 0.f}, 0.5f).SetDelay(1.f).SetEase(Ease::Linear);
    t->SetLocalPosition({1.f, 0.f, 0.f});  // after the tween was made, before it starts
    Frames(2, kStep);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(1.f, 0.f, 0.f)) << "nothing moves during the delay";
    Frames(4, kStep);  // 0.75 s: the relative move is done
    EXPECT_EQ(t->LocalPosition(), glm::vec3(2.f, 2.f, 3.f));
    Frames(6, kStep);  // 1.5 s: the world move is done
    EXPECT_EQ(t->Position(), glm::vec3(0.f, 5.f, 0.f));
    // The world target minus the parent's offset of 10 on x gives a local x of -10.
    EXPECT_EQ(t->LocalPosition(), glm::vec3(-10.f, 5.f, 0.f));
}

TEST_F(TweenTest, LoopsCountAndYoyoEndsWhereItsLastLegEnds) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // An even number of yoyo legs ends back at the start, an odd number at the target: three legs
    // run 0 to 10, 10 to 0, 0 to 10.
    for (const Case c : {Case{2, LoopType::Yoyo, 0.f}, Case{3, LoopType::Yoyo, 10.f}, Case{3, LoopType::Restart, 10.f}}) {
        float value = -1.f;
        int steps = 0;
        int completes = 0;
        auto h = Tweens::Float(0.f, 10.f, 0.5f, [&](float v) { value = v; })
                     .SetEase(Ease::OutBack)
                     .SetLoops(c.loops, c.type)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
        Frames(5, kStep);  // 0.625 s: a quarter into the second leg
        // 0.125 s into a 0.5 s leg is a fraction of 0.25. Yoyo plays the same curve backwards, so
        // it is evaluated at 1 - 0.25 = 0.75 and not eased afresh.
        const float leg = c.type == LoopType::Yoyo ? 0.75f : 0.25f;
        EXPECT_NEAR(value, 10.f * EvaluateEase(Ease::OutBack, leg), 1e-4f);
        EXPECT_EQ(steps, 1);
        Frames(20, kStep);
        EXPECT_EQ(value, c.end) << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(h.IsActive());
        EXPECT_TRUE(h.IsComplete());
    }
}

TEST_F(TweenTest, OneLongStepCrossesEveryLoopAndKeepsTheLeftover) {
    std::vector<float> values;
    int steps = 0;
    Tweens::Float(0.f, 1.f, 0.1f, [&](float v) { values.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .OnStepComplete([&] { ++steps; });
    // 0.25 s over loops of 0.1 s crosses two ends and leaves 0.05 s, half of the third loop.
    Frames(1, 0.25f);  // 2.5 loops
    EXPECT_EQ(steps, 2);
    // The setter runs once for the frame, with the final value, though each loop end crossed still
    // reports its own step.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values.back(), 0.5f, 1e-4f);
}

TEST_F(TweenTest, CompleteRunsCallbacksOnceAndKillDoesNot) {
    float value = 0.f;
    int completes = 0;
    auto make = [&] {
        return Tweens::Float(0.f, 4.f, 1.f, [&](float v) { value = v; }).OnComplete([&] { ++completes; });
    };
    auto a = make();
    Frames(2, kStep);
    a.Complete();
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(a.IsActive());
    // Both calls go to a tween that has already finished, so they must neither write the value nor
    // run the callback again.
    a.Complete();
    a.Kill(true);
    Frames(10, kStep);
    EXPECT_EQ(completes, 1) << "a finished tween never completes again";

    auto b = make();
    Frames(2, kStep);
    // Kept before the kill, because a plain Kill leaves the value where it was instead of jumping
    // to either end.
    const float stopped = value;
    b.Kill();
    Frames(10, kStep);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(b.IsComplete());

    auto c = make();
    // This tween has not had a frame yet; Kill(true) still writes its end value and runs the
    // callback.
    c.Kill(true);
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(completes, 2);

    // An endless tween completes at the end of its current loop.
    auto d = make().SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    Frames(12, kStep);  // 1.5 s: on the way back
    d.Complete();
    // The loop in progress is a return leg from 4 to 0, so its end is 0 and not the target.
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensWithoutCallbacks) {
    GameObject* go = GameObject::Create("Doomed");
    Transform* t = go->GetTransform();
    int calls = 0;
    auto move = Tweens::Move(t, {5.f, 0.f, 0.f}, 1.f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    // A value tween has no target of its own. Passing the object ties the tween's life to it,
    // unlike the one below, which survives.
    auto value = Tweens::Float(0.f, 1.f, 1.f, [&](float) { ++calls; }, go).OnComplete([&] { ++calls; });
    auto untouched = Tweens::Float(0.f, 1.f, 1.f, nullptr);
    Frames(1);
    // The first frame already ran setters and updates, so the count starts again just before the
    // destruction.
    calls = 0;
    DestroyImmediate(go);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    move.Complete();  // handles of dead tweens are safe to use
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, KillAllStopsTheObjectsTweensAndLeavesOthers) {
    Transform* a = NewTransform("A");
    Transform* b = NewTransform("B");
    int completes = 0;
    Tweens::Scale(a, 2.f, 1.f).OnComplete([&] { ++completes; });
    Tweens::Move(a, {1.f, 1.f, 1.f}, 1.f).OnComplete([&] { ++completes; });
    auto other = Tweens::Scale(b, 2.f, 1.f);
    // Returns the number of tweens stopped. B's tween isn't counted, and no completion callback
    // runs.
    EXPECT_EQ(Tweens::KillAll(a->GetGameObject()), 2);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(other.IsActive());
    Tweens::Scale(a, 3.f, 1.f).OnComplete([&] { ++completes; });
    // The transform works as the key as well as the game object. With true, the tween is completed
    // first, so the scale reaches 3 without a frame.
    EXPECT_EQ(Tweens::KillAll(a, true), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(a->LocalScale(), glm::vec3(3.f));
}

TEST_F(TweenTest, UnscaledTweensPlayAtTimeScaleZeroAndScaledOnesWait) {
    Time::SetTimeScale(0.f);
    float scaled = 0.f;
    float unscaled = 0.f;
    Tweens::Float(0.f, 1.f, 0.5f, [&](float v) { scaled = v; }).SetDelay(0.1f);
    auto u = Tweens::Float(0.f, 1.f, 0.5f, [&](float v) { unscaled = v; }).SetDelay(0.1f).SetUpdate(true);
    // Delay and duration make 0.6 s, so five steps (0.625 s) finish the unscaled tween while the
    // scaled one hasn't even used up its delay.
    Frames(5, kStep);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_TRUE(u.IsComplete());
    Time::SetTimeScale(1.f);
    Frames(5, kStep);
    EXPECT_EQ(scaled, 1.f);
}

TEST_F(TweenTest, TweensStepInCreationOrderAndStartNextFrameWhenMadeInACallback) {
    float value = 0.f;
    std::vector<int> order;
    Tweens::Float(0.f, 1.f, 0.25f, [&](float v) { value = v; order.push_back(1); });
    Tweens::Float(0.f, 2.f, 0.25f, [&](float v) { value = v; order.push_back(2); });
    bool chainedRan = false;
    // Fires in the second frame, so the tween it creates is added while that frame's tweens are
    // being stepped and must wait for the next.
    Tweens::Delay(0.25f).OnComplete([&] {
        Tweens::Float(5.f, 6.f, 1.f, [&](float) { chainedRan = true; });
    });
    Frames(2, kStep);
    EXPECT_EQ(value, 2.f) << "the later tween writes last";
    // The alternating pattern shows that creation order holds in each frame, not just in the
    // first.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_FALSE(chainedRan);
    Frames(1, kStep);
    EXPECT_TRUE(chainedRan);
}

TEST_F(TweenTest, JumpsLandOnEachHopAndPathsPassTheirPoints) {
    Transform* t = NewTransform();
    float highest = 0.f;
    int landings = 0;
    float lastY = 0.f;
    bool rising = false;
    Tweens::Jump(t, {4.f, 0.f, 0.f}, 2.f, 2, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        const float y = t->Position().y;
        highest = std::max(highest, y);
        // Counts one fall after each rise. Resetting the flag on the next line keeps the rest of
        // the descent from counting again.
        if (rising && y < lastY) ++landings;  // a peak passed
        rising = y > lastY;
        lastY = y;
    });
    Frames(70);
    EXPECT_EQ(t->Position(), glm::vec3(4.f, 0.f, 0.f));
    EXPECT_NEAR(highest, 2.f, 0.05f);
    EXPECT_EQ(landings, 2);

    Transform* p = NewTransform("Path");
    const std::vector<glm::vec3> points = {{1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 2.f}};
    // Starts far above any distance on this path, so the first update always replaces it.
    std::vector<float> nearest(points.size(), 100.f);
    Tweens::Path(p, points, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        for (size_t i = 0; i < points.size(); ++i) nearest[i] = std::min(nearest[i], glm::length(p->Position() - points[i]));
    });
    Frames(70);
    EXPECT_EQ(p->Position(), points.back());
    // Frames sample the path at discrete moments and may step over an inner point, so passing
    // close to it is enough.
    for (float d : nearest) EXPECT_LT(d, 0.1f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrSpinWhenRelative) {
    Transform* t = NewTransform();
    // From 170 to -170 is 20 degrees through 180 but 340 through 0; the limit of 21 below leaves
    // room for rounding only.
    t->SetLocalEulerAngles({0.f, 0.f, 170.f});
    float widest = 0.f;
    Tweens::LocalRotate(t, {0.f, 0.f, -170.f}, 0.5f).OnUpdate([&] {
        widest = std::max(widest, AngleBetween(t->LocalRotation(), QuatFromEuler({0.f, 0.f, 170.f})));
    });
    Frames(40);
    EXPECT_LT(widest, glm::radians(21.f)) << "through 180, not through 0";
    EXPECT_LT(AngleBetween(t->LocalRotation(), QuatFromEuler({0.f, 0.f, -170.f})), 1e-3f);

    Transform* s = NewTransform("Spin");
    float turned = 0.f;
    glm::quat prev = s->LocalRotation();
    Tweens::LocalRotate(s, {0.f, 0.f, 360.f}, 0.5f).SetRelative().SetEase(Ease::Linear).OnUpdate([&] {
        // A full turn ends in the orientation it began with, so comparing start and end would give
        // 0. Adding up the small angle of each frame reveals the spin.
        turned += AngleBetween(s->LocalRotation(), prev);
        prev = s->LocalRotation();
    });
    Frames(40);
    EXPECT_NEAR(glm::degrees(turned), 360.f, 1.f);
}

TEST_F(TweenTest, IntAndVectorValueTweensStepEveryFrameAndEndExactly) {
    std::vector<int> ints;
    Tweens::Int(0, 3, 0.5f, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
    glm::vec3 vec(0.f);
    Tweens::Vector({1.f, 1.f, 1.f}, {0.1f, 0.2f, 0.3f}, 0.5f, [&](glm::vec3 v) { vec = v; });
    Frames(4, kStep);
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 2, 3}));  // 0.75, 1.5 (rounded away), 2.25, 3
    // Compared exactly, because 0.1, 0.2 and 0.3 have no exact float form and an end reached by
    // interpolation could be off by a rounding error.
    EXPECT_EQ(vec, glm::vec3(0.1f, 0.2f, 0.3f));
}

TEST_F(TweenTest, AutoKillOffKeepsACompletedTweenForRestart) {
    float value = 0.f;
    int completes = 0;
    auto h = Tweens::Float(0.f, 1.f, 0.25f, [&](float v) { value = v; }).SetAutoKill(false).OnComplete([&] { ++completes; });
    Frames(3, kStep);
    EXPECT_TRUE(h.IsActive());
    // With auto-kill off, a tween can be active and complete at once; elsewhere in these tests
    // finishing makes it inactive.
    EXPECT_TRUE(h.IsComplete());
    h.Rewind();
    EXPECT_EQ(value, 0.f);
    Frames(3, kStep);
    EXPECT_EQ(value, 0.f) << "rewound tweens wait for Play";
    h.Play();
    Frames(3, kStep);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(completes, 2);
    h.Restart();
    // Restart writes the start value at once, like Rewind, but leaves the tween playing.
    EXPECT_EQ(value, 0.f);
    EXPECT_TRUE(h.IsPlaying());
}

TEST_F(TweenTest, WorldResetDropsEveryTween) {
    int calls = 0;
    auto h = Tweens::Float(0.f, 1.f, 1.f, [&](float) { ++calls; });
    // The reset comes before the first frame, so the setter must never run, and the handle has to
    // report inactive.
    FrameLoop::ResetWorld();
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
