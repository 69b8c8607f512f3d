/*
 * Checks that saved preferences survive round trips, interrupted saves, damaged files and failed
 * writes. Each test works in its own temporary folder with one preferences file and its backup
 * beside it, and reads results back through a new store so that they come from the disk. Some
 * tests write raw bytes to stand for damage, then look at the folder's file names to see what was
 * set aside or left over. Parameterised suites run the same checks for each kind of interruption,
 * damage and failure.
 */
#include "engine/platform/FilePreferencesStore.h"

#include "PrefsTestSupport.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using engine::FilePreferencesStore;
using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceValues;
using prefs_test::NamesStartingWith;
using prefs_test::ReadBytes;
using prefs_test::WriteBytes;
using namespace std::string_literals;

class FilePreferencesStoreTest : public ::testing::Test {
protected:
    // Declared before the two paths, which are initialised from it; members are built in the order
    // of declaration.
    prefs_test::TempFolder folder;
    std::filesystem::path file = folder / "preferences.json";
    std::filesystem::path backup = folder / "preferences.json.bak";

    // A new store for each call, so nothing remembered by the store that wrote can hide a bad
    // file.
    PreferenceValues Reload() { return FilePreferencesStore(file).Load(); }
    std::vector<std::string> Names(const std::string& prefix) { return NamesStartingWith(folder.Path(), prefix); }
};

// A saved record the size of a long-played game, with the characters JSON has to escape.
std::string BigRecord() {
    // The text is a raw string, so the \n at its end is a backslash and an n, not a line break.
    // Together with the quotes it gives the writer plenty to escape.
    std::string record;
    while (record.size() < 20 * 1024) record += R"({"level": 12, "name": "Château \"Nord\"", "ok": true}\n)";
    return record;
}

TEST_F(FilePreferencesStoreTest, RoundTripKeepsEveryStringAndIntExactly) {
    // The s suffix matters for the control entry: it keeps the characters after the embedded nul,
    // which a plain literal would lose on conversion. The entry "42" has to come back as a string
    // and not as a number.
    const PreferenceValues values = {
        {"utf8", "Château ✓ 日本語 🚀"s},
        {"quotes", R"(say "hi" \ {"json": [1]} \u0041)"s},
        {"newlines", "one\ntwo\r\n\tthree"s},
        {"control", "nul\0inside\x01\x1f"s},
        {"empty", ""s},
        {"looksLikeInt", "42"s},
        {"record", BigRecord()},
        {"zero", 0},
        {"negative", -1},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"clé ünï", 7},
    };
    LogCapture log;
    ASSERT_TRUE(FilePreferencesStore(file).Write(values));
    EXPECT_EQ(Reload(), values);
    // The streamed text is evaluated just when the check fails, and then there is at least one
    // line, so front() is never called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(FilePreferencesStoreTest, MissingFileStartsEmptyWithoutComplaint) {
    LogCapture log;
    EXPECT_TRUE(Reload().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    // Loading alone must not create the file, a backup or a temporary.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// ---- interrupted saves ----------------------------------------------------------------------

class InterruptedSave : public FilePreferencesStoreTest,
                        public ::testing::WithParamInterface<FilePreferencesStore::Interruption> {};

TEST_P(InterruptedSave, LeavesTheOldValuesReadableAndTheNextSaveCleansUp) {
    const PreferenceValues v1 = {{"progress", "v1"s}}, v2 = {{"progress", "v2"s}}, v3 = {{"progress", "v3"s}};
    {
        // Scoped so that the interrupted store is gone before the checks; what follows sees just
        // what it left on disk, as after a restart.
        FilePreferencesStore store(file);
        ASSERT_TRUE(store.Write(v1));
        store.InterruptNextWrite(GetParam());
        EXPECT_FALSE(store.Write(v2));
    }
    EXPECT_TRUE(std::filesystem::exists(file)) << "the real name is never without a whole file";
    EXPECT_EQ(Reload(), v1);
    EXPECT_EQ(Names("preferences.json.tmp").size(), 1u) << "the leftover is ignored, not removed, by a load";

    FilePreferencesStore restarted(file);
    EXPECT_EQ(restarted.Load(), v1);
    ASSERT_TRUE(restarted.Write(v3));
    EXPECT_EQ(Reload(), v3);
    // The backup holds v1, the last whole save: v2 never reached the real name, so it must not
    // turn up here either.
    EXPECT_EQ(FilePreferencesStore(backup).Load(), v1);
    // Temporary names begin with the same prefix, so this exact list also shows that the leftover
    // has been removed.
    EXPECT_EQ(Names("preferences.json"), (std::vector<std::string>{"preferences.json", "preferences.json.bak"}));
}

INSTANTIATE_TEST_SUITE_P(FilePreferencesStore, InterruptedSave,
                         ::testing::Values(FilePreferencesStore::Interruption::AfterTemporaryWritten,
                                           FilePreferencesStore::Interruption::AfterBackupLinked),
                         [](const auto& info) {
                             // Whatever is not the first value gets the second name. Test names
                             // must be unique within a suite, so another interruption needs its
                             // own branch here.
                             return info.param == FilePreferencesStore::Interruption::AfterTemporaryWritten
                                        ? "AfterTemporaryWritten"
                                        : "AfterBackupLinked";
                         });

// ---- unreadable files -------------------------------------------------------------------------

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;  // from the good file's bytes
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedFile : public FilePreferencesStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, FallsBackToTheBackupAndIsKeptAsideUnchanged) {
    const PreferenceValues v1 = {{"progress", "v1"s}, {"coins", 10}};
    const PreferenceValues v2 = {{"progress", "v2"s}, {"coins", 20}};
    FilePreferencesStore store(file);
    ASSERT_TRUE(store.Write(v1));
    // The second save turns v1 into the backup. The values differ, so a load that returns v1 can
    // have come just from there.
    ASSERT_TRUE(store.Write(v2));
    const std::string damaged = GetParam().apply(ReadBytes(file));
    WriteBytes(file, damaged);

    LogCapture log;
    // This load does two jobs: it returns the backup's values and moves the damaged file to the
    // name looked up below.
    EXPECT_EQ(Reload(), v1);
    EXPECT_TRUE(log.Count(LogLevel::Error) >= 1 && log.Contains(file.string()));
    const auto aside = Names("preferences.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);

    // Later saves rotate the backup; the damaged bytes must survive them.
    FilePreferencesStore restarted(file);
    restarted.Load();
    ASSERT_TRUE(restarted.Write(v2));
    ASSERT_TRUE(restarted.Write(v2));
    EXPECT_EQ(ReadBytes(folder / aside[0]), damaged);
    EXPECT_EQ(Reload(), v2);
}

// TooDeep is balanced and so well-formed JSON; its 300 levels are what has to be refused. Binary
// uses the s suffix to keep the bytes after its nul. Truncated is the one case built from the good
// file's bytes.
INSTANTIATE_TEST_SUITE_P(
    FilePreferencesStore, DamagedFile,
    ::testing::Values(Damage{"BadJson", [](const std::string&) { return R"({"progress": "v2", )"s; }},
                      Damage{"NotAnObject", [](const std::string&) { return R"(["progress", "v2"])"s; }},
                      Damage{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
                      Damage{"Empty", [](const std::string&) { return ""s; }},
                      Damage{"Binary", [](const std::string&) { return "\xff\xfe\0\x01"s; }},
                      Damage{"TooDeep", [](const std::string&) { return std::string(300, '[') + std::string(300, ']'); }},
                      Damage{"TooLarge",
                             [](const std::string&) {
                                 // Valid JSON, but the value alone is as long as the limit, so the
                                 // key and quotes around it push the file over.
                                 return R"({"progress": ")" + std::string(engine::kMaxPreferencesFileBytes, 'x') + "\"}";
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilePreferencesStoreTest, FileAndBackupBothUnreadableAreSetAsideAndAFreshFileIsSaved) {
    // The two are unreadable in different ways: one is not JSON, the other is valid JSON but an
    // array.
    WriteBytes(file, "{oops");
    WriteBytes(backup, "[1, 2]");
    {
        LogCapture log;
        EXPECT_TRUE(Reload().empty());
        EXPECT_TRUE(log.Contains(file.string()) && log.Contains(backup.string()));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(backup));
    const auto backupAside = Names("preferences.json.bak.corrupt-");
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(ReadBytes(folder / backupAside[0]), "[1, 2]");

    const PreferenceValues fresh = {{"progress", "new"s}};
    ASSERT_TRUE(FilePreferencesStore(file).Write(fresh));
    EXPECT_EQ(Reload(), fresh);

    // A second damaged file within the same second gets a name of its own.
    WriteBytes(file, "{oops again");
    // The save of the fresh values found no file to keep as a backup, so there is nothing to fall
    // back to and the result is empty.
    EXPECT_TRUE(Reload().empty());
    const auto aside = Names("preferences.json.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(folder / aside[0]), ReadBytes(folder / aside[1])};
    // The order of the names need not be the order of the damage, so the contents are sorted
    // before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"{oops", "{oops again"}));
}

TEST_F(FilePreferencesStoreTest, WrongTypedEntriesAreSkippedWithAWarningAndTheRestKept) {
    // The integers test both sides of the range: 4294967296 is 2^32, which would wrap to 0 in 32
    // bits, -2147483649 is one below INT_MIN, and -2147483648 is INT_MIN itself and has to be
    // kept.
    WriteBytes(file, R"({"name": "Ada", "level": 3, "list": [1], "ratio": 1.5, "flag": true, "none": null,
                         "object": {"a": 1}, "huge": 4294967296, "tooNegative": -2147483649,
                         "min": -2147483648})");
    LogCapture log;
    EXPECT_EQ(Reload(), (PreferenceValues{{"name", "Ada"s}, {"level", 3}, {"min", INT_MIN}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 7u);
    for (const char* key : {"'list'", "'ratio'", "'flag'", "'none'", "'object'", "'huge'", "'tooNegative'"}) {
        EXPECT_TRUE(log.Contains(key)) << key;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Bad entries do not make the file a damaged one: it stays in place and is not set aside.
    EXPECT_TRUE(Names("preferences.json.corrupt-").empty());
}

TEST_F(FilePreferencesStoreTest, EverySaveKeepsThePreviousFileAsTheBackup) {
    FilePreferencesStore store(file);
    EXPECT_FALSE(store.LoadBackup()) << "no backup before the second save";
    ASSERT_TRUE(store.Write({{"progress", "v1"s}}));
    EXPECT_FALSE(store.LoadBackup());
    for (const char* v : {"v2", "v3"}) ASSERT_TRUE(store.Write({{"progress", std::string(v)}}));
    // After v1, v2 and v3 the backup is one save behind the file. An empty result would compare
    // unequal here, so this also checks that a backup was found.
    EXPECT_EQ(store.LoadBackup(), (PreferenceValues{{"progress", "v2"s}}));
    EXPECT_EQ(Reload(), (PreferenceValues{{"progress", "v3"s}}));
    WriteBytes(backup, "{damaged");
    LogCapture log;
    EXPECT_FALSE(store.LoadBackup());
    EXPECT_TRUE(log.Contains(backup.string()));
}

TEST_F(FilePreferencesStoreTest, TextKeptAsideGetsAFileOfItsOwnThatSavesLeaveAlone) {
    FilePreferencesStore store(file);
    // The same label and store are used twice in a row, so the second text must get a new name and
    // not overwrite the first.
    const auto first = store.KeepAside("Progress.oversized", "first");
    const auto second = store.KeepAside("Progress.oversized", "second");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    ASSERT_TRUE(store.Write({{"progress", "v1"s}}));
    ASSERT_TRUE(store.Write({{"progress", "v2"s}}));
    EXPECT_EQ(Names("preferences.json.Progress.oversized-").size(), 2u);
    EXPECT_EQ(ReadBytes(*first), "first");
    EXPECT_EQ(ReadBytes(*second), "second");
}

// ---- failed saves -----------------------------------------------------------------------------

struct FailedSave {
    const char* name;
    // Prepares the folder and returns the preferences file to save to.
    std::function<std::filesystem::path(const prefs_test::TempFolder&)> setUp;
};

void PrintTo(const FailedSave& f, std::ostream* os) { *os << f.name; }

class SaveFailure : public FilePreferencesStoreTest, public ::testing::WithParamInterface<FailedSave> {};

TEST_P(SaveFailure, ReturnsFalseLogsAndLeavesTheFilesAsTheyWere) {
    const auto target = GetParam().setUp(folder);
    // Read before the attempt and compared afterwards: the two reads have to agree, whatever the
    // target holds.
    const auto before = ReadBytes(target);
    LogCapture log;
    EXPECT_FALSE(FilePreferencesStore(target).Write({{"progress", "lost?"s}}));
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(target.filename().string()));
    EXPECT_EQ(ReadBytes(target), before);
    // A failed save must also clear away its temporary file, unlike the interrupted ones above.
    EXPECT_TRUE(Names("preferences.json.tmp").empty());
}

INSTANTIATE_TEST_SUITE_P(
    FilePreferencesStore, SaveFailure,
    ::testing::Values(
        FailedSave{"FolderIsAFile",
                   [](const prefs_test::TempFolder& f) {
                       // A regular file stands where the parent folder should be, so no folder can
                       // be made there and nothing can be written below it.
                       WriteBytes(f / "blocker", "not a folder");
                       return f / "blocker" / "preferences.json";
                   }},
        FailedSave{"BackupNameTakenByAFolder",
                   [](const prefs_test::TempFolder& f) {
                       // Saves real values first, so that there is something the failed save could
                       // spoil. EXPECT and not ASSERT, because a fatal assertion cannot be used in
                       // a function that returns a value.
                       EXPECT_TRUE(FilePreferencesStore(f / "preferences.json").Write({{"progress", "kept"s}}));
                       // The folder at the backup's name is not empty, so a plain remove cannot
                       // clear it out of the way.
                       std::filesystem::create_directories(f / "preferences.json.bak" / "inside");
                       return f / "preferences.json";
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
