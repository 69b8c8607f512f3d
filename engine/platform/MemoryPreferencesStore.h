#pragma once
// MemoryPreferencesStore: a store for tests that never touches the disk.
//
// It starts from an optional pre-filled snapshot, keeps the last snapshot written and counts the
// writes, so a test can check what the game saved and when. Load returns the last written snapshot
// (or the pre-fill), as a relaunch would read it back. Like the file store it keeps the snapshot
// before the last write as its backup, and keeps texts set aside in a list of their own.
#include "engine/platform/PreferencesStore.h"

#include <utility>
#include <vector>

namespace engine {

class MemoryPreferencesStore : public PreferencesStore {
public:
    MemoryPreferencesStore() = default;
    explicit MemoryPreferencesStore(PreferenceValues initial) : stored_(std::move(initial)) {}

    PreferenceValues Load() override { return stored_; }
    bool Write(const PreferenceValues& values) override;
    std::optional<PreferenceValues> LoadBackup() override { return backup_; }
    std::optional<std::string> KeepAside(std::string_view name, std::string_view text) override;

    int FlushCount() const { return flushCount_; }
    // The snapshot the store holds: the last one written, or the pre-fill before any write.
    const PreferenceValues& LastWritten() const { return stored_; }
    // While set, every Write fails (and logs) as a full disk would; nothing is stored or counted.
    void SetFailWrites(bool fail) { failWrites_ = fail; }
    // Replaces the backup snapshot (none: no backup), as a previous run would have left it.
    void SetBackup(std::optional<PreferenceValues> backup) { backup_ = std::move(backup); }
    // Every text kept aside, in order: the name it was kept under and the text.
    const std::vector<std::pair<std::string, std::string>>& KeptAside() const { return keptAside_; }

private:
    PreferenceValues stored_;
    std::optional<PreferenceValues> backup_;
    std::vector<std::pair<std::string, std::string>> keptAside_;
    int flushCount_ = 0;
    bool failWrites_ = false;
};

}  // namespace engine
