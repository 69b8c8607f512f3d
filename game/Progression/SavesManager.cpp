/*
 * Loads, restores and writes the one saved record of progress and settings, held in a single
 * cached slot. The first Instance() call runs Load(), which turns the stored text into a record
 * through FromText(); when that fails, the backup text is tried, then a fresh record is made, and
 * the unusable original is kept elsewhere. From then on callers change the cached record in place
 * and Save() writes all of it back as one text. The setters here save by themselves, while a
 * change made straight to a field of a nested record reaches storage only with the next Save().
 */
#include "Progression/SavesManager.h"

#include "Foundation/FoundationState.h"
#include "Progression/SavedRecord.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

namespace Corvane::Saves {

namespace {
// A function-local static is built on first use, so the slot is ready even when another file's
// static initialiser asks for the record.
std::unique_ptr<SavesManager>& Cached() {
    static std::unique_ptr<SavesManager> instance;
    return instance;
}

// Keeps stored text under a key of its own ("Progress.<what>-<n>"), so that the record that replaces
// it never erases the player's data without a trace; text kept so before is not kept twice. The
// kept text is saved at once.
void KeepUnderOwnKey(const engine::PreferenceValue& value, std::string_view what, std::string_view why) {
    std::string key;
    // Tries n = 1, 2, 3 and so on until a key is free or already holds the same text. With other
    // text under Progress.unreadable-1 and nothing under Progress.unreadable-2, the text goes to
    // the second key; when the same text is met again, the loop stops at n = 2 and writes nothing.
    for (int n = 1;; ++n) {
        key = fmt::format("{}.{}-{}", SavesManager::Key, what, n);
        if (!engine::Preferences::HasKey(key)) break;
        const auto* text = std::get_if<std::string>(&value);
        if (text && engine::Preferences::GetString(key) == *text) {
            engine::Log::Warning("SavesManager: the stored progress {}; it was kept under '{}' before", why, key);
            return;
        }
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        engine::Preferences::SetString(key, *text);
    } else {
        engine::Preferences::SetInt(key, std::get<int>(value));
    }
    engine::Log::Error("SavesManager: the stored progress {}; the original is kept under '{}'", why, key);
    engine::Preferences::Save();
}

// Text too large to carry in every save goes to storage of its own (under a key if that fails).
void KeepOversized(const std::string& text) {
    const std::string why = fmt::format("is {} bytes, more than the limit of {}", text.size(), engine::kMaxStoredTextBytes);
    if (const auto where = engine::Preferences::KeepAside(fmt::format("{}.oversized", SavesManager::Key), text)) {
        engine::Log::Error("SavesManager: the stored progress {}; it is kept as '{}'", why, *where);
        // Deleted only after the copy has been kept; left in place, the oversized text would be
        // met again by the next load unless a save had replaced it.
        engine::Preferences::DeleteKey(SavesManager::Key);
        engine::Preferences::Save();
        return;
    }
    KeepUnderOwnKey(text, "unreadable", why);
}

// The record the backup holds, when the stored one cannot be used; it becomes the stored text, so
// the save that keeps the unreadable text aside does not rotate the good record out of the backup.
std::unique_ptr<SavesManager> FromBackup(const engine::PreferenceValue& unusable) {
    const auto backup = engine::Preferences::BackupString(SavesManager::Key);
    const auto* text = std::get_if<std::string>(&unusable);
    // Text equal to the backup has just been refused, so reading it again would only fail again. A
    // stored int has no text to compare and goes on to the backup.
    if (!backup || backup->empty() || (text && *text == *backup)) return nullptr;
    auto record = SavesManager::FromText(*backup);
    if (!record) return nullptr;
    engine::Preferences::SetString(SavesManager::Key, *backup);
    engine::Log::Warning("SavesManager: the stored progress was restored from the backup");
    return record;
}

std::unique_ptr<SavesManager> FromBackupOrFresh(const engine::PreferenceValue& unusable) {
    auto record = FromBackup(unusable);
    return record ? std::move(record) : SavesManager::CreateFresh();
}
}  // namespace

void SaveRecord() { SavesManager::Instance().Save(); }

// The quoted names are the keys of the stored text, and the same binding serves reading and
// writing, so renaming one leaves that value in existing saves unread.
void SavesManager::Bind(engine::FieldBinder& b) {
    engine::Bind(b, "isSoundsEnabled", isSoundsEnabled);
    engine::Bind(b, "isMusicEnabled", isMusicEnabled);
    engine::Bind(b, "isVibrationEnabled", isVibrationEnabled);
    engine::Bind(b, "tutorialsData", tutorialsData);
    engine::Bind(b, "currenciesData", currenciesData);
    engine::Bind(b, "inventoryData", inventoryData);
    engine::Bind(b, "inventoryBlueprintsData", inventoryBlueprintsData);
    engine::Bind(b, "turretsBlueprintsData", turretsBlueprintsData);
    engine::Bind(b, "turretsData", turretsData);
    engine::Bind(b, "playerProfileData", playerProfileData);
    engine::Bind(b, "completedLevels", completedLevels);
    engine::Bind(b, "inventorySlotLevelData", inventorySlotLevelData);
    engine::Bind(b, "isFirstLevelCompleted", isFirstLevelCompleted);
    engine::Bind(b, "plays", plays);
    engine::Bind(b, "lastNewTurretUsed", lastNewTurretUsed);
}

std::unique_ptr<SavesManager> SavesManager::FromText(std::string_view text, int* problems) {
    if (problems) *problems = 0;
    if (text.empty()) return nullptr;
    // Reading starts from the member defaults, where all three switches are off, and not from
    // CreateFresh(), which turns sound and music on.
    auto record = std::make_unique<SavesManager>();
    engine::JsonReadOptions options;
    options.source = fmt::format("stored preference '{}'", Key);
    options.maxBytes = engine::kMaxStoredTextBytes;
    options.problemCount = problems;
    if (!engine::FromJson(text, *record, options)) return nullptr;
    return record;
}

std::unique_ptr<SavesManager> SavesManager::CreateFresh() {
    auto record = std::make_unique<SavesManager>();
    record->isSoundsEnabled = true;
    record->isMusicEnabled = true;
    record->isVibrationEnabled = false;
    return record;
}

std::unique_ptr<SavesManager> SavesManager::Load() {
    if (!engine::Preferences::HasKey(Key)) return CreateFresh();
    // A stored int is not a record either; the sentinel tells it from a stored string.
    static constexpr std::string_view notAString = "\x01";
    const std::string text = engine::Preferences::GetString(Key, notAString);
    if (text == notAString) {
        const int stored = engine::Preferences::GetInt(Key);
        auto record = FromBackupOrFresh(stored);
        KeepUnderOwnKey(stored, "unreadable", "is not a text");
        return record;
    }
    // An empty text holds nothing worth keeping, so it counts as no record at all and the backup
    // is not asked.
    if (text.empty()) return CreateFresh();
    if (text.size() > engine::kMaxStoredTextBytes) {
        KeepOversized(text);
        return FromBackupOrFresh(text);
    }
    int problems = 0;
    if (auto record = FromText(text, &problems)) {
        if (problems > 0) KeepUnderOwnKey(text, "original", "had values that could not be read as they were");
        return record;
    }
    // The backup must be put back before the next call, because KeepUnderOwnKey() flushes the
    // preferences.
    auto record = FromBackupOrFresh(text);
    KeepUnderOwnKey(text, "unreadable", "could not be read");
    return record;
}

SavesManager& SavesManager::Instance() {
    auto& cached = Cached();
    if (!cached) {
        AddStateReset(&cached, ResetInstance);
        // The slot is still empty while Load() runs, so nothing that Load() calls may use
        // Instance() or SaveRecord(): that would start a second load inside the first.
        cached = Load();
    }
    return *cached;
}

// Destroys the record, so references taken from Instance() or its accessors end here and changes
// not yet saved are lost.
void SavesManager::ResetInstance() { Cached().reset(); }

std::string SavesManager::ToText() { return engine::ToJson(*this); }

void SavesManager::Save() {
    engine::Preferences::SetString(Key, ToText());
    engine::Preferences::Save();
}

void SavesManager::Initialize() { engine::Haptics::SetEnabled(isVibrationEnabled); }

// The value is stored as given, without a range check, and may also lower the count. Turret
// unlocks compare this count + 1 with a definition's unlock stage.
void SavesManager::SetCompletedLevels(int value) {
    completedLevels = value;
    Save();
}

void SavesManager::SetSoundEnabled(bool enabled) {
    isSoundsEnabled = enabled;
    Save();
}

void SavesManager::SetMusicEnabled(bool enabled) {
    isMusicEnabled = enabled;
    Save();
}

void SavesManager::SetVibrationEnabled(bool enabled) {
    isVibrationEnabled = enabled;
    // Without this call the haptics player would learn of the change only through Initialize() at
    // the next start.
    engine::Haptics::SetEnabled(enabled);
    Save();
}

void SavesManager::CompleteFirstLevel() {
    isFirstLevelCompleted = true;
    Save();
}

void SavesManager::AddPlay() {
    plays = SaturatingAdd(plays, 1);
    Save();
}

void SavesManager::SetLastNewTurretUsed(bool used) {
    lastNewTurretUsed = used;
    Save();
}

}  // namespace Corvane::Saves
