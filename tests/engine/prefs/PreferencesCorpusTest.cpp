// Replays the fuzz corpus of the stored preferences file through the fuzz target's own round trip,
// so every build checks the seeds (and any crash input added to the corpus) without libFuzzer.
#include "PreferencesRoundTrip.h"

#include "PrefsTestSupport.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(PreferencesCorpus, EveryCorpusFileLoadsWritesAndLoadsBackTheSameValues) {
    engine::LogCapture quiet;
    prefs_test::TempFolder folder;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CORVANE_PREFERENCES_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(Corvane::Fuzz::RoundTripPreferencesFile(prefs_test::ReadBytes(entry.path()), folder / "round"), "");
        ++files;
    }
    EXPECT_GE(files, 5);
}

}  // namespace
