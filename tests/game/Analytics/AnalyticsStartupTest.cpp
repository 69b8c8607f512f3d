// The analytics pieces in the game's start-up: the hooks before the first scene and the collector
// listening from the entry component's creation on.
#include "AnalyticsFixture.h"

#include "game/Startup/StartupFixture.h"

#include "Analytics/AppEvents.h"
#include "Analytics/FB_Analytics.h"
#include "Analytics/AppMetrica.h"
#include "Foundation/EventBus.h"

#include "engine/scene/GameObject.h"

namespace Corvane::testing {
namespace {

using Ostrel::Analytics::Services::AnalyticsBackend;

TEST_F(AnalyticsTest, StartupHooksActivateTheServiceAndCreateThePersistentObject) {
    SetKey(kTestKey);
    RegisterAnalyticsTypes();  // registering again adds no second pair of hooks
    engine::Application::RunStartupHooks();
    Frames(1);
    EXPECT_TRUE(Ostrel::Analytics::Services::AppMetrica::IsActivated());
    EXPECT_EQ(backend->CallsOf("appmetrica", "activate").size(), 1u);
    EXPECT_EQ(backend->CallsOf("appevents", "activateApp").size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Ostrel::Analytics::FB_Analytics>().size(), 1u);
}

class AnalyticsGameStartTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ResetAnalyticsState();
        backend = std::make_shared<MemoryAnalyticsBackend>();
        AnalyticsBackend::Use(backend);
        Ostrel::Analytics::Services::AppMetrica::Activate({kTestKey, false});
    }
    void TearDown() override {
        StartupTest::TearDown();
        ResetAnalyticsState();
    }
    std::shared_ptr<MemoryAnalyticsBackend> backend;
};

TEST_F(AnalyticsGameStartTest, TheEntryComponentStartsTheCollector) {
    EventBus::LevelStarted().Raise(1);
    EXPECT_TRUE(backend->CallsOf("appmetrica", "reportEvent").empty());  // before start-up, nobody listens

    Start();
    EventBus::LevelStarted().Raise(1);
    const auto reports = backend->CallsOf("appmetrica", "reportEvent");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].event, "level_started");
}

}  // namespace
}  // namespace Corvane::testing
