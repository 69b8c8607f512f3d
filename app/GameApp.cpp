#include "GameApp.h"

#include "Startup/GameTypes.h"

#include "PlatformEventRouter.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageFile.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace corvane_app {
namespace {

constexpr float kHeadlessStep = 1.f / 60.f;
// The game's name: the window title and both names of the per-user data folder.
constexpr const char* kGameName = "Corvane";

// Headless runs mix on the loopback device, so they play the same way every time; a window plays
// through the real output (which itself falls back to loopback when there is none).
void OpenAudio() {
    if (engine::Application::IsHeadless()) {
        engine::AudioDevice::OpenLoopback(engine::LoopbackFormat::Unheard());
    } else {
        engine::AudioDevice::Open();
    }
}

bool IsLastFrame(const AppOptions& options, int frame) { return options.frames > 0 && frame == options.frames - 1; }

// Writes what the renderer left on the screen; call before the window swaps.
void WriteScreenshot(const std::string& file) {
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    const std::vector<uint8_t> pixels = engine::Graphics::GetRenderer().ReadPixels();
    if (pixels.size() != size_t(w) * size_t(h) * 4) {
        engine::Log::Error("Screenshot: the renderer gave {} bytes for a {} x {} screen", pixels.size(), w, h);
        return;
    }
    if (engine::WritePng(file, pixels, w, h)) {
        engine::Log::Info("Screenshot written to {}", file);
    } else {
        engine::Log::Error("Screenshot: cannot write {}", file);
    }
}

int RunHeadless(const AppOptions& options) {
    for (int i = 0; (options.frames == 0 || i < options.frames) && !engine::Application::IsQuitRequested(); ++i) {
        engine::FrameLoop::RunFrame(kHeadlessStep);
        if (IsLastFrame(options, i) && !options.screenshot.empty()) WriteScreenshot(options.screenshot);
    }
    return 0;
}

// Real time: events in, one frame with the measured delta, screenshot, swap, then pacing.
void RunWindowed(const AppOptions& options, engine::Window& window) {
    engine::FramePacer pacer(engine::Application::TargetFrameRate());
    float delta = kHeadlessStep;  // the first frame has nothing to measure
    for (int i = 0; (options.frames == 0 || i < options.frames) && !engine::Application::IsQuitRequested(); ++i) {
        engine::Input::BeginFrame();
        for (const engine::PlatformEvent& e : window.PollEvents()) RoutePlatformEvent(e);
        engine::FrameLoop::RunFrame(delta);
        if (IsLastFrame(options, i) && !options.screenshot.empty()) WriteScreenshot(options.screenshot);
        window.Swap();
        pacer.SetTargetFps(engine::Application::TargetFrameRate());
        const float measured = pacer.Wait();
        delta = measured > 0.f ? measured : kHeadlessStep;
    }
}

// The window and its GL renderer, or none (logged) when either cannot start.
std::unique_ptr<engine::Window> OpenWindow() {
    engine::WindowOptions windowOptions;
    windowOptions.title = kGameName;
    std::unique_ptr<engine::Window> window = engine::Window::Create(windowOptions);
    if (!window) return nullptr;
    std::unique_ptr<engine::GlRenderer> renderer = engine::GlRenderer::Create();
    if (!renderer) return nullptr;
    engine::Graphics::SetRenderer(std::move(renderer));
    const glm::ivec2 size = window->DrawableSize();
    engine::Screen::SetSize(size.x, size.y);
    return window;
}

}  // namespace

int RunGame(const AppOptions& options) {
    engine::Application::SetHeadless(options.headless);
    engine::Random::Global().Seed(options.seed);
    engine::Paths::SetUserFolderNames(kGameName, kGameName);
    if (!options.dataDir.empty()) engine::Paths::SetDataDir(options.dataDir);
    if (!options.contentDir.empty()) {
        engine::Paths::SetContentDir(options.contentDir);
    } else if (!std::getenv("CORVANE_CONTENT_DIR") && !std::filesystem::is_directory("content")) {
        // Started from elsewhere than the project folder: use the content of the tree it was built from.
        engine::Paths::SetContentDir(CORVANE_DEFAULT_CONTENT_DIR);
    }
    engine::Resources::SetContentRoot(engine::Paths::ContentDir().string());
    Corvane::RegisterGameTypes();

    std::unique_ptr<engine::Window> window;
    if (!options.headless) {
        window = OpenWindow();
        if (!window) {
            engine::Log::Warning("The window or its GL renderer did not start; running headless");
            engine::Application::SetHeadless(true);
        }
    }
    // A headless run that writes no screenshot has nobody to look at its frames.
    if (!window && options.screenshot.empty()) engine::Graphics::SetRenderer(std::make_unique<engine::NullRenderer>(false));
    OpenAudio();
    engine::Application::RunStartupHooks();

    int code = 1;
    if (!engine::SceneManager::LoadScene(options.baseScene)) {
        std::fprintf(stderr, "corvane: cannot load the base scene '%s' from the content folder '%s'\n",
                     options.baseScene.c_str(), engine::Resources::ContentRoot().c_str());
    } else if (window) {
        RunWindowed(options, *window);
        code = 0;
    } else {
        code = RunHeadless(options);
    }
    engine::FrameLoop::ResetWorld();
    engine::Graphics::Shutdown();  // GPU resources go before their context
    window.reset();
    return code;
}

}  // namespace corvane_app
