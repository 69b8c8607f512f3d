/*
 * Keeps snapshots and set-aside texts in memory, with a switch that makes both kinds of write fail
 * before they change anything.
 */
#include "engine/platform/MemoryPreferencesStore.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine {

bool MemoryPreferencesStore::Write(const PreferenceValues& values) {
    if (failWrites_) {
        Log::Error("MemoryPreferencesStore: write refused (simulated storage failure)");
        return false;
    }
    // Pre-filled with A, then given B and C, the store holds C with B as backup.
    backup_ = std::move(stored_);
    stored_ = values;
    ++flushCount_;
    return true;
}

std::optional<std::string> MemoryPreferencesStore::KeepAside(std::string_view name, std::string_view text) {
    if (failWrites_) {
        Log::Error("MemoryPreferencesStore: keeping '{}' aside refused (simulated storage failure)", name);
        return std::nullopt;
    }
    // The number counts all texts kept so far, whatever their name, so no two share one.
    keptAside_.emplace_back(fmt::format("{}-{}", name, keptAside_.size() + 1), std::string(text));
    return "memory:" + keptAside_.back().first;
}

}  // namespace engine
