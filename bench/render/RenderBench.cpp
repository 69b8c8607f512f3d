// One full frame on the GL renderer at 1280x720: 300 lit primitives and 500 UI widgets.
// Run with SDL_VIDEODRIVER=offscreen (and GALLIUM_DRIVER=llvmpipe) on machines without a display.
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Primitives.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <iterator>
#include <memory>

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Stage {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;
    engine::RenderFrame frame;
};

void FillScene(Stage& s) {
    using namespace engine;
    // Each primitive in the detail the game's mesh renderers pick for it at its size in the view.
    const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder, PrimitiveType::Quad};
    std::vector<MeshHandle> meshes[3];  // by detail
    for (PrimitiveDetail detail : {PrimitiveDetail::Full, PrimitiveDetail::Low, PrimitiveDetail::Tiny})
        for (PrimitiveType t : types) meshes[size_t(detail)].push_back(s.renderer->CreateMesh(Primitives::Make(t, detail)));
    CameraPass& pass = s.frame.passes.emplace_back();
    pass.view = glm::lookAt(glm::vec3(0, 18, 26), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    pass.projection = glm::perspective(glm::radians(55.0f), float(kWidth) / float(kHeight), 0.1f, 200.0f);
    pass.light.direction = glm::normalize(glm::vec3(-0.3f, -1.0f, -0.4f));
    for (int i = 0; i < 300; ++i) {
        MeshDraw d;
        const size_t type = size_t(i) % std::size(types);
        d.model = glm::translate(glm::mat4(1), glm::vec3(float(i % 20) * 1.6f - 15.0f, 0.0f, float(i / 20) * 1.6f - 12.0f));
        const PrimitiveDetail detail = Primitives::DetailFor(types[type], d.model, pass.view, pass.projection, kHeight);
        d.mesh = meshes[size_t(detail)][type];
        d.color = glm::vec4(0.3f + 0.7f * float(i % 7) / 6.0f, 0.5f, 0.3f + 0.7f * float(i % 5) / 4.0f, 1.0f);
        pass.meshes.push_back(d);
    }
}

void FillUi(Stage& s) {
    using namespace engine;
    std::vector<uint8_t> icon(16 * 16 * 4, 200);
    TextureHandle iconTexture = s.renderer->CreateTexture(16, 16, icon);
    UiDrawList& ui = s.frame.ui;
    ui.Reserve(1200, 4096);
    // 500 widgets on a 25 x 20 grid: a panel each, an icon on every fifth, a label on every fourth,
    // the right half inside a scroll view's clip.
    for (int i = 0; i < 500; ++i) {
        float x = float(i % 25) * 51.0f, y = float(i / 25) * 36.0f;
        bool clipped = i % 25 >= 13;
        if (clipped) ui.PushClip({640, 40, 640, 640});
        ui.AddQuad({x, y, 48, 32}, {0.1f, 0.1f, 0.15f, 0.8f});
        if (i % 5 == 0) ui.AddQuad({x + 2, y + 8, 16, 16}, glm::vec4(1), iconTexture);
        if (i % 4 == 0) ui.AddText(fmt::format("Lv {}", i), 12, {1, 1, 1, 1}, {x + 20, y + 20}, i % 8 == 0);
        if (clipped) ui.PopClip();
    }
}

Stage* GetStage() {
    static Stage* stage = [] {
        auto* s = new Stage;
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.hidden = true;
        o.resizable = false;
        s->window = engine::Window::Create(o);
        if (s->window) s->renderer = engine::GlRenderer::Create();
        if (s->renderer) {
            FillScene(*s);
            FillUi(*s);
        }
        return s;
    }();
    return stage;
}

// What each frame draws: 0 the whole frame, 1 the scene passes only, 2 the UI only.
void RunFrames(benchmark::State& state, int drawn) {
    Stage* s = GetStage();
    if (!s->renderer) {
        state.SkipWithError("GL did not start (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    double cpuDrawMs = 0.0;
    engine::RenderStats stats;
    engine::RenderFrame partial;
    if (drawn == 1) partial.passes = s->frame.passes;
    if (drawn == 2) partial.ui = s->frame.ui;
    const engine::RenderFrame& frame = drawn == 0 ? s->frame : partial;
    for (auto _ : state) {
        s->renderer->BeginFrame(kWidth, kHeight);
        s->renderer->Draw(frame);
        s->renderer->EndFrame();
        s->window->Swap();  // includes the rasteriser catching up
        stats = s->renderer->Stats();
        cpuDrawMs += stats.cpuDrawMs;
    }
    state.counters["cpu_draw_ms"] = cpuDrawMs / double(state.iterations());
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["ui_batches"] = stats.uiBatches;
    state.counters["triangles"] = stats.triangles;
}
void BM_RenderFrame300Lit500Widgets(benchmark::State& state) { RunFrames(state, 0); }
void BM_Scene300Lit(benchmark::State& state) { RunFrames(state, 1); }
void BM_Ui500Widgets(benchmark::State& state) { RunFrames(state, 2); }
BENCHMARK(BM_RenderFrame300Lit500Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scene300Lit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ui500Widgets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
