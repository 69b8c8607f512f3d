// Test entry point: a headless environment, and logs below warnings kept quiet unless
// CORVANE_TEST_VERBOSE is set.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Headless by default: GL through the offscreen driver on llvmpipe, audio on the null backend.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("CORVANE_CONTENT_DIR", CORVANE_TEST_CONTENT_DIR, 0);
    setenv("CORVANE_TEST_FIXTURES", CORVANE_TEST_FIXTURES_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("CORVANE_TEST_VERBOSE")) engine::Log::SetMinLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
