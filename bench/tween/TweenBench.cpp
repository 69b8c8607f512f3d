// One frame of 1,000 running tweens (moves of 1,000 transforms, endless yoyo loops), the load of a
// busy battle. Reported as the median of repetitions; the budget is 0.1 ms per frame.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ThousandRunningTweens(benchmark::State& state) {
    engine::FrameLoop::ResetWorld();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = engine::GameObject::Create("Box")->GetTransform();
        engine::Tweens::LocalMove(t, {1.f, static_cast<float>(i), 0.f}, 0.5f + 0.001f * static_cast<float>(i))
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) engine::Tweens::Update(1.f / 60.f, 1.f / 60.f);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(BM_ThousandRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
