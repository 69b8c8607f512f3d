/*
 * Exchanges the content scene in a chain: LoadScene raises the loading flag and asks for the
 * screen, OnLoadingScreenShown starts the routine on the holder, and LoadingRoutine unloads, loads
 * and activates. Success, a failed load and a missing holder all end in HideLoadingScreen, which
 * lowers the flag; an exit that bypassed it would leave later requests ignored.
 */
#include "Foundation/SceneLoader.h"

#include "Foundation/FoundationState.h"
#include "Foundation/Global.h"
#include "Foundation/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"

#include <string>
#include <utility>

namespace Corvane::SceneManagement {
namespace {

using OptionsPtr = std::shared_ptr<SceneLoadingOptions>;

bool loading = false;

void SetLoading(bool value) {
    AddStateReset(&loading, [] { loading = false; });
    loading = value;
}

// Takes a pointer to member, so one null-and-empty check serves the callbacks that are run from
// here.
void Run(const OptionsPtr& parameters, std::function<void()> SceneLoadingOptions::*callback) {
    if (parameters && (*parameters).*callback) ((*parameters).*callback)();
}

// Unloads the content scene if there is one, then asks for unreferenced assets to be released
// without waiting for it.
// Waits are named locals (see engine/routines/Routine.h).
engine::Routine UnloadingRoutine() {
    // Index 0 is the base scene, which stays; with fewer than two scenes there is no content to
    // unload.
    if (engine::SceneManager::SceneCount() >= 2) {
        auto unload = engine::SceneManager::UnloadSceneAsync(1);
        auto wait = engine::WaitUntil([unload] { return unload->IsDone(); });
        co_await wait;
    }
    engine::SceneManager::UnloadUnusedAssets();
}

void HideLoadingScreen(const OptionsPtr& parameters) {
    // Lowered before hiding starts, so a LoadingScreenHidden callback can request the next scene.
    SetLoading(false);
    std::function<void()> onHidden = parameters ? parameters->LoadingScreenHidden : std::function<void()>();
    LoadingScreen::Current().Hide(std::move(onHidden));
}

// The path is taken by value because the routine goes on after its caller has returned.
engine::Routine LoadingRoutine(std::string path, OptionsPtr parameters) {
    auto unloading = UnloadingRoutine();
    co_await std::move(unloading);
    auto op = engine::SceneManager::LoadSceneAsync(path);
    auto wait = engine::WaitUntil([op] { return op->IsDone(); });
    co_await wait;
    if (op->Succeeded()) {
        // The old content scene is gone by now, so the additively loaded one sits at index 1.
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneAt(1));
        engine::Log::Info("SceneLoader: '{}' loaded", path);
        // The loading flag is still up here: a LoadScene call made from this callback is ignored.
        Run(parameters, &SceneLoadingOptions::SceneLoaded);
    } else {
        engine::Log::Error("SceneLoader: the scene '{}' did not load; hiding the loading screen without it", path);
    }
    HideLoadingScreen(parameters);
}

void OnLoadingScreenShown(const std::string& path, const OptionsPtr& parameters) {
    Run(parameters, &SceneLoadingOptions::LoadingScreenShown);
    RoutinesHolder* holder = Global::RoutinesHolder();
    if (!holder) {
        engine::Log::Error("SceneLoader: no RoutinesHolder in the base scene; '{}' is not loaded", path);
        HideLoadingScreen(parameters);
        return;
    }
    holder->StartRoutine(LoadingRoutine(path, parameters));
}

}  // namespace

bool SceneLoader::IsLoading() { return loading; }

void SceneLoader::LoadScene(const SceneReference& scene, std::shared_ptr<SceneLoadingOptions> parameters) {
    if (loading) {
        engine::Log::Warning("SceneLoader: '{}' asked for while another scene loads; ignored", scene.ScenePath());
        return;
    }
    // Raised before the screen is asked to show, so requests arriving while it comes up are turned
    // away too.
    SetLoading(true);
    std::string path = scene.ScenePath();
    // Copies the path and shares the options, since the screen may call this after LoadScene has
    // returned and the caller's reference is gone.
    auto onShown = [path, parameters] { OnLoadingScreenShown(path, parameters); };
    LoadingScreen& screen = LoadingScreen::Current();
    if (!screen.HasScreens() || !screen.Show(onShown)) {
        // Logged by the screens (or missing altogether): load without a loading screen.
        if (!screen.HasScreens()) engine::Log::Error("SceneLoader: no UIController in the base scene; loading '{}' without a loading screen", path);
        // Runs the same continuation directly, so the load and its callbacks proceed without a
        // screen.
        onShown();
    }
}

}  // namespace Corvane::SceneManagement
