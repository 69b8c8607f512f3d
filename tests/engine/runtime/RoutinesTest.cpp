/*
 * Starts coroutines on a component and steps frames to check in which frame, and in which order,
 * each kind of wait ends. StartRoutine runs a routine up to its first wait at once; the later
 * parts run from within Frames(n) and append to the runner's log. A routine is tied to the
 * component that started it and ends when that component is disabled or destroyed. Time scale is
 * changed between steps to tell scaled waits from real ones.
 */
#include "support/EngineFixture.h"

#include "engine/routines/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

// A component whose routines write into a log the test reads.
class Runner : public Component {
public:
    std::vector<std::string> log;

    // The tag is taken by value so that the coroutine holds its own copy; a reference to a
    // temporary would dangle once the wait suspends.
    Routine AfterSeconds(float s, std::string tag) {
        co_await WaitSeconds(s);
        log.push_back(tag);
    }
    Routine AfterRealSeconds(float s, std::string tag) {
        co_await WaitRealSeconds(s);
        log.push_back(tag);
    }
    // Logs before each wait, so Frames(3) writes in its starting frame and the two after it, and
    // needs a third frame to finish.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("frame " + std::to_string(Time::FrameCount()));
            co_await NextFrame();
        }
    }
    // The pointer is read again on later frames, so the flag must outlive the routine.
    Routine Until(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    Routine Child() {
        log.push_back("child start");
        co_await NextFrame();
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent start");
        co_await Child();
        log.push_back("parent end");
    }
    Routine EndOfFrameThenFrame() {
        co_await EndOfFrame();
        log.push_back("end of frame " + std::to_string(Time::FrameCount()));
    }
    // Waits of `seconds` one after another, logging the frame in which each ends.
    Routine Timeline(bool real, float seconds, int count) {
        for (int i = 0; i < count; ++i) {
            if (real) {
                co_await WaitRealSeconds(seconds);
            } else {
                co_await WaitSeconds(seconds);
            }
            log.push_back(std::to_string(Time::FrameCount()));
        }
    }
    // The shared pointer parameter keeps the operation alive for as long as the routine waits on
    // it.
    Routine Await(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        log.push_back("op done");
    }
};

class RoutinesTest : public EngineTest {
protected:
    Runner* runner = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
    }
};

TEST_F(RoutinesTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealWaitRuns) {
    runner->StartRoutine(runner->AfterSeconds(0.5f, "scaled"));
    runner->StartRoutine(runner->AfterRealSeconds(0.5f, "real"));
    Time::SetTimeScale(0.f);
    // 40 frames are 0.67 s of real time, enough for the real wait of 0.5 s, while the scaled wait
    // gains nothing.
    Frames(40);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1.f);
    // 29 steps of 1/60 s make 0.483 s, so the scaled wait must still be pending; the two further
    // frames take it past 30.
    Frames(29);
    EXPECT_EQ(runner->log.size(), 1u);
    Frames(2);
    EXPECT_EQ(runner->log.back(), "scaled");
}

// A wait ends on the step that completes it, even where the float steps sum a hair short of the
// wait, so a timeline of waits keeps its pace: ten 1 s waits end on frames 60, 120, ..., 600.
TEST_F(RoutinesTest, TimedWaitsEndOnTheirFrameWithoutDrift) {
    struct Case {
        const char* name;
        bool real;
        float seconds, timeScale;
        int framesPerWait;
    };
    // Frames per wait are seconds * 60 / scale for scaled waits: 1 * 60 / 1.5 = 40 and 0.35 * 60 =
    // 21. Real waits leave the scale out, so 0.1 s takes 6 frames even at 1.5.
    for (const Case& c : {Case{"scaled 1 s", false, 1.f, 1.f, 60}, Case{"scaled 1 s at 1.5", false, 1.f, 1.5f, 40},
                          Case{"scaled 0.35 s", false, 0.35f, 1.f, 21}, Case{"real 1 s at 0", true, 1.f, 0.f, 60},
                          Case{"real 0.1 s at 1.5", true, 0.1f, 1.5f, 6}}) {
        SCOPED_TRACE(c.name);
        runner->log.clear();
        Time::SetTimeScale(c.timeScale);
        // The frame count runs on from case to case, so expected frames are counted from here.
        const int start = Time::FrameCount();
        runner->StartRoutine(runner->Timeline(c.real, c.seconds, 10));
        // The 5 spare frames let a late wait still log, so that a failure shows the wrong frame
        // numbers and not just missing entries.
        Frames(10 * c.framesPerWait + 5);
        std::vector<std::string> expected;
        for (int i = 1; i <= 10; ++i) expected.push_back(std::to_string(start + i * c.framesPerWait));
        EXPECT_EQ(runner->log, expected);
    }
}

TEST_F(RoutinesTest, ZeroDelayWaitsForTheNextFrameAndNextFrameStepsOnePerFrame) {
    runner->StartRoutine(runner->AfterSeconds(0.f, "zero"));
    EXPECT_TRUE(runner->log.empty());
    runner->StartRoutine(runner->Frames(3));
    EXPECT_EQ(runner->log.back(), "frame 0") << "the first step runs inside StartRoutine";
    Frames(1);
    // Routines resume in the order they were started, hence "zero" before "frame 1".
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frame 0", "zero", "frame 1"}));
    Frames(2);
    EXPECT_EQ(runner->log.back(), "frame 2");
    // The third frame resumed the routine after its last wait and let it end, which leaves none
    // alive.
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutinesTest, ConditionChildRoutineEndOfFrameAndAsyncOperation) {
    bool flag = false;
    runner->StartRoutine(runner->Until(&flag));
    runner->StartRoutine(runner->Parent());
    auto op = std::make_shared<AsyncOperation>();
    runner->StartRoutine(runner->Await(op));
    // None of these waits depends on scaled time, so they have to end even at scale 0.
    Time::SetTimeScale(0.f);
    Frames(1);
    flag = true;
    op->Complete(true);
    Frames(1);
    // The child ends in the first frame, but its parent goes on only in the second, when its turn
    // comes after "until". So "parent end" stands between two entries that needed the flag and the
    // completed operation.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"parent start", "child start", "child end", "until",
                                                     "parent end", "op done"}));
    runner->log.clear();
    runner->StartRoutine(runner->EndOfFrameThenFrame());
    Frames(1);
    // Two frames have passed already, so this one is number 3.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"end of frame 3"}));
}

TEST_F(RoutinesTest, RoutineEndsWithItsOwnerAndInactiveOwnersCannotStart) {
    auto handle = runner->StartRoutine(runner->AfterSeconds(0.1f, "never"));
    EXPECT_TRUE(Routines::IsRunning(handle));
    runner->SetEnabled(false);
    EXPECT_FALSE(Routines::IsRunning(handle));
    LogCapture log;
    EXPECT_FALSE(runner->StartRoutine(runner->AfterSeconds(0.1f, "refused")));
    EXPECT_TRUE(log.Contains("cannot start a routine"));
    // Enabling the owner again does not revive the routine that was stopped; the count of 0 below
    // covers it too.
    runner->SetEnabled(true);
    runner->StartRoutine(runner->AfterSeconds(0.1f, "destroyed"));
    DestroyImmediate(runner->GetGameObject());
    EXPECT_EQ(Routines::Count(), 0u);
    // Ten frames exceed the wait of 0.1 s, so a routine left behind would resume here on a
    // destroyed component.
    Frames(10);
}

}  // namespace
}  // namespace engine::testing
