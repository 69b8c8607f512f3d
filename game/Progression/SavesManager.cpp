#include "Progression/SavesManager.h"

#include "Foundation/FoundationState.h"
#include "Progression/SavedRecord.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

namespace Corvane::Saves {

namespace {
std::unique_ptr<SavesManager>& Cached() {
    static std::unique_ptr<SavesManager> instance;
    return instance;
}

// Keeps stored text that cannot be read under a key of its own, so that the fresh record that
// replaces it never erases the player's data without a trace.
void SetAsideUnreadable(const engine::PreferenceValue& value) {
    int n = 1;
    std::string key;
    do {
        key = fmt::format("{}.unreadable-{}", SavesManager::Key, n++);
    } while (engine::Preferences::HasKey(key));
    if (const auto* text = std::get_if<std::string>(&value)) {
        engine::Preferences::SetString(key, *text);
    } else {
        engine::Preferences::SetInt(key, std::get<int>(value));
    }
    engine::Log::Error("SavesManager: the stored progress could not be read; it is kept under '{}' and a new "
                       "record starts",
                       key);
    engine::Preferences::Save();
}
}  // namespace

void SaveRecord() { SavesManager::Instance().Save(); }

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

std::unique_ptr<SavesManager> SavesManager::FromText(std::string_view text) {
    if (text.empty()) return nullptr;
    auto record = std::make_unique<SavesManager>();
    engine::JsonReadOptions options;
    options.source = fmt::format("stored preference '{}'", Key);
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
        SetAsideUnreadable(engine::Preferences::GetInt(Key));
        return CreateFresh();
    }
    if (text.empty()) return CreateFresh();
    if (auto record = FromText(text)) return record;
    SetAsideUnreadable(text);
    return CreateFresh();
}

SavesManager& SavesManager::Instance() {
    auto& cached = Cached();
    if (!cached) {
        AddStateReset(&cached, ResetInstance);
        cached = Load();
    }
    return *cached;
}

void SavesManager::ResetInstance() { Cached().reset(); }

std::string SavesManager::ToText() { return engine::ToJson(*this); }

void SavesManager::Save() {
    engine::Preferences::SetString(Key, ToText());
    engine::Preferences::Save();
}

void SavesManager::Initialize() { engine::Haptics::SetEnabled(isVibrationEnabled); }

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
