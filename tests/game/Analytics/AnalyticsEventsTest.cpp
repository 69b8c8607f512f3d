// The collector's five events, the builder's parameter text and its escaping.
#include "AnalyticsFixture.h"

#include "Analytics/Analytics.h"
#include "Analytics/AppMetricaActivator.h"
#include "Foundation/EventBus.h"
#include "Analytics/AnalyticsGlobal.h"

#include "engine/core/Log.h"

#include <functional>

namespace Corvane::testing {
namespace {

using Ostrel::Analytics::Analytics;

// Activates the service first, as in a normal run. The activation is itself recorded by the
// backend, so Reports picks out only the reportEvent calls.
class AnalyticsEventsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The key goes in before Activate, which reads the setting when it is called.
        SetKey(kTestKey);
        Ostrel::Analytics::Helpers::AppMetricaActivator::Activate();
    }
    std::vector<AnalyticsCall> Reports() const { return backend->CallsOf("appmetrica", "reportEvent"); }
};

TEST_F(AnalyticsEventsTest, EachGameEventReportsItsNameAndParameterText) {
    // Pairs a raise on the event bus with the report it must cause. Numbers become JSON strings,
    // so level 3 is sent as "3".
    struct Case {
        std::function<void()> raise;
        const char* event;
        const char* json;
    };
    const Case cases[] = {
        {[] { EventBus::LevelStarted().Raise(3); }, "level_started", R"({"level":"3"})"},
        {[] { EventBus::LevelCompleted().Raise(12); }, "level_completed", R"({"level":"12"})"},
        {[] { EventBus::LevelFailed().Raise(4); }, "level_failed", R"({"level":"4"})"},
        {[] { EventBus::ItemUpgraded().Raise("Sword_Rare", 2); }, "item_upgraded", R"({"item":"Sword_Rare","level":"2"})"},
        {[] { EventBus::TurretUpgraded().Raise("TeslaTurret", 5); }, "turret_upgraded",
         R"({"item":"TeslaTurret","level":"5"})"},
    };
    Global::AnalyticsDataCollector()->Initialize();
    Global::AnalyticsDataCollector()->Initialize();  // a second call adds no second report
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Emptying the list makes the count below belong to this case alone. A collector
        // subscribed twice would show 2 here.
        backend->calls.clear();
        engine::LogCapture log;
        c.raise();
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].event, c.event);
        EXPECT_EQ(reports[0].parameters, c.json);
        EXPECT_TRUE(log.Contains(std::string("<color=green>[Analytics] >> ") + c.event + " : " + c.json + "</color>"));
    }
}

TEST_F(AnalyticsEventsTest, AnotherListenerOfTheBusDoesNotStopTheReport) {
    Global::AnalyticsDataCollector()->Initialize();
    int heard = 0;
    // The local's address serves as the owner token under which the bus files this listener.
    EventBus::LevelFailed().Add(&heard, [&heard](int) { ++heard; });
    EventBus::LevelFailed().Raise(7);
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].parameters, R"({"level":"7"})");
}

TEST_F(AnalyticsEventsTest, BuilderKeepsInsertionOrderAndReplacesInPlace) {
    auto builder = Analytics::Key("custom");
    // The second zeta overwrites the value in its first slot, so the order stays zeta, alpha, mid.
    // An empty value is kept as a parameter and not left out.
    builder.Param("zeta", "1").Param("alpha", "2").Param("zeta", "3").Param("mid", "");
    EXPECT_EQ(builder.ParametersJson(), R"({"zeta":"3","alpha":"2","mid":""})");
    EXPECT_EQ(Analytics::Key("empty").ParametersJson(), "{}");

    builder.Send();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].event, "custom");
    EXPECT_EQ(Reports()[0].parameters, R"({"zeta":"3","alpha":"2","mid":""})");
}

TEST_F(AnalyticsEventsTest, ParameterTextsAreEscapedAsJsonRequires) {
    struct Case {
        std::string value;
        const char* json;  // the value as it appears in the text
    };
    const Case cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"Stages/Stage1", R"("Stages/Stage1")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {"\v\x01\x1f", R"("\u000B\u0001\u001F")"},
        {"\x7f", R"("\u007F")"},
        {"\xC3\xA9p\xC3\xA9\x65", R"("\u00E9p\u00E9e")"},     // épée
        {"\xD0\x9C\xD0\xB5\xD1\x87", R"("\u041C\u0435\u0447")"},  // Меч
        {"\xE2\x82\xAC", R"("\u20AC")"},
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},                // beyond the basic plane
        {"a\xFF" "b", R"("a\uFFFDb")"},                           // not UTF-8
        {"cut\xC3", R"("cut\uFFFD")"},
        {"\xC0\xAF", R"("\uFFFD\uFFFD")"},                       // overlong slash
        {"\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"},             // encoded surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Analytics::Key("e").Param("v", c.value).ParametersJson(), std::string(R"({"v":)") + c.json + "}");
    }
    // Names pass through the same escaping as values; an unescaped quote would end the name early
    // and break the JSON.
    EXPECT_EQ(Analytics::Key("e").Param("na\"me", "x").ParametersJson(), R"({"na\"me":"x"})");
}

}  // namespace
}  // namespace Corvane::testing
