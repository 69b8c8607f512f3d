// Test entry point: quiet logs below warnings unless CORVANE_TEST_VERBOSE is set.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("CORVANE_TEST_VERBOSE")) engine::Log::SetMinLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
