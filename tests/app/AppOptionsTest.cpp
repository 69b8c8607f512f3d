/*
 * Passes ParseOptions argument lists that hold no program name and checks both outcomes: a full
 * result with converted values, or an empty one with a message in error.
 */
#include "AppOptions.h"

#include <gtest/gtest.h>

namespace corvane_app {
namespace {

TEST(AppOptions, ParsesEveryOptionAndRejectsBadValues) {
    std::string error;
    auto o = ParseOptions({"--headless", "--frames", "60", "--seed", "7", "--data-dir", "d", "--screenshot", "s.png"},
                          error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 60);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->screenshot, "s.png");
    for (auto bad : std::vector<std::vector<std::string>>{{"--frames"}, {"--frames", "x"}, {"--frames", "-3"},
                                                          {"--seed", "1.5"}, {"--bogus"}}) {
        // Cleared for each list, so a message left by the previous one cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(ParseOptions(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace corvane_app
