#include "GameApp.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/FrameLoop.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace corvane_app {
namespace {

constexpr float kHeadlessStep = 1.f / 60.f;

void RegisterTypes() { engine::RegisterRuntimeTypes(); }

int RunHeadless(const AppOptions& options) {
    for (int i = 0; (options.frames == 0 || i < options.frames) && !engine::Application::IsQuitRequested(); ++i) {
        engine::FrameLoop::RunFrame(kHeadlessStep);
    }
    return 0;
}

}  // namespace

int RunGame(const AppOptions& options) {
    engine::Application::SetHeadless(options.headless);
    engine::Random::Global().Seed(options.seed);
    if (!options.dataDir.empty()) engine::Paths::SetDataDir(options.dataDir);
    if (!options.contentDir.empty()) {
        engine::Paths::SetContentDir(options.contentDir);
    } else if (!std::getenv("CORVANE_CONTENT_DIR") && !std::filesystem::is_directory("content")) {
        // Started from elsewhere than the project folder: use the content of the tree it was built from.
        engine::Paths::SetContentDir(CORVANE_DEFAULT_CONTENT_DIR);
    }
    engine::Resources::SetContentRoot(engine::Paths::ContentDir().string());
    RegisterTypes();
    engine::Application::RunStartupHooks();

    if (!engine::SceneManager::LoadScene(options.baseScene)) {
        std::fprintf(stderr, "corvane: cannot load the base scene '%s' from the content folder '%s'\n",
                     options.baseScene.c_str(), engine::Resources::ContentRoot().c_str());
        return 1;
    }
    if (!options.headless) {
        engine::Log::Warning("No window backend in this build yet; running headless");
    }
    const int code = RunHeadless(options);
    engine::FrameLoop::ResetWorld();
    return code;
}

}  // namespace corvane_app
