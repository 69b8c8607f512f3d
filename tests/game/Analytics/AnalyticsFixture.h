#pragma once
// AnalyticsTest: a fresh world with the analytics types registered, both services off, no API key
// setting and the memory backend installed, so every service call of a test can be read back.
#include "support/EngineFixture.h"

#include "Analytics/AnalyticsApiKey.h"
#include "Analytics/AnalyticsTypes.h"
#include "Analytics/MemoryAnalyticsBackend.h"
#include "Foundation/FoundationTypes.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace Corvane::testing {

using Ostrel::Analytics::Services::AnalyticsCall;
using Ostrel::Analytics::Services::MemoryAnalyticsBackend;

// Made up for the tests; only its form matters.
inline constexpr const char* kTestKey = "0f8c2d4e-1a2b-4c3d-9e8f-7a6b5c4d3e2f";

class AnalyticsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAnalyticsTypes();
        ResetFoundationState();
        ResetAnalyticsState();
        unsetenv(Ostrel::Analytics::Helpers::AnalyticsKeyVariable);
        backend = std::make_shared<MemoryAnalyticsBackend>();
        Ostrel::Analytics::Services::AnalyticsBackend::Use(backend);
    }
    void TearDown() override {
        unsetenv(Ostrel::Analytics::Helpers::AnalyticsKeyVariable);
        EngineTest::TearDown();
        ResetFoundationState();
        ResetAnalyticsState();
    }

    static void SetKey(const std::string& key) {
        setenv(Ostrel::Analytics::Helpers::AnalyticsKeyVariable, key.c_str(), 1);
    }

    std::shared_ptr<MemoryAnalyticsBackend> backend;
};

}  // namespace Corvane::testing
