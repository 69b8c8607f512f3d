#pragma once
// FoundationTest: an engine world with the Foundation's types registered and every game static
// cleared, so one test's singletons, caches and listeners never reach the next.
#include "support/EngineFixture.h"

#include "Foundation/FoundationTypes.h"

namespace Corvane::testing {

class FoundationTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterFoundationTypes();
        ResetFoundationState();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetFoundationState();
    }
};

}  // namespace Corvane::testing
