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

    Routine AfterSeconds(float s, std::string tag) {
        co_await WaitSeconds(s);
        log.push_back(tag);
    }
    Routine AfterRealSeconds(float s, std::string tag) {
        co_await WaitRealSeconds(s);
        log.push_back(tag);
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("frame " + std::to_string(Time::FrameCount()));
            co_await NextFrame();
        }
    }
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
    Frames(40);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1.f);
    Frames(29);
    EXPECT_EQ(runner->log.size(), 1u);
    Frames(2);
    EXPECT_EQ(runner->log.back(), "scaled");
}

TEST_F(RoutinesTest, ZeroDelayWaitsForTheNextFrameAndNextFrameStepsOnePerFrame) {
    runner->StartRoutine(runner->AfterSeconds(0.f, "zero"));
    EXPECT_TRUE(runner->log.empty());
    runner->StartRoutine(runner->Frames(3));
    EXPECT_EQ(runner->log.back(), "frame 0") << "the first step runs inside StartRoutine";
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frame 0", "zero", "frame 1"}));
    Frames(2);
    EXPECT_EQ(runner->log.back(), "frame 2");
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutinesTest, ConditionChildRoutineEndOfFrameAndAsyncOperation) {
    bool flag = false;
    runner->StartRoutine(runner->Until(&flag));
    runner->StartRoutine(runner->Parent());
    auto op = std::make_shared<AsyncOperation>();
    runner->StartRoutine(runner->Await(op));
    Time::SetTimeScale(0.f);
    Frames(1);
    flag = true;
    op->Complete(true);
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"parent start", "child start", "child end", "until",
                                                     "parent end", "op done"}));
    runner->log.clear();
    runner->StartRoutine(runner->EndOfFrameThenFrame());
    Frames(1);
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
    runner->SetEnabled(true);
    runner->StartRoutine(runner->AfterSeconds(0.1f, "destroyed"));
    DestroyImmediate(runner->GetGameObject());
    EXPECT_EQ(Routines::Count(), 0u);
    Frames(10);
}

}  // namespace
}  // namespace engine::testing
