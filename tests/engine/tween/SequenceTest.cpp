/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline, and how looping,
 * completing, killing and losing a target affect its pieces. Completion callbacks made by Mark
 * append a label and the scaled time to the fixture's list, so one comparison covers both order
 * and timing. Tests advance time with Frames, mostly in steps of kStep.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// A power of two, so repeated steps add up without rounding and piece boundaries fall exactly on a
// frame.
constexpr float kStep = 0.125f;

class SequenceTest : public testing::EngineTest {
protected:
    // Records "<label>@<time>" when a piece of the timeline completes.
    std::function<void()> Mark(std::string label) {
        return [this, label] { marks.push_back(label + "@" + std::to_string(Time::ScaledTime())); };
    }
    TweenHandle Piece(float duration, std::string label) {
        // The setter is null because these pieces only need to take up time and report their end.
        return Tweens::Float(0.f, 1.f, duration, nullptr).OnComplete(Mark(std::move(label)));
    }
    std::vector<std::string> marks;
};

// Formats the time with std::to_string just as Mark does, so expected and recorded strings can be
// compared exactly.
std::string At(const char* label, double t) { return std::string(label) + "@" + std::to_string(t); }

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    auto seq = Tweens::Sequence();
    seq.Append(Piece(0.25f, "a"))          // 0 .. 0.25
        .Join(Piece(0.5f, "joined"))       // 0 .. 0.5
        .AppendInterval(0.25f)             // 0.5 .. 0.75
        .AppendCallback(Mark("callback"))  // 0.75
        .Append(Piece(0.25f, "b"))         // 0.75 .. 1
        .Insert(0.125f, Piece(0.125f, "inserted").SetDelay(0.125f));  // 0.25 .. 0.375
    seq.OnComplete(Mark("sequence"));
    // The inserted piece ends at 0.375, inside the timeline, so it doesn't lengthen the total.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
    // Twelve steps make 1.5 s, past the end at 1 s, so a callback that wrongly fired again would
    // show up as an extra mark.
    Frames(12, kStep);
    EXPECT_EQ(marks, (std::vector<std::string>{At("a", 0.25), At("inserted", 0.375), At("joined", 0.5),
                                               At("callback", 0.75), At("b", 1.0), At("sequence", 1.0)}));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndYoyoRunsBack) {
    Transform* t = GameObject::Create("Box")->GetTransform();
    int callbacks = 0;
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMove(t, {1.f, 0.f, 0.f}, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(t, {1.f, 1.f, 0.f}, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; });
    seq.SetLoops(2, LoopType::Restart);
    Frames(5, kStep);  // 0.625 s: second loop, a quarter into the timeline
    EXPECT_EQ(callbacks, 1);
    // The timeline lasts 0.5 s, so 0.625 s is 0.125 s into the second loop: half of the first 0.25
    // s move, giving x = 0.5.
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-5f);
    // The first loop ended with y at 1, so an exact 0 shows that the restart also undid the second
    // move.
    EXPECT_EQ(t->LocalPosition().y, 0.f);
    Frames(10, kStep);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(1.f, 1.f, 0.f));
    EXPECT_FALSE(seq.IsActive());

    Transform* y = GameObject::Create("Yoyo")->GetTransform();
    auto back = Tweens::Sequence();
    back.Append(Tweens::LocalMove(y, {2.f, 0.f, 0.f}, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Frames(6, kStep);  // 0.75 s: half way back
    // 0.25 s into the 0.5 s return leg, x has come back from 2 to 1.
    EXPECT_NEAR(y->LocalPosition().x, 1.f, 1e-5f);
    Frames(10, kStep);
    EXPECT_EQ(y->LocalPosition(), glm::vec3(0.f));
}

TEST_F(SequenceTest, CompleteFinishesEveryPieceAndKillStopsThemAll) {
    float a = 0.f;
    float b = 0.f;
    auto seq = Tweens::Sequence();
    auto first = Tweens::Float(0.f, 2.f, 1.f, [&](float v) { a = v; }).OnComplete(Mark("first"));
    seq.Append(first).Append(Tweens::Float(0.f, 3.f, 1.f, [&](float v) { b = v; }).OnComplete(Mark("second")));
    seq.AppendCallback(Mark("callback"));
    // No frame has run yet, so Complete has to bring even pieces that never started to their end
    // values and run their callbacks.
    seq.Complete();
    EXPECT_EQ(a, 2.f);
    EXPECT_EQ(b, 3.f);
    EXPECT_EQ(marks.size(), 3u);
    EXPECT_FALSE(first.IsActive()) << "pieces die with their sequence";

    float c = 0.f;
    auto killed = Tweens::Sequence();
    auto piece = Tweens::Float(0.f, 1.f, 1.f, [&](float v) { c = v; }).OnComplete(Mark("never"));
    killed.Append(piece);
    Frames(2, kStep);
    killed.Kill();
    const float stopped = c;
    Frames(20, kStep);
    EXPECT_EQ(c, stopped);
    EXPECT_FALSE(piece.IsActive());
    // Still the three marks of the first sequence: killing runs no completion callback.
    EXPECT_EQ(marks.size(), 3u);
}

TEST_F(SequenceTest, APieceWhoseTargetDiesIsSkippedAndTheRestPlaysOn) {
    GameObject* doomed = GameObject::Create("Doomed");
    Transform* kept = GameObject::Create("Kept")->GetTransform();
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(doomed->GetTransform(), 2.f, 0.25f).OnComplete(Mark("doomed")))
        .Join(Tweens::Scale(kept, 2.f, 0.25f));
    seq.OnComplete(Mark("sequence"));
    Frames(1, kStep);
    // The target dies half way through its 0.25 s piece, while the joined piece is still playing.
    DestroyImmediate(doomed);
    Frames(3, kStep);
    EXPECT_EQ(kept->LocalScale(), glm::vec3(2.f));
    // The sequence still ends at its planned time, and the dead piece's own callback doesn't run.
    EXPECT_EQ(marks, (std::vector<std::string>{At("sequence", 0.25)}));
}

TEST_F(SequenceTest, StartedOrDeadTweensCannotJoin) {
    LogCapture log;
    auto running = Tweens::Float(0.f, 1.f, 1.f, nullptr);
    // One frame is enough to make this tween count as started, which bars it from a sequence.
    Frames(1);
    auto dead = Tweens::Float(0.f, 1.f, 1.f, nullptr);
    dead.Kill();
    auto seq = Tweens::Sequence();
    seq.Append(running).Append(dead);
    EXPECT_EQ(seq.Duration(), 0.f);
    // One warning for each refused tween. Neither adds to the duration, and the running one plays
    // on by itself.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(running.IsPlaying());
}

}  // namespace
}  // namespace engine
