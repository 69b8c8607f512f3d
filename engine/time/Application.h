#pragma once
// Application: process-wide settings and events of the running game: the target frame rate,
// focus changes, quit requests, headless mode and the start-up hooks that run once before the
// first scene is loaded.
#include "engine/core/Event.h"

#include <functional>

namespace engine {

class Application {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);  // 0 or less: unlimited

    // Raised with true when the window gains focus, false when it loses it.
    static Event<bool>& FocusChanged();

    static void Quit();
    static bool IsQuitRequested();
    static bool IsHeadless();
    static void SetHeadless(bool headless);

    // Registers a routine that runs once at application load, before the first scene.
    static void AddStartupHook(std::function<void()> hook);
    static void RunStartupHooks();

    static void Reset();
};

}  // namespace engine
