// A mouse click that arrives through SDL, as the window loop reads it, reaches a UI button.
#include "PlatformEventRouter.h"

#include "engine/ui/UiTestFixture.h"

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/time/Application.h"

#include <SDL.h>

namespace corvane_app {
namespace {

// Drives a real but hidden window: a pushed SDL event is read back by PollEvents, handed to
// RoutePlatformEvent and acted on by the UI in the frame that follows.
class InputRoutingTest : public engine::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::WindowOptions options;
        options.width = 800;
        options.height = 600;
        options.hidden = true;
        window = engine::Window::Create(options);
        // The skip returns from SetUp at once; TearDown still runs, and resetting the null window
        // there does nothing.
        if (!window) GTEST_SKIP() << "no window could be opened here";
        // Takes out the events that opening the window queued, so that the first PumpFrame starts
        // from the test's own.
        window->PollEvents();
        engine::Screen::SetSize(800, 600);
    }
    void TearDown() override {
        window.reset();
        engine::Input::Reset();
        UiTest::TearDown();
    }
    static void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void PumpFrame() {
        // Input's frame must begin before the events are routed, or they would not count as this
        // frame's.
        engine::Input::BeginFrame();
        for (const auto& e : window->PollEvents()) RoutePlatformEvent(e);
        Frames(1);
    }
    std::unique_ptr<engine::Window> window;
};

TEST_F(InputRoutingTest, SdlMouseClickReachesTheButtonUnderIt) {
    int clicks = 0, otherClicks = 0;
    engine::GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Button", canvas, {200, 100}, clicks);
    // No frame has run yet, so the layout is computed here, before CenterOf asks where the button
    // lies.
    engine::UiSystem::UpdateLayout();
    const glm::vec2 centre = engine::testing::UiDriver::CenterOf("Canvas/Button");

    // Press and release are both queued before the pump, so one frame has to see the whole click.
    PushButton(SDL_MOUSEBUTTONDOWN, int(centre.x), int(centre.y));
    PushButton(SDL_MOUSEBUTTONUP, int(centre.x), int(centre.y));
    PumpFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine::Input::PointerReleasedThisFrame());

    PushButton(SDL_MOUSEBUTTONDOWN, 5, 5);  // outside the button
    PushButton(SDL_MOUSEBUTTONUP, 5, 5);
    PumpFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    PumpFrame();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
}  // namespace corvane_app
