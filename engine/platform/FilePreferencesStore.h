#pragma once
// FilePreferencesStore: the stored preferences as one JSON object on disk (key -> string or int).
//
// The player's progress is one of these values, so the file is never left half-written and a file
// that cannot be read is never deleted:
// - Write puts the snapshot in a new temporary file beside the real one, flushes and syncs its data,
//   links the current file as the backup (<file>.bak, replacing an older backup; a copy where the
//   folder has no hard links), renames the temporary over the real name and syncs the folder once.
//   The real name thus always holds a whole file, the old one or the new one, whenever the save is
//   cut short. Temporaries left by an interrupted save are ignored, and removed after the first
//   save of a run that succeeds.
// - Load reads the file, else the backup (missing, unparsable, not an object, truncated, nested
//   deeper or larger than the limits of engine/core/DataLimits.h). A file that cannot be read is
//   moved aside to <name>.corrupt-<UTC time>[-n] and reported as an error; with neither readable,
//   the store starts empty. An entry of another type (array, float, bool, null, an int out of
//   range) is skipped with a warning and the rest is kept.
// - KeepAside writes a text to <file>.<name>-<UTC time>[-n], a file no save touches.
#include "engine/platform/PreferencesStore.h"

#include <filesystem>

namespace engine {

class FilePreferencesStore : public PreferencesStore {
public:
    // Where a save can be cut short, as by a crash or a power loss (test hook).
    enum class Interruption {
        None,
        AfterTemporaryWritten,  // the temporary is complete and synced; nothing renamed yet
        AfterBackupLinked,      // the current file is also the backup; the temporary is not renamed
    };

    explicit FilePreferencesStore(std::filesystem::path file);

    PreferenceValues Load() override;
    bool Write(const PreferenceValues& values) override;
    std::optional<PreferenceValues> LoadBackup() override;
    std::optional<std::string> KeepAside(std::string_view name, std::string_view text) override;

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path BackupFile() const;

    // The next Write stops at `point` and returns false, leaving the files as they are there.
    void InterruptNextWrite(Interruption point) { interruption_ = point; }

private:
    std::filesystem::path file_;
    Interruption interruption_ = Interruption::None;
    bool leftoversRemoved_ = false;
};

}  // namespace engine
