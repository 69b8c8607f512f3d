#include "engine/platform/MemoryPreferencesStore.h"

#include "engine/core/Log.h"

namespace engine {

bool MemoryPreferencesStore::Write(const PreferenceValues& values) {
    if (failWrites_) {
        Log::Error("MemoryPreferencesStore: write refused (simulated storage failure)");
        return false;
    }
    stored_ = values;
    ++flushCount_;
    return true;
}

}  // namespace engine
