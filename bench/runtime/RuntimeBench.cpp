// Per-frame cost of the object model: hook dispatch over many components, and building and
// destroying a template of 20 objects.
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class Ticker : public engine::Component {
    ENGINE_TYPE_NAME(Ticker)
public:
    int ticks = 0;

protected:
    void OnUpdate() override { ++ticks; }
};

void FrameDispatch(benchmark::State& state) {
    // The library runs this function repeatedly with growing iteration counts, so objects left
    // from an earlier run must not add to the load.
    engine::FrameLoop::ResetWorld();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("T")->AddComponent<Ticker>();
    // Kept outside the timed loop so the one-time start work is not measured.
    engine::FrameLoop::RunFrame(1.f / 60.f);  // starts them
    for (auto _ : state) engine::FrameLoop::RunFrame(1.f / 60.f);
    // Component updates per second, inverted to seconds per component: 100 iterations over 1000
    // components in 2 ms give 2e-8, which is 20 ns.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(FrameDispatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::string TwentyObjectTemplate() {
    std::string children;
    for (int i = 0; i < 19; ++i) {
        // JSON allows no trailing comma, so the separator goes before each child but the first.
        // The 19 children and the root make 20 objects.
        if (i) children += ",";
        children += R"({"name": "Child)" + std::to_string(i) +
                    R"(", "transform": {"position": [1, 2, 3]}, "components": [{"type": "Ticker"}]})";
    }
    return R"({"type": "Template", "name": "Root", "components": [{"type": "Ticker"}], "children": [)" + children +
           "]}";
}

void InstantiateAndDestroy(benchmark::State& state) {
    engine::FrameLoop::ResetWorld();
    engine::RegisterRuntimeTypes();
    // The template's text names its components "Ticker", so the type is registered before that
    // text is loaded.
    engine::ComponentRegistry::Register<Ticker>();
    auto templ = std::dynamic_pointer_cast<engine::Template>(
        engine::Resources::LoadFromText("Bench/Twenty", TwentyObjectTemplate()));
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(templ);
        // Destroying inside the iteration keeps the world the same size for the next one.
        engine::DestroyImmediate(go);
    }
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
