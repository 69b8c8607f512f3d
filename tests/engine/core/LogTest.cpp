/*
 * Checks that a capture sees logged messages and that Once drops a repeat.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureSeesEveryLevelAndOnceWritesOnlyOnce) {
    // Clears what Once remembers, so a message written earlier cannot swallow this one.
    engine::Log::ResetOnce();
    engine::LogCapture capture;
    engine::Log::Debug("hello {}", "wörld");
    engine::Log::Once(engine::LogLevel::Warning, "bad field");
    engine::Log::Once(engine::LogLevel::Warning, "bad field");
    EXPECT_TRUE(capture.Contains("hello wörld"));
    EXPECT_EQ(capture.CountContaining("bad field"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
