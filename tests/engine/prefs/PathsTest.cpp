/*
 * Checks how the data and content folders are chosen: a folder set in code wins, then the
 * environment, then a default. These choices are process-wide static state, so the fixture resets
 * them around each test. Environment variables are changed through scoped guards, which must
 * outlive the reads that depend on them.
 */
#include "engine/platform/Paths.h"

#include "PrefsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Paths;
namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::Reset();
        Paths::SetUserFolderNames("Corvane", "Corvane");
    }
    void TearDown() override { Paths::Reset(); }
    prefs_test::TempFolder folder;
};

TEST_F(PathsTest, DataDirIsThePerUserFolderUnlessOverriddenAndIsCreated) {
    prefs_test::ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg").string());
    const fs::path user = Paths::DataDir();
    EXPECT_TRUE(fs::is_directory(user));
    EXPECT_EQ(user.filename(), "Corvane");
    // Checks the first folder below xdg, as the line above checks the last, so Corvane and
    // Corvane/Corvane both pass.
    EXPECT_EQ(user.lexically_relative(folder / "xdg").begin()->string(), "Corvane");

    const fs::path custom = folder / "custom" / "deeper";
    Paths::SetDataDir(custom);
    EXPECT_EQ(Paths::DataDir(), custom);
    EXPECT_TRUE(fs::is_directory(custom));
    fs::remove_all(folder / "custom");
    EXPECT_TRUE(fs::is_directory(Paths::DataDir())) << "created again when removed while running";

    Paths::Reset();
    EXPECT_EQ(Paths::DataDir(), user);
}

TEST_F(PathsTest, ContentDirPrefersTheOverrideThenTheEnvironmentThenContent) {
    {
        prefs_test::ScopedEnv env("CORVANE_CONTENT_DIR", std::nullopt);
        EXPECT_EQ(Paths::ContentDir(), "content");
    }
    {
        prefs_test::ScopedEnv env("CORVANE_CONTENT_DIR", "");
        EXPECT_EQ(Paths::ContentDir(), "content");
    }
    prefs_test::ScopedEnv env("CORVANE_CONTENT_DIR", "from/env");
    EXPECT_EQ(Paths::ContentDir(), "from/env");
    Paths::SetContentDir("from/flag");
    EXPECT_EQ(Paths::ContentDir(), "from/flag");
    // Drops the override only; the guard still holds the variable, so the answer returns to it.
    Paths::Reset();
    EXPECT_EQ(Paths::ContentDir(), "from/env");
}

}  // namespace
