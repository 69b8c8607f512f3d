#pragma once
// EngineTest: a fresh headless engine world per test: no scenes, no objects, no routines, the
// clock at zero, a seeded random, the runtime's types registered and the content folder set to
// the test fixtures (tests that need the shipped content set it themselves).
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine::testing {

inline std::string FixturesDir() {
    const char* dir = std::getenv("CORVANE_TEST_FIXTURES");
    return dir ? dir : "tests/fixtures";
}

inline std::string ShippedContentDir() {
    const char* dir = std::getenv("CORVANE_CONTENT_DIR");
    return dir ? dir : "content";
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ResetWorld();
        Application::Reset();
        RegisterRuntimeTypes();
        Random::Global().Seed(1);
        Log::ResetOnce();
        Resources::SetContentRoot(FixturesDir());
    }
    void TearDown() override { FrameLoop::ResetWorld(); }

    // Advances frames on the fixed headless step.
    static void Frames(int n, float dt = 1.f / 60.f) { FrameLoop::RunFrames(n, dt); }
};

}  // namespace engine::testing
