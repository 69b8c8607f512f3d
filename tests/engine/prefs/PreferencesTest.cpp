/*
 * Exercises the static preferences API over two stores: one in memory that counts writes and can
 * be told to fail, and the default file in the data folder. Sets and deletes change the values
 * held in memory, and Save passes them on to the store. Preferences and paths are process-wide, so
 * the fixture resets both around each test.
 */
#include "engine/platform/Preferences.h"

#include "PrefsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

namespace {

using engine::Paths;
using engine::Preferences;
using engine::PreferenceValues;
using namespace std::string_literals;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        Preferences::Reset();
        Paths::Reset();
    }
};

TEST_F(PreferencesTest, AKeyHoldsOneKindAndOtherReadsGiveTheDefault) {
    Preferences::UseMemoryStore({{"coins", 5}, {"name", "Ada"s}});
    EXPECT_EQ(Preferences::GetInt("coins", -1), 5);
    // The key exists but holds an int, so the string read gives its default and not the text 5.
    EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetString("missing", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("missing"));

    Preferences::SetString("coins", "many");  // a set replaces the kind too
    EXPECT_EQ(Preferences::GetString("coins"), "many");
    EXPECT_EQ(Preferences::GetInt("coins", -1), -1);

    Preferences::DeleteKey("coins");
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(Preferences::HasKey("name"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST_F(PreferencesTest, ValuesReachTheStoreOnlyAtSave) {
    auto& store = Preferences::UseMemoryStore({{"coins", 5}});
    Preferences::SetInt("coins", 6);
    Preferences::SetString("record", "{}");
    EXPECT_EQ(store.FlushCount(), 0);
    EXPECT_EQ(store.LastWritten(), (PreferenceValues{{"coins", 5}}));

    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_EQ(store.LastWritten(), (PreferenceValues{{"coins", 6}, {"record", "{}"s}}));

    store.SetFailWrites(true);
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::Save());
    // A refused write is not counted and leaves the store as it was: still coins and record,
    // though the values in memory are gone.
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_EQ(store.LastWritten().size(), 2u);
}

TEST_F(PreferencesTest, DefaultStoreIsAFileInTheDataFolderReadBackAfterARestart) {
    prefs_test::TempFolder folder;
    const auto dataDir = folder / "nested" / "data";
    Paths::SetDataDir(dataDir);
    Preferences::SetString("record", R"({"levels": [1, 2]})");
    Preferences::SetInt("coins", 7);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir / "preferences.json"));
    Preferences::SetString("unsaved", "gone at restart");

    // Stands in for the restart: unsaved values are dropped, so the reads below must come from the
    // file. Paths is not reset, so the same folder is used.
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetString("record"), R"({"levels": [1, 2]})");
    EXPECT_EQ(Preferences::GetInt("coins"), 7);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, UnwritableDataFolderMakesSaveFailAndKeepsTheValues) {
    prefs_test::TempFolder folder;
    // A regular file in the parent's place stops the folder from being created, even for a user
    // whom permission bits would not stop.
    prefs_test::WriteBytes(folder / "blocker", "a file where the folder should be");
    Paths::SetDataDir(folder / "blocker" / "data");
    engine::LogCapture log;
    Preferences::SetString("record", "progress");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Preferences::GetString("record"), "progress");
}

}  // namespace
