#pragma once
// MemoryPreferencesStore: a store for tests that never touches the disk.
//
// It starts from an optional pre-filled snapshot, keeps the last snapshot written and counts the
// writes, so a test can check what the game saved and when. Load returns the last written snapshot
// (or the pre-fill), as a relaunch would read it back.
#include "engine/platform/PreferencesStore.h"

namespace engine {

class MemoryPreferencesStore : public PreferencesStore {
public:
    MemoryPreferencesStore() = default;
    explicit MemoryPreferencesStore(PreferenceValues initial) : stored_(std::move(initial)) {}

    PreferenceValues Load() override { return stored_; }
    bool Write(const PreferenceValues& values) override;

    int FlushCount() const { return flushCount_; }
    // The snapshot the store holds: the last one written, or the pre-fill before any write.
    const PreferenceValues& LastWritten() const { return stored_; }
    // While set, every Write fails (and logs) as a full disk would; nothing is stored or counted.
    void SetFailWrites(bool fail) { failWrites_ = fail; }

private:
    PreferenceValues stored_;
    int flushCount_ = 0;
    bool failWrites_ = false;
};

}  // namespace engine
