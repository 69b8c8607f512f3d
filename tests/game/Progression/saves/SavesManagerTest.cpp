/*
 * Checks how the single saved record is loaded from the "Progress" preference, changed and written
 * back. The first Record() call reads the stored text and picks a path: no text gives a fresh
 * record, readable text is loaded field by field, and unreadable text is set aside while the
 * backup or a fresh record takes over. Setters then save the whole record at once. Tests therefore
 * prepare the store first, and call ResetInstance() whenever a later Record() has to read the
 * store again.
 */
#include "game/Progression/ProgressionFixture.h"

#include "Progression/SavesManager.h"

#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"
#include "engine/platform/FilePreferencesStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace Corvane::testing {
namespace {

using Saves::SavesManager;

// Compared as a whole string, so key order and spacing count as well as values. A field added to
// the record, or moved within it, has to be changed here too.
constexpr std::string_view kFreshRecord =
    R"({"isSoundsEnabled":true,"isMusicEnabled":true,"isVibrationEnabled":false,"tutorialsData":{"completedTutorials":[]},)"
    R"("currenciesData":{"currencyDatas":[]},"inventoryData":{"inStockItems":[],"equippedItems":[],"receivedItems":0},)"
    R"("inventoryBlueprintsData":{"entries":[],"receivedBlueprints":0},"turretsBlueprintsData":{"entries":[],"receivedBlueprints":0},)"
    R"("turretsData":{"turrets":[]},"playerProfileData":{"level":1,"experience":0},"completedLevels":0,)"
    R"("inventorySlotLevelData":{"SlotLevelDatas":[]},"isFirstLevelCompleted":false,"plays":0,"lastNewTurretUsed":false})";

using SavesManagerTest = ProgressionTest;

TEST_F(SavesManagerTest, FirstLaunchWritesNothingUntilTheFirstChangeThenTheFreshLine) {
    auto& record = Record();
    EXPECT_TRUE(record.IsSoundsEnabled());
    EXPECT_TRUE(record.IsMusicEnabled());
    EXPECT_FALSE(record.IsVibrationEnabled());
    EXPECT_EQ(record.PlayerProfileData().Level(), 1);
    EXPECT_EQ(Flushes(), 0);
    // ToText only builds the text; the flush count stays at 0 until Save.
    EXPECT_EQ(record.ToText(), kFreshRecord);
    record.Save();
    EXPECT_EQ(Stored(), kFreshRecord);
    EXPECT_EQ(Flushes(), 1);
    // Later calls return the same object, so references to the record stay usable until
    // ResetInstance().
    EXPECT_EQ(&Record(), &record);
}

TEST_F(SavesManagerTest, TextWithOnlyCompletedLevelsKeepsConstructedValues) {
    StoreProgress(R"({"completedLevels":3})");
    auto& record = Record();
    EXPECT_EQ(record.CompletedLevels(), 3);
    EXPECT_FALSE(record.IsSoundsEnabled());  // only the fresh record turns sound and music on
    EXPECT_FALSE(record.IsMusicEnabled());
    EXPECT_FALSE(record.IsVibrationEnabled());
    EXPECT_EQ(record.PlayerProfileData().Level(), 1);
    EXPECT_TRUE(record.InventoryData().GetInStockItems().empty());
    EXPECT_TRUE(record.TurretsData().Turrets().empty());
}

TEST_F(SavesManagerTest, RecordReadsBackNestedRecordsAndDropsUnknownKeysAtTheNextSave) {
    StoreProgress(
        R"({"bogus":{"x":1},"tutorialsData":{"completedTutorials":[0,2],"old":5},"plays":4,)"
        R"("inventoryData":{"inStockItems":[{"ID":7,"ItemType":4,"Rarity":2,"Level":3,"isEquipped":false,)"
        R"("PreviousLevelWasMerged":true,"extra":1}],"equippedItems":[],"receivedItems":9}})");
    auto& record = Record();
    EXPECT_EQ(record.Plays(), 4);
    EXPECT_TRUE(record.TutorialsData().IsCompleted(Tutorials::ETutorialType::FuseItems));
    ASSERT_EQ(record.InventoryData().GetInStockItems().size(), 1u);
    EXPECT_EQ(record.InventoryData().GetInStockItems()[0]->Level, 3);
    // AddPlay takes plays from 4 to 5 and rewrites the record from its known fields, which is what
    // drops the unknown keys at every level.
    record.AddPlay();
    const std::string saved = Stored();
    EXPECT_EQ(saved.find("bogus"), std::string::npos);
    EXPECT_EQ(saved.find("extra"), std::string::npos);
    EXPECT_NE(saved.find(R"("tutorialsData":{"completedTutorials":[0,2]})"), std::string::npos);
    EXPECT_NE(saved.find(R"({"ID":7,"ItemType":4,"Rarity":2,"Level":3,"isEquipped":false,"PreviousLevelWasMerged":true})"),
              std::string::npos);
    EXPECT_NE(saved.find(R"("plays":5)"), std::string::npos);
}

TEST_F(SavesManagerTest, EachSetterSavesOnceAndTwoChangesGiveTwoSaves) {
    auto& record = Record();
    record.SetCompletedLevels(2);
    record.AddPlay();
    EXPECT_EQ(Flushes(), 2);
    EXPECT_NE(Stored().find(R"("completedLevels":2)"), std::string::npos);
    EXPECT_NE(Stored().find(R"("plays":1)"), std::string::npos);
    record.SetSoundEnabled(false);
    record.SetMusicEnabled(false);
    record.CompleteFirstLevel();
    record.SetLastNewTurretUsed(true);
    // Two saves from above plus one for each of these four setters; changes are not gathered into
    // one save.
    EXPECT_EQ(Flushes(), 6);
    // Dropping the object forces a reload, so the checks below read what was stored and not what
    // was left in memory.
    SavesManager::ResetInstance();
    auto& reloaded = Record();
    EXPECT_FALSE(reloaded.IsSoundsEnabled());
    EXPECT_FALSE(reloaded.IsMusicEnabled());
    EXPECT_TRUE(reloaded.IsFirstLevelCompleted());
    EXPECT_TRUE(reloaded.LastNewTurretUsed());
    // Loading and writing again gives the same text, so a reload alone changes nothing.
    EXPECT_EQ(reloaded.ToText(), Stored());
}

TEST_F(SavesManagerTest, VibrationSwitchReachesTheHapticsPlayerBeforeTheSave) {
    // Starts the switch off, so the true seen later comes from SetVibrationEnabled.
    engine::Haptics::SetEnabled(false);
    auto& record = Record();
    record.Initialize();
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    record.SetVibrationEnabled(true);
    EXPECT_TRUE(engine::Haptics::IsEnabled());
    EXPECT_EQ(Flushes(), 1);
    EXPECT_NE(Stored().find(R"("isVibrationEnabled":true)"), std::string::npos);
}

// Text that cannot be read is set aside under a key of its own before a fresh record starts; the
// fresh record's first save then replaces "Progress" but not the kept text.
TEST_F(SavesManagerTest, UnreadableTextIsKeptAsideAndAFreshRecordStarts) {
    // The cut falls inside the "currenciesData" key, so the outer object is never closed.
    const std::string truncated = std::string(kFreshRecord.substr(0, 120));
    // The brackets balance, so this text is refused for its depth of 300 and not for its syntax.
    const std::string tooDeep = R"({"inventoryData":)" + std::string(300, '[') + std::string(300, ']') + "}";
    // The list, the quoted string and null are valid JSON, but the record has to be an object, so
    // they count as unreadable too.
    for (const std::string& text : {std::string("not json at all"), truncated, std::string("[1,2,3]"),
                                    std::string("\"Progress\""), std::string("null"), tooDeep}) {
        SCOPED_TRACE(text);
        StoreProgress(text);
        engine::LogCapture log;
        auto& record = Record();
        EXPECT_TRUE(record.IsSoundsEnabled());
        EXPECT_EQ(engine::Preferences::GetString("Progress.unreadable-1"), text);
        EXPECT_TRUE(log.Contains("Progress.unreadable-1"));
        EXPECT_EQ(Flushes(), 1);  // the kept text is already on the device
        record.AddPlay();
        // Looks at the newest write, after AddPlay: each save has to carry the kept text along
        // with the new record.
        EXPECT_EQ(store_->LastWritten().count("Progress.unreadable-1"), 1u);
        EXPECT_NE(Stored().find(R"("plays":1)"), std::string::npos);
        SavesManager::ResetInstance();
    }
}

// The backup's record takes the place of an unreadable one, and becomes the stored text before the
// save that keeps the unreadable text, so that save cannot rotate the good record out of the backup.
TEST_F(SavesManagerTest, UnreadableTextWithAReadableBackupRestoresTheBackupsRecord) {
    StoreProgress("{broken");
    // The backup has to be set before the first Record() call, because that call does the reading
    // and the restoring.
    store_->SetBackup(engine::PreferenceValues{{"Progress", std::string(R"({"completedLevels":4,"plays":9})")}});
    engine::LogCapture log;
    auto& record = Record();
    EXPECT_EQ(record.CompletedLevels(), 4);
    EXPECT_EQ(record.Plays(), 9);
    EXPECT_TRUE(log.Contains("restored from the backup"));
    // The restored record and the kept text reach the device in one flush.
    EXPECT_EQ(Flushes(), 1);
    // The backup's text is stored exactly as it was. A record written out by Save would list the
    // other fields as well.
    EXPECT_EQ(Stored(), R"({"completedLevels":4,"plays":9})");
    EXPECT_EQ(std::get<std::string>(store_->LastWritten().at("Progress.unreadable-1")), "{broken");
}

// The same on the device's files: the good record in preferences.json.bak survives the start and the
// saves after it, and the unreadable text stays kept.
TEST_F(SavesManagerTest, GoodRecordInTheBackupFileSurvivesAnUnreadableMainRecord) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("corvane-saves-backup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto file = dir / "preferences.json";
    // The file itself is valid JSON; only the record text inside it is cut short. The store can
    // therefore load the file, and the record's own reader has to find the damage and turn to the
    // backup.
    std::ofstream(file) << R"({"Progress": "{\"completedLevels\":"})";
    std::ofstream(dir / "preferences.json.bak") << R"({"Progress": "{\"completedLevels\":6}"})";
    engine::Preferences::UseStore(std::make_unique<engine::FilePreferencesStore>(file));
    EXPECT_EQ(Record().CompletedLevels(), 6);
    // Two saves, because one could pass with the good record still sitting in the backup file; the
    // second shows that it has really moved on.
    Record().AddPlay();
    Record().AddPlay();
    SavesManager::ResetInstance();
    // A new store on the same file, together with the reset record, makes the values below come
    // from disk. The plays are 2 because the backup had none and AddPlay ran twice.
    engine::Preferences::UseStore(std::make_unique<engine::FilePreferencesStore>(file));
    EXPECT_EQ(Record().CompletedLevels(), 6);
    EXPECT_EQ(Record().Plays(), 2);
    EXPECT_EQ(engine::Preferences::GetString("Progress.unreadable-1"), R"({"completedLevels":)");
    // The record and the file store are let go before their directory is deleted.
    SavesManager::ResetInstance();
    engine::Preferences::Reset();
    fs::remove_all(dir);
}

// With both texts broken, the main one is kept and sound is on, which marks the record as fresh.
TEST_F(SavesManagerTest, UnreadableBackupTooGivesAFreshRecord) {
    StoreProgress("{broken");
    store_->SetBackup(engine::PreferenceValues{{"Progress", std::string("{also broken")}});
    EXPECT_TRUE(Record().IsSoundsEnabled());
    EXPECT_EQ(engine::Preferences::GetString("Progress.unreadable-1"), "{broken");
}

// A record read with values dropped or changed keeps its original text once: a second start from
// the same text (its save lost) does not keep it again, and the next save holds the repaired record.
TEST_F(SavesManagerTest, RecordWithDroppedValuesKeepsItsOriginalTextOnce) {
    // This text parses as an object, so it is loaded and not refused: the string and the list are
    // dropped, plays stays 2, and the text is kept under "original" instead of "unreadable".
    const std::string original = R"({"completedLevels":"abc","inventoryData":[],"plays":2})";
    StoreProgress(original);
    EXPECT_EQ(Record().Plays(), 2);
    EXPECT_EQ(engine::Preferences::GetString("Progress.original-1"), original);
    EXPECT_EQ(Flushes(), 1);
    // Nothing has saved the repaired record yet, so "Progress" still holds the original text and
    // the second start meets the same problems. It finds an equal copy under number 1 and adds no
    // number 2.
    SavesManager::ResetInstance();
    engine::LogCapture log;
    EXPECT_EQ(Record().Plays(), 2);
    EXPECT_FALSE(engine::Preferences::HasKey("Progress.original-2"));
    EXPECT_TRUE(log.Contains("was kept under 'Progress.original-1' before"));
    // This save replaces the damaged text with the repaired record, so the third start has nothing
    // to keep.
    Record().AddPlay();
    SavesManager::ResetInstance();
    EXPECT_EQ(Record().Plays(), 3);
    EXPECT_FALSE(engine::Preferences::HasKey("Progress.original-2")) << "the saved record reads without a problem";
    EXPECT_EQ(engine::Preferences::GetString("Progress.original-1"), original);
}

// Text over the stored-text limit is kept in storage of its own (not carried in every later save).
TEST_F(SavesManagerTest, OversizedTextIsKeptApartAndTheBackupOrAFreshRecordTakesItsPlace) {
    // Elements are added until the list alone passes the limit. The closing {} follows the last
    // comma and keeps the JSON valid, so size is the only reason to refuse it.
    std::string items;
    while (items.size() <= engine::kMaxStoredTextBytes) items += R"({"ID":1,"ItemType":0,"Rarity":0,"Level":0},)";
    const std::string huge = R"({"plays":5,"inventoryData":{"inStockItems":[)" + items + R"({}]}})";
    StoreProgress(huge);
    engine::LogCapture log;
    auto& record = Record();
    // The stored text says 5, so 0 shows that none of it was loaded.
    EXPECT_EQ(record.Plays(), 0);
    EXPECT_TRUE(record.IsSoundsEnabled());
    ASSERT_EQ(store_->KeptAside().size(), 1u);
    EXPECT_EQ(store_->KeptAside()[0].second, huge);
    EXPECT_TRUE(log.Contains("more than the limit of 1048576"));
    EXPECT_FALSE(store_->LastWritten().count("Progress")) << "the stored text is on its own now";
}

TEST_F(SavesManagerTest, SecondUnreadableTextDoesNotReplaceTheFirstKeptOne) {
    // store_ has to point to the new store, since the fixture's own one is replaced. Number 1 is
    // taken by a different text, so the next free number, 2, is used.
    store_ = &engine::Preferences::UseMemoryStore(
        {{"Progress", std::string("{broken")}, {"Progress.unreadable-1", std::string("older")}});
    Record();
    EXPECT_EQ(engine::Preferences::GetString("Progress.unreadable-1"), "older");
    EXPECT_EQ(engine::Preferences::GetString("Progress.unreadable-2"), "{broken");
}

TEST_F(SavesManagerTest, StoredIntegerIsKeptAsideToo) {
    // The value is not a string at all; it is kept with its own type, which is why it is read back
    // with GetInt.
    store_ = &engine::Preferences::UseMemoryStore({{"Progress", 42}});
    Record();
    EXPECT_EQ(engine::Preferences::GetInt("Progress.unreadable-1"), 42);
}

// Empty text is treated like a first launch: no copy is kept and nothing is written.
TEST_F(SavesManagerTest, EmptyTextIsAFreshRecordWithNothingSetAside) {
    StoreProgress("");
    EXPECT_TRUE(Record().IsSoundsEnabled());
    EXPECT_FALSE(engine::Preferences::HasKey("Progress.unreadable-1"));
    EXPECT_EQ(Flushes(), 0);
}

// Values of the wrong type read as absent (logged), the rest of the record is kept; list elements of
// the wrong type are dropped, not read as phantom default elements; whole numbers out of range are
// clamped into it.
TEST_F(SavesManagerTest, WrongTypedValuesReadAsAbsentAndWrongTypedElementsAreDropped) {
    StoreProgress(
        R"({"isSoundsEnabled":"yes","completedLevels":"3","plays":2.5,"isMusicEnabled":true,)"
        R"("playerProfileData":[1],"currenciesData":{"currencyDatas":{"Currency":0}},)"
        R"("turretsData":{"turrets":[{"ID":"x","Level":2},7]},"tutorialsData":{"completedTutorials":[1,"a",2,null]},)"
        R"("inventoryData":{"inStockItems":[5,null,{"ID":7,"ItemType":4,"Rarity":2,"Level":3}],"receivedItems":1},)"
        R"("inventoryBlueprintsData":{"entries":[{"key":2,"amount":99999999999}],"receivedBlueprints":4}})");
    engine::LogCapture log;
    auto& record = Record();
    EXPECT_FALSE(record.IsSoundsEnabled());
    EXPECT_TRUE(record.IsMusicEnabled());
    EXPECT_EQ(record.CompletedLevels(), 0);
    // 2.5 is not cut to 2; a fraction counts as a wrong type and leaves the constructed 0.
    EXPECT_EQ(record.Plays(), 0);
    // The list in place of the profile is ignored, which leaves the constructed level 1.
    EXPECT_EQ(record.PlayerProfileData().Level(), 1);
    EXPECT_TRUE(record.CurrenciesData().CurrencyDatas().empty());
    ASSERT_EQ(record.TurretsData().Turrets().size(), 1u);
    EXPECT_EQ(record.TurretsData().Turrets()[0]->ID, 0) << "a record element keeps its place; only its field is dropped";
    EXPECT_EQ(record.TurretsData().Turrets()[0]->Level, 2);
    EXPECT_EQ(record.TutorialsData().CompletedTutorials(),
              (std::vector<Tutorials::ETutorialType>{Tutorials::ETutorialType::UpgradeTurret,
                                                     Tutorials::ETutorialType::FuseItems}));
    EXPECT_FALSE(record.TutorialsData().IsCompleted(Tutorials::ETutorialType::Inventory));
    ASSERT_EQ(record.InventoryData().GetInStockItems().size(), 1u);
    EXPECT_EQ(record.InventoryData().GetInStockItems()[0]->ID, 7);
    // 99999999999 does not fit an int, so it becomes INT_MAX; the received total is read on its
    // own and stays 4.
    EXPECT_EQ(record.InventoryBlueprintsData().GetAmount(Inventory::InventoryItemBlueprint::Boots_Blueprint), INT_MAX);
    EXPECT_EQ(record.InventoryBlueprintsData().ReceivedBlueprints(), 4);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 10u);
    // The five are the turret 7, the tutorials "a" and null, and the items 5 and null.
    EXPECT_EQ(log.CountContaining("the element is dropped from the list"), 5u);
    EXPECT_TRUE(log.Contains("inventoryData.inStockItems[0]: expected an object; the element is dropped"));
    EXPECT_TRUE(log.Contains("entries[0].amount: integer out of range; clamped to 2147483647"));
    record.Save();
    EXPECT_NE(Stored().find(R"("inStockItems":[{"ID":7,)"), std::string::npos) << "no phantom item is saved back";
}

TEST_F(SavesManagerTest, OutOfRangeCompletedLevelsIsClampedNotReadAsZero) {
    for (const auto& [text, expected] : {std::pair{R"({"completedLevels":99999999999})", INT_MAX},
                                         std::pair{R"({"completedLevels":-99999999999})", INT_MIN}}) {
        SCOPED_TRACE(text);
        StoreProgress(text);
        EXPECT_EQ(Record().CompletedLevels(), expected);
        // Needed for the second text to be read; otherwise Record() would still return the one
        // clamped to INT_MAX.
        SavesManager::ResetInstance();
    }
}

}  // namespace
}  // namespace Corvane::testing
