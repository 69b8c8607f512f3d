// Replays the fuzz corpus of the saved record through the fuzz target's own round trip, so every
// build checks the seeds (and any crash input added to the corpus) without clang or libFuzzer.
#include "game/Progression/ProgressionFixture.h"

#include "SavedRecordRoundTrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Corvane::testing {
namespace {

using SavedRecordCorpusTest = ProgressionTest;

TEST_F(SavedRecordCorpusTest, EveryCorpusFileLoadsSavesAndLoadsBackTheSameText) {
    const std::filesystem::path dir = CORVANE_SAVED_RECORD_CORPUS;
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(Fuzz::RoundTripSavedRecord(bytes.str()), "");
        ++files;
    }
    EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace Corvane::testing
