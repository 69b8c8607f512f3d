// Rasterising one shipped icon at the widths screens draw icons at: what a new size step costs the
// frame that first draws it.
#include "engine/render/VectorImage.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadIcon() {
    std::ifstream in(std::string(CORVANE_BENCH_CONTENT_DIR) + "/Sprites/Items/EnergyCore.svg", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_RasteriseIcon(benchmark::State& state) {
    const std::string svg = ReadIcon();
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::RasteriseResult r = engine::RasteriseSvg(svg, width);
        if (r.image.IsEmpty()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.image.rgba.data());
    }
}
BENCHMARK(BM_RasteriseIcon)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
