// SDL events pushed into the queue come out of Window::PollEvents as the engine's own events.
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace engine {
namespace {

// One hidden window serves the whole suite, because creating a window with a GL context is costly.
// The tests therefore share its event queue, and SetUp has to drain it before the next test pushes
// its own events.
class WindowEvents : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WindowOptions o;
        o.width = 320;
        o.height = 200;
        o.hidden = true;
        // Ownership passes from the smart pointer to the static raw pointer, and TearDownTestSuite
        // deletes it. A null result from Create stays null here and makes SetUp skip the tests;
        // deleting null at the end does nothing.
        window_ = Window::Create(o).release();
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        if (!window_) GTEST_SKIP() << "no SDL window with a GL context here (SDL_VIDEODRIVER=offscreen expected)";
        window_->PollEvents();  // drop whatever the window produced on creation
        Input::Reset();
    }

    // Builds a left-button event. The device id in which defaults to 0, an ordinary mouse; passing
    // SDL_TOUCH_MOUSEID marks the event as one SDL derived from a touch.
    static void PushButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, unlike the pixel positions of
    // a mouse button.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    static Window* window_;
};

Window* WindowEvents::window_ = nullptr;

TEST_F(WindowEvents, ContextAndDrawableSizeMatchTheRequest) {
    EXPECT_EQ(window_->DrawableSize(), glm::ivec2(320, 200));
    window_->SetTitle("renamed");
    window_->Swap();
}

TEST_F(WindowEvents, MouseButtonBecomesPointerZeroAtItsPixel) {
    PushButton(SDL_MOUSEBUTTONDOWN, 40, 30);
    PushButton(SDL_MOUSEBUTTONUP, 45, 32);
    std::vector<PlatformEvent> events = window_->PollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PlatformEventType::PointerDown);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_FLOAT_EQ(events[0].x, 40.0f);
    EXPECT_FLOAT_EQ(events[0].y, 30.0f);
    EXPECT_EQ(events[1].type, PlatformEventType::PointerUp);
    EXPECT_FLOAT_EQ(events[1].x, 45.0f);

    Input::BeginFrame();
    // The two events go in one at a time so that the held state between press and release can be
    // observed; injecting both at once would show only the edges.
    Input::InjectEvent(events[0]);
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(40, 30));
    Input::InjectEvent(events[1]);
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
}

TEST_F(WindowEvents, MouseEventsSynthesisedFromTouchAreDropped) {
    // SDL can report one touch both as a finger and as a mouse event. Letting the mouse copy
    // through would add pointer 0 beside the finger's own pointer and count the touch twice.
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&motion);
    EXPECT_TRUE(window_->PollEvents().empty());
}

TEST_F(WindowEvents, TouchesBecomePointersFromOneInDrawablePixels) {
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
    PushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    // Finger 77 held id 1 and finger 78 still holds 2, so the freed 1 is reused rather than 3
    // handed out. Ids start at 1 because 0 belongs to the mouse.
    PushFinger(SDL_FINGERDOWN, 79, 0.0f, 1.0f);   // takes the id the first finger freed
    PushFinger(SDL_FINGERMOTION, 999, 0.3f, 0.3f);  // never landed: ignored
    std::vector<PlatformEvent> events = window_->PollEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointerId, 1);
    // Fractions scale by the 320 x 200 drawable: 0.5 * 320 = 160 and 0.25 * 200 = 50.
    EXPECT_FLOAT_EQ(events[0].x, 160.0f);
    EXPECT_FLOAT_EQ(events[0].y, 50.0f);
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[2].type, PlatformEventType::PointerUp);
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[3].pointerId, 1);
    // A fraction of 1.0 maps to 200, the edge itself, and is not clamped to the last pixel row,
    // 199.
    EXPECT_FLOAT_EQ(events[3].y, 200.0f);
}

TEST_F(WindowEvents, WindowEventsTranslateAndOthersAreDropped) {
    auto windowEvent = [](Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        SDL_PushEvent(&e);
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MOVED);  // not the game's business
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    PushButton(SDL_MOUSEBUTTONDOWN, 1, 1);
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&right);  // only the primary button is a pointer press

    std::vector<PlatformEvent> events = window_->PollEvents();
    // Seven events were pushed; the move and the right button drop out, and the remaining five
    // keep their queue order.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, PlatformEventType::Quit);
    EXPECT_EQ(events[1].type, PlatformEventType::FocusLost);
    EXPECT_EQ(events[2].type, PlatformEventType::FocusGained);
    EXPECT_EQ(events[3].type, PlatformEventType::Resized);
    // The pushed event left its size fields at zero, so these numbers must come from the window
    // and not from the event.
    EXPECT_EQ(events[3].width, 320);  // the drawable size, in pixels
    EXPECT_EQ(events[3].height, 200);
    EXPECT_EQ(events[4].type, PlatformEventType::PointerDown);
}

// With no size asked for, the window opens in the portrait phone shape, 9 : 19.5, within 90% of
// the display's usable area.
TEST(WindowShape, NoSizeAskedOpensAPortraitPhoneShapeThatFitsTheDisplay) {
    WindowOptions o;
    o.hidden = true;
    std::unique_ptr<Window> window = Window::Create(o);
    if (!window) GTEST_SKIP() << "no SDL window with a GL context here (SDL_VIDEODRIVER=offscreen expected)";
    SDL_Rect usable{0, 0, 0, 0};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const glm::ivec2 size = window->DrawableSize();
    EXPECT_GT(size.y, size.x);
    // 9 / 19.5 is about 0.4615; the tolerance leaves room for rounding both sides to whole pixels.
    EXPECT_NEAR(double(size.x) / double(size.y), 9.0 / 19.5, 0.01);
    // As large as the shape may be: 90% of the height, or of the width on a narrow display.
    const double tallest = std::min(usable.h * 0.9, usable.w * 0.9 * 19.5 / 9.0);
    // On a usable area of 1920 x 1080 the height allows 972 and the width 1728 * 19.5 / 9 = 3744,
    // so 972 wins. On 400 x 1000 the width limits instead: 360 * 19.5 / 9 = 780, below the 900
    // that the height would allow.
    EXPECT_NEAR(size.y, tallest, 1.0);
}

}  // namespace
}  // namespace engine
