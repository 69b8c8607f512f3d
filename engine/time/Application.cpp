/*
 * Holds process-wide settings, the focus event and the start-up hooks in one state object built on
 * first use. Quit only sets a flag for others to poll.
 */
#include "engine/time/Application.h"

#include <vector>

namespace engine {
namespace {
struct State {
    int targetFrameRate = 60;
    bool quit = false;
    bool headless = false;
    Event<bool> focusChanged;
    std::vector<std::function<void()>> startupHooks;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
Event<bool>& Application::FocusChanged() { return S().focusChanged; }
void Application::Quit() { S().quit = true; }
bool Application::IsQuitRequested() { return S().quit; }
bool Application::IsHeadless() { return S().headless; }
void Application::SetHeadless(bool headless) { S().headless = headless; }
void Application::AddStartupHook(std::function<void()> hook) { S().startupHooks.push_back(std::move(hook)); }

void Application::RunStartupHooks() {
    // Runs from a copy, so a hook may register another without upsetting the loop; the new one is
    // not run in this pass.
    auto hooks = S().startupHooks;
    for (auto& h : hooks) h();
}

void Application::Reset() {
    // Registered hooks outlive the reset; all other state returns to its defaults.
    auto hooks = std::move(S().startupHooks);
    S() = State{};
    S().startupHooks = std::move(hooks);
}

}  // namespace engine
