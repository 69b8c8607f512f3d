#pragma once
// SceneLoader: the one way content scenes are exchanged, always behind the loading screen. A load
// shows the loading screen (or uses the one already up), unloads the content scene at index 1,
// releases unreferenced assets, loads the new scene additively and makes it active, runs the
// caller's callbacks and hides the loading screen. The steps run in a routine on the base scene's
// RoutinesHolder, so they survive the exchange.
//
// One load runs at a time: a request made while one runs is ignored with a warning. A path that
// names no scene is logged; the loading screen still hides, without SceneLoaded.
#include "Foundation/SceneLoadingOptions.h"
#include "Foundation/SceneReference.h"

#include <memory>

namespace Corvane::SceneManagement {

class SceneLoader {
public:
    // `parameters` may be none: the load then runs every step and calls nothing back.
    static void LoadScene(const SceneReference& scene, std::shared_ptr<SceneLoadingOptions> parameters = nullptr);
    // True from an accepted request until its loading screen starts hiding.
    static bool IsLoading();
};

}  // namespace Corvane::SceneManagement
