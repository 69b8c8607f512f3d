#include "game/Progression/ProgressionFixture.h"

#include "Progression/SavesManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Corvane::testing {
namespace {

using Saves::SavesManager;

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
    EXPECT_EQ(record.ToText(), kFreshRecord);
    record.Save();
    EXPECT_EQ(Stored(), kFreshRecord);
    EXPECT_EQ(Flushes(), 1);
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
    EXPECT_EQ(Flushes(), 6);
    SavesManager::ResetInstance();
    auto& reloaded = Record();
    EXPECT_FALSE(reloaded.IsSoundsEnabled());
    EXPECT_FALSE(reloaded.IsMusicEnabled());
    EXPECT_TRUE(reloaded.IsFirstLevelCompleted());
    EXPECT_TRUE(reloaded.LastNewTurretUsed());
    EXPECT_EQ(reloaded.ToText(), Stored());
}

TEST_F(SavesManagerTest, VibrationSwitchReachesTheHapticsPlayerBeforeTheSave) {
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
    const std::string truncated = std::string(kFreshRecord.substr(0, 120));
    for (const std::string& text : {std::string("not json at all"), truncated, std::string("[1,2,3]"),
                                    std::string("\"Progress\""), std::string("null")}) {
        SCOPED_TRACE(text);
        StoreProgress(text);
        engine::LogCapture log;
        auto& record = Record();
        EXPECT_TRUE(record.IsSoundsEnabled());
        EXPECT_EQ(engine::Preferences::GetString("Progress.unreadable-1"), text);
        EXPECT_TRUE(log.Contains("Progress.unreadable-1"));
        EXPECT_EQ(Flushes(), 1);  // the kept text is already on the device
        record.AddPlay();
        EXPECT_EQ(store_->LastWritten().count("Progress.unreadable-1"), 1u);
        EXPECT_NE(Stored().find(R"("plays":1)"), std::string::npos);
        SavesManager::ResetInstance();
    }
}

TEST_F(SavesManagerTest, SecondUnreadableTextDoesNotReplaceTheFirstKeptOne) {
    store_ = &engine::Preferences::UseMemoryStore(
        {{"Progress", std::string("{broken")}, {"Progress.unreadable-1", std::string("older")}});
    Record();
    EXPECT_EQ(engine::Preferences::GetString("Progress.unreadable-1"), "older");
    EXPECT_EQ(engine::Preferences::GetString("Progress.unreadable-2"), "{broken");
}

TEST_F(SavesManagerTest, StoredIntegerIsKeptAsideToo) {
    store_ = &engine::Preferences::UseMemoryStore({{"Progress", 42}});
    Record();
    EXPECT_EQ(engine::Preferences::GetInt("Progress.unreadable-1"), 42);
}

TEST_F(SavesManagerTest, EmptyTextIsAFreshRecordWithNothingSetAside) {
    StoreProgress("");
    EXPECT_TRUE(Record().IsSoundsEnabled());
    EXPECT_FALSE(engine::Preferences::HasKey("Progress.unreadable-1"));
    EXPECT_EQ(Flushes(), 0);
}

// Values of the wrong type read as absent (logged), the rest of the record is kept.
TEST_F(SavesManagerTest, WrongTypedValuesReadAsAbsent) {
    StoreProgress(
        R"({"isSoundsEnabled":"yes","completedLevels":"3","plays":2.5,"isMusicEnabled":true,)"
        R"("playerProfileData":[1],"currenciesData":{"currencyDatas":{"Currency":0}},)"
        R"("turretsData":{"turrets":[{"ID":"x","Level":2},7]},"tutorialsData":{"completedTutorials":[1,"a",null]},)"
        R"("inventoryBlueprintsData":{"entries":[{"key":2,"amount":99999999999}],"receivedBlueprints":4}})");
    engine::LogCapture log;
    auto& record = Record();
    EXPECT_FALSE(record.IsSoundsEnabled());
    EXPECT_TRUE(record.IsMusicEnabled());
    EXPECT_EQ(record.CompletedLevels(), 0);
    EXPECT_EQ(record.Plays(), 0);
    EXPECT_EQ(record.PlayerProfileData().Level(), 1);
    EXPECT_TRUE(record.CurrenciesData().CurrencyDatas().empty());
    ASSERT_EQ(record.TurretsData().Turrets().size(), 2u);
    EXPECT_EQ(record.TurretsData().Turrets()[0]->ID, 0);
    EXPECT_EQ(record.TurretsData().Turrets()[0]->Level, 2);
    EXPECT_EQ(record.TutorialsData().CompletedTutorials().size(), 3u);
    EXPECT_EQ(record.InventoryBlueprintsData().GetAmount(Inventory::InventoryItemBlueprint::Boots_Blueprint), 0);
    EXPECT_EQ(record.InventoryBlueprintsData().ReceivedBlueprints(), 4);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 6u);
    EXPECT_FALSE(engine::Preferences::HasKey("Progress.unreadable-1"));
}

}  // namespace
}  // namespace Corvane::testing
