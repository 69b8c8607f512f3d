#pragma once
// SceneLoadingOptions: the three optional callbacks of one scene exchange, each run once at its
// moment of the load; an empty one is skipped.
#include <functional>

namespace Corvane::SceneManagement {

struct SceneLoadingOptions {
    // The loading screen is up; the old content scene is still loaded.
    std::function<void()> LoadingScreenShown;
    // The new scene is loaded and active; the loading screen has not started hiding.
    std::function<void()> SceneLoaded;
    // The loading screen has finished hiding.
    std::function<void()> LoadingScreenHidden;
};

}  // namespace Corvane::SceneManagement
