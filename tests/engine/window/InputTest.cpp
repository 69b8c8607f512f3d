/*
 * Feeds hand-made pointer events into the static Input state and reads back the position, the held
 * state and the two per-frame edges. BeginFrame clears the edges while the held state carries
 * over, so it has to come before the events of its frame. One pointer is primary at a time, and
 * the queries follow that one.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using T = PlatformEventType;

PlatformEvent Down(int id, float x, float y) { return PlatformEvent::Pointer(T::PointerDown, id, x, y); }
PlatformEvent Up(int id, float x, float y) { return PlatformEvent::Pointer(T::PointerUp, id, x, y); }
PlatformEvent Move(int id, float x, float y) { return PlatformEvent::Pointer(T::PointerMove, id, x, y); }

// Input is static and outlives a test, so it is reset on both sides: a press left held would
// otherwise keep its pointer primary in the next test.
class InputState : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputState, FrameFlagsLastOneFrame) {
    Input::BeginFrame();
    Input::InjectEvent(Down(0, 5, 6));
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    Input::InjectEvent(Up(0, 7, 8));
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(7, 8));
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
}

TEST_F(InputState, TapWithinOneFrameReportsBothEdges) {
    Input::BeginFrame();
    // The release ends the hold inside the same frame, so code that polls only PointerPressed
    // would miss this tap; the edges still show it.
    Input::InjectEvents({Down(0, 1, 1), Up(0, 1, 1)});
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
}

TEST_F(InputState, SecondTouchDoesNotTakeOverThePrimaryPointer) {
    Input::InjectEvents({Down(1, 10, 10), Down(2, 50, 50), Move(2, 60, 60)});
    EXPECT_EQ(Input::PrimaryPointerId(), 1);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 10));
    Input::InjectEvent(Up(2, 60, 60));
    EXPECT_TRUE(Input::PointerPressed());
    // The release keeps the last position, so a reader of the release edge can still see where the
    // press ended.
    Input::InjectEvents({Move(1, 12, 14), Up(1, 12, 14)});
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(12, 14));
}

TEST_F(InputState, HoverMovesThePointerAndFocusLossEndsAPress) {
    Input::InjectEvent(Move(0, 3, 4));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(3, 4));
    EXPECT_FALSE(Input::PointerPressed());
    Input::InjectEvent(Down(0, 3, 4));
    // A new frame clears the press edge first; the release edge seen below can then come only from
    // the focus loss.
    Input::BeginFrame();
    Input::InjectEvent(PlatformEvent::Simple(T::FocusLost));
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
}

}  // namespace
}  // namespace engine
