#pragma once
// SavesManager: the single saved record of all progress and the three settings switches. Loaded
// from the stored preference "Progress" on first access and kept for the run; every change writes
// the whole record as one compact JSON object and flushes the preferences at once.
//
// Nothing a player saved is overwritten without a trace:
// - stored text that cannot be read (not JSON, not an object, not a string, nested too deep) is kept
//   under "Progress.unreadable-<n>" with an error line; the backup's record takes its place if it
//   can be read, else a fresh record;
// - text larger than the stored-text limit is kept in storage of its own, then the same;
// - a record read with values dropped or changed (wrong-typed values and list elements, numbers
//   clamped into range) keeps its original text once under "Progress.original-<n>".
#include "Progression/BlueprintsData.h"
#include "Progression/GameCurrenciesData.h"
#include "Progression/InventoryData.h"
#include "Progression/InventorySlotLevelData.h"
#include "Progression/InventoryTypes.h"
#include "Progression/PlayerProfileData.h"
#include "Progression/TurretsData.h"
#include "Progression/TutorialsData.h"

#include "engine/assets/FieldBinder.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Saves {

class SavesManager {
public:
    static constexpr std::string_view Key = "Progress";

    // The record: read from storage (or created fresh) on the first call.
    static SavesManager& Instance();
    // Drops the cached record, so the next Instance() loads again (test fixtures).
    static void ResetInstance();

    // Reads a record from text by the reading rules; none for empty text or text that is not a
    // JSON object (or is too deep or too long). `problems`, when given, receives how many values were
    // dropped or changed. Nothing is stored or set aside here.
    static std::unique_ptr<SavesManager> FromText(std::string_view text, int* problems = nullptr);
    // A fresh record: sound and music on, vibration off, profile level 1, the rest empty.
    static std::unique_ptr<SavesManager> CreateFresh();

    // The record as compact JSON text in field order.
    std::string ToText();
    // Writes the whole record under "Progress" and flushes the stored preferences.
    void Save();
    // Hands the vibration switch to the haptics player (start-up).
    void Initialize();

    bool IsSoundsEnabled() const { return isSoundsEnabled; }
    bool IsMusicEnabled() const { return isMusicEnabled; }
    bool IsVibrationEnabled() const { return isVibrationEnabled; }
    ::Corvane::Tutorials::TutorialsData& TutorialsData() { return tutorialsData; }
    ::Corvane::Economy::GameCurrenciesData& CurrenciesData() { return currenciesData; }
    ::Corvane::Inventory::InventoryData& InventoryData() { return inventoryData; }
    ::Corvane::BlueprintsData<::Corvane::Inventory::InventoryItemBlueprint>& InventoryBlueprintsData() {
        return inventoryBlueprintsData;
    }
    ::Corvane::BlueprintsData<int>& TurretsBlueprintsData() { return turretsBlueprintsData; }
    ::Corvane::Turrets::TurretsData& TurretsData() { return turretsData; }
    ::Corvane::Profile::PlayerProfileData& PlayerProfileData() { return playerProfileData; }
    ::Corvane::Inventory::InventorySlotLevelData& InventorySlotLevelData() { return inventorySlotLevelData; }
    int CompletedLevels() const { return completedLevels; }
    bool IsFirstLevelCompleted() const { return isFirstLevelCompleted; }
    int Plays() const { return plays; }
    bool LastNewTurretUsed() const { return lastNewTurretUsed; }

    void SetCompletedLevels(int value);
    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    void SetVibrationEnabled(bool enabled);
    void CompleteFirstLevel();
    void AddPlay();
    void SetLastNewTurretUsed(bool used);

    void Bind(engine::FieldBinder& b);

private:
    static std::unique_ptr<SavesManager> Load();

    bool isSoundsEnabled = false;
    bool isMusicEnabled = false;
    bool isVibrationEnabled = false;
    ::Corvane::Tutorials::TutorialsData tutorialsData;
    ::Corvane::Economy::GameCurrenciesData currenciesData;
    ::Corvane::Inventory::InventoryData inventoryData;
    ::Corvane::BlueprintsData<::Corvane::Inventory::InventoryItemBlueprint> inventoryBlueprintsData;
    ::Corvane::BlueprintsData<int> turretsBlueprintsData;
    ::Corvane::Turrets::TurretsData turretsData;
    ::Corvane::Profile::PlayerProfileData playerProfileData;
    int completedLevels = 0;
    ::Corvane::Inventory::InventorySlotLevelData inventorySlotLevelData;
    bool isFirstLevelCompleted = false;
    int plays = 0;
    bool lastNewTurretUsed = false;
};

}  // namespace Corvane::Saves
