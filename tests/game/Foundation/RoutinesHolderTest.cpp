/*
 * Drives the RoutinesHolder through simulated frames of 1/60 s and checks when its callbacks
 * arrive. One fixture covers delays, next-frame calls and value animation; the second also
 * installs the tween system, which WaitForTween depends on. Callbacks capture locals by reference,
 * so each test runs the frames it needs before those locals go out of scope.
 */
#include "FoundationFixture.h"

#include "Foundation/Global.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <vector>

namespace Corvane::testing {
namespace {

class RoutinesHolderTest : public FoundationTest {
protected:
    RoutinesHolder* holder = nullptr;
    void SetUp() override {
        FoundationTest::SetUp();
        engine::SceneManager::CreateScene("Base");
        holder = engine::GameObject::Create("Routines")->AddComponent<RoutinesHolder>();
        // The component registers itself when added, so the global accessor must already return it
        // here.
        ASSERT_EQ(Global::RoutinesHolder(), holder);
    }
};

TEST_F(RoutinesHolderTest, ScaledDelayWaitsOutAPauseWhileRealDelayDoesNot) {
    bool scaled = false, real = false;
    // With a scale of 0 the scaled clock stands still: 60 frames are one real second, enough for
    // the real delay of 0.5 s but no progress for the scaled one.
    engine::Time::SetTimeScale(0.f);
    holder->InvokeAfterDelay(0.5f, [&] { scaled = true; });
    holder->InvokeAfterRealDelay(0.5f, [&] { real = true; });
    Frames(60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);

    engine::Time::SetTimeScale(1.f);
    // The delay of 0.5 s is 30 frames. The checks sit at 29 and 31, one frame to each side, so
    // rounding in the summed frame times cannot decide the result.
    Frames(29);
    EXPECT_FALSE(scaled);
    Frames(2);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutinesHolderTest, ZeroDelayAndNextFrameRunInTheNextFrameAndEmptyCallbacksAreSkipped) {
    int calls = 0;
    holder->InvokeAfterDelay(0.f, [&] { ++calls; });
    holder->InvokeOnNextFrame([&] { ++calls; });
    holder->InvokeAfterEndOfFrame([&] { ++calls; });
    holder->InvokeAfterDelay(0.f, nullptr);
    holder->InvokeOnNextFrame(nullptr);
    // Even a delay of 0 is not called from inside the request; the caller can finish its own work
    // first.
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutinesHolderTest, AnimateValueStartsAtOnceAndEndsExactlyOnTo) {
    std::vector<float> values;
    holder->AnimateValue(10.f, 20.f, 0.5f, [&](float v) { values.push_back(v); });
    // The start value arrives synchronously, before any frame, so index i in the list holds the
    // value after i frames.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], 10.f);
    Frames(40);
    ASSERT_GE(values.size(), 30u);
    EXPECT_EQ(values.back(), 20.f);
    for (size_t i = 1; i < values.size(); ++i) {
        EXPECT_GE(values[i], values[i - 1]);
        EXPECT_LE(values[i], 20.f);
    }
    // 15 frames are 0.25 s, half of the 0.5 s duration: 10 + (20 - 10) * 0.5 = 15.
    EXPECT_NEAR(values[15], 15.f, 0.01f) << "half way after 15 frames of 1/60 s";
}

TEST_F(RoutinesHolderTest, AnimateValueWithoutDurationGivesOnlyTheEndValue) {
    for (float duration : {0.f, -1.f}) {
        std::vector<float> values;
        holder->AnimateValue(1.f, 3.f, duration, [&](float v) { values.push_back(v); });
        // These frames would expose a late second call; the list must still hold the end value
        // alone.
        Frames(3);
        EXPECT_EQ(values, std::vector<float>{3.f}) << "duration " << duration;
    }
    EXPECT_FALSE(holder->AnimateValue(0.f, 1.f, 1.f, nullptr)) << "nothing to animate";
}

}  // namespace
}  // namespace Corvane::testing

namespace Corvane::testing {
namespace {

class WaitForTweenTest : public FoundationTest {
protected:
    RoutinesHolder* holder = nullptr;
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Tweens::Install();
        engine::SceneManager::CreateScene("Base");
        holder = engine::GameObject::Create("Routines")->AddComponent<RoutinesHolder>();
    }
};

// Covers three tween states in one run; the 30 frames at the end are 0.5 s, well past the 0.2 s
// tweens.
TEST_F(WaitForTweenTest, CallsBackWhenTheTweenCompletesAtOnceIfDoneAndNeverIfKilled) {
    int afterRunning = 0, afterDone = 0, afterKilled = 0;
    bool replacedCompletion = false;
    auto running = engine::Tweens::Float(0.f, 1.f, 0.2f, [](float) {});
    running.OnComplete([&] { replacedCompletion = true; });
    // Waiting takes the place of the OnComplete set just above, so a callback given to a tween
    // before the wait is lost.
    holder->WaitForTween(running, [&] { ++afterRunning; });

    auto done = engine::Tweens::Float(0.f, 1.f, 1.f, [](float) {}).SetAutoKill(false);
    done.Complete();
    // Called back synchronously, which is why the count is checked before any frame runs.
    holder->WaitForTween(done, [&] { ++afterDone; });
    EXPECT_EQ(afterDone, 1) << "an already completed tween does not wait";

    auto killed = engine::Tweens::Float(0.f, 1.f, 0.2f, [](float) {});
    holder->WaitForTween(killed, [&] { ++afterKilled; });
    killed.Kill();

    Frames(30);
    EXPECT_EQ(afterRunning, 1);
    EXPECT_FALSE(replacedCompletion) << "the wait takes over the completion callback";
    EXPECT_EQ(afterKilled, 0);
}

}  // namespace
}  // namespace Corvane::testing
