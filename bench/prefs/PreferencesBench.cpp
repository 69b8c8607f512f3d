// The cost of what the game does after every change to its progress: set the saved record (a 20 KB
// string) and Save, which writes the file atomically and syncs it to disk. Real time, since most of
// it is spent waiting on the disk. Run with --benchmark_repetitions for a median.
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string Record() {
    std::string record;
    while (record.size() < 20 * 1024) record += R"({"level": 12, "stars": 3, "name": "Château \"Nord\""},)";
    return record;
}

void BM_PreferencesSave20KBRecord(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("corvane-bench-prefs-" + std::to_string(::getpid()));
    engine::Paths::SetDataDir(folder);
    engine::Preferences::Reset();
    std::string record = Record();
    int turn = 0;
    for (auto _ : state) {
        record[0] = static_cast<char>('a' + turn++ % 26);  // a changed record every time, as in play
        engine::Preferences::SetString("record", record);
        engine::Preferences::SetInt("coins", turn);
        if (!engine::Preferences::Save()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
    engine::Preferences::Reset();
    engine::Paths::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesSave20KBRecord)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
