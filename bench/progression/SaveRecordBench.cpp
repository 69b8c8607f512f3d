// One save of a record with 200 items and 10 turret records: the JSON text of the whole record
// plus the flushed atomic write of the real file store (data sync of the new file, one sync of the
// folder), in a temporary folder. Wall time, since most of a save is spent waiting on the disk; the
// median of the repetitions is the figure to read.
#include "Progression/SavesManager.h"

#include "engine/core/Log.h"
#include "engine/platform/FilePreferencesStore.h"
#include "engine/platform/Preferences.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Corvane::Saves::SavesManager;

std::string WellPlayedRecord() {
    std::string items;
    for (int i = 0; i < 200; ++i) {
        if (i) items += ',';
        items += "{\"ID\":" + std::to_string(i % 12 + 1) + ",\"ItemType\":" + std::to_string(i % 6) +
                 ",\"Rarity\":" + std::to_string(i % 5) + ",\"Level\":7,\"isEquipped\":false,\"PreviousLevelWasMerged\":true}";
    }
    std::string turrets;
    for (int i = 0; i < 10; ++i) {
        if (i) turrets += ',';
        turrets += "{\"ID\":" + std::to_string(i + 1) + ",\"Level\":4,\"isUnlocked\":true}";
    }
    return "{\"isSoundsEnabled\":true,\"isMusicEnabled\":true,\"inventoryData\":{\"inStockItems\":[" + items +
           "],\"equippedItems\":[],\"receivedItems\":200},\"turretsData\":{\"turrets\":[" + turrets +
           "]},\"currenciesData\":{\"currencyDatas\":[{\"Currency\":0,\"Amount\":123456},{\"Currency\":1,\"Amount\":789}]}}";
}

void BM_SaveRecord200Items10Turrets(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const auto dir = std::filesystem::temp_directory_path() / ("corvane-bench-progression-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    engine::Preferences::UseStore(std::make_unique<engine::FilePreferencesStore>(dir / "preferences.json"));
    engine::Preferences::SetString(SavesManager::Key, WellPlayedRecord());
    SavesManager::ResetInstance();
    auto& record = SavesManager::Instance();
    for (auto _ : state) record.Save();
    state.counters["bytes"] = static_cast<double>(record.ToText().size());
    SavesManager::ResetInstance();
    engine::Preferences::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRecord200Items10Turrets)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SerialiseRecord200Items10Turrets(benchmark::State& state) {
    auto record = SavesManager::FromText(WellPlayedRecord());
    for (auto _ : state) benchmark::DoNotOptimize(record->ToText());
}
BENCHMARK(BM_SerialiseRecord200Items10Turrets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
