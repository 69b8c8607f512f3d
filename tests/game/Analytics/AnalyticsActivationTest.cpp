// Service activation from the key setting, the app activations of FB_Analytics and the file backend.
#include "AnalyticsFixture.h"

#include "Analytics/Analytics.h"
#include "Analytics/AnalyticsInitializer.h"
#include "Analytics/AppMetrica.h"
#include "Analytics/AppMetricaActivator.h"
#include "Analytics/FB_Analytics.h"
#include "Analytics/FileAnalyticsBackend.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Corvane::testing {
namespace {

using Ostrel::Analytics::Analytics;
using Ostrel::Analytics::Helpers::AppMetricaActivator;
using Ostrel::Analytics::Services::AppMetrica;

// Joins the four text fields of a call before searching, so one search shows whether a text such
// as the key leaked into any of them.
bool AnyCallHolds(const std::vector<AnalyticsCall>& calls, const std::string& text) {
    for (const AnalyticsCall& c : calls) {
        if ((c.service + c.call + c.event + c.parameters).find(text) != std::string::npos) return true;
    }
    return false;
}

TEST_F(AnalyticsTest, MissingOrMalformedKeyLeavesTheServiceOffAndNeverLogsTheKey) {
    // Each entry breaks the 8-4-4-4-12 form of hexadecimal digits in one way. The padded one has
    // the right total length, so a check of length alone would let it pass.
    const std::string malformed[] = {
        "",
        "not-a-key",
        "0f8c2d4e-1a2b-4c3d-9e8f-7a6b5c4d3e2",     // one digit short
        "0f8c2d4e-1a2b-4c3d-9e8f-7a6b5c4d3e2ff",   // one digit more
        "0f8c2d4e1-a2b-4c3d-9e8f-7a6b5c4d3e2f",    // hyphen out of place
        "0f8c2d4g-1a2b-4c3d-9e8f-7a6b5c4d3e2f",    // not hexadecimal
        " 0f8c2d4e-1a2b-4c3d-9e8f-7a6b5c4d3e2",    // padded
        "{0f8c2d4e-1a2b-4c3d-9e8f-7a6b5c4d3e2f}",  // braced
    };
    {
        // The inner block ends this capture before the loop opens its own, which keeps the line
        // counts separate.
        engine::LogCapture log;
        AppMetricaActivator::Activate();  // no setting at all: one warning, however often asked
        AppMetricaActivator::Activate();
        EXPECT_FALSE(AppMetrica::IsActivated());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find("No API key set"), std::string::npos);
    }
    for (const std::string& key : malformed) {
        SCOPED_TRACE(key);
        SetKey(key);
        engine::LogCapture log;
        AppMetricaActivator::Activate();
        EXPECT_FALSE(AppMetrica::IsActivated());
        if (key.empty()) {  // an empty setting is a missing key, already warned about above
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        // The warning for a missing key comes once, but a malformed key gets a line of its own
        // here for each value tried. That line must describe the problem without quoting the key.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text.find(key), std::string::npos);
    }
    // No activation reached the service, but the report is still handed to it.
    Analytics::Key("level_started").Param("level", "1").Send();
    EXPECT_TRUE(backend->CallsOf("appmetrica", "activate").empty());
    const auto reports = backend->CallsOf("appmetrica", "reportEvent");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].event, "level_started");
    EXPECT_EQ(reports[0].parameters, R"({"level":"1"})");
}

// Runs the same activation for a lower-case and an upper-case key, since hexadecimal digits are
// accepted in both cases.
TEST_F(AnalyticsTest, ValidKeyActivatesOnceWithFirstActivationNotAnUpdate) {
    for (const std::string& key : {std::string(kTestKey), std::string("0F8C2D4E-1A2B-4C3D-9E8F-7A6B5C4D3E2F")}) {
        SCOPED_TRACE(key);
        // The service has to be off again before the second key is tried. The backend is installed
        // anew after the reset, and its list is emptied because the same object still holds the
        // calls made with the first key.
        ResetAnalyticsState();
        Ostrel::Analytics::Services::AnalyticsBackend::Use(backend);
        backend->calls.clear();
        SetKey(key);
        engine::LogCapture log;
        AppMetricaActivator::Activate();
        Analytics::Key("level_started").Param("level", "1").Send();

        EXPECT_TRUE(AppMetrica::IsActivated());
        const auto activations = backend->CallsOf("appmetrica", "activate");
        ASSERT_EQ(activations.size(), 1u);
        // The flag arrives as the text "false", not as a JSON boolean. It tells the service to
        // count a first activation as a new install and not as an update.
        EXPECT_EQ(activations[0].parameters, R"({"firstActivationAsUpdate":"false"})");
        EXPECT_EQ(backend->CallsOf("appmetrica", "reportEvent").size(), 1u);
        EXPECT_TRUE(log.Contains("API key set"));
        EXPECT_FALSE(AnyCallHolds(backend->calls, key));
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos);
    }
}

// Counts initialisations and activations apart, because one initialisation can be followed by many
// activations. Focus raises the application's event directly, so no window is needed.
class AppActivationTest : public AnalyticsTest {
protected:
    size_t Activations() const { return backend->CallsOf("appevents", "activateApp").size(); }
    size_t Initializations() const { return backend->CallsOf("appevents", "initialize").size(); }
    static void Focus(bool focused) { engine::Application::FocusChanged().Raise(focused); }
};

TEST_F(AppActivationTest, ReportsAtStartAndOnEveryFocusGainOnly) {
    // Init creates the object and its component, but the component's start waits for the first
    // frame; that is why the counts below stay at zero until Frames(1).
    engine::GameObject* object = Ostrel::Analytics::Helpers::AnalyticsInitializer::Init();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetScene(), engine::SceneManager::PersistentScene());
    EXPECT_NE(object->GetComponent<Ostrel::Analytics::FB_Analytics>(), nullptr);
    EXPECT_EQ(Activations(), 0u);  // nothing before its start
    Focus(true);                   // a focus gain before the first frame is the start itself
    EXPECT_EQ(Activations(), 0u);

    Frames(1);
    EXPECT_EQ(Initializations(), 1u);
    EXPECT_EQ(Activations(), 1u);

    Focus(false);
    EXPECT_EQ(Activations(), 1u);
    Focus(true);
    Focus(true);
    // Two gains in a row count twice even without a loss between them: 1 from the start plus 2
    // makes 3.
    EXPECT_EQ(Activations(), 3u);
    EXPECT_EQ(Initializations(), 1u);
    Frames(2);
    EXPECT_EQ(Activations(), 3u);  // no report per frame

    // The component must stop listening when it is destroyed; otherwise the next raise would call
    // into a dead object.
    engine::DestroyImmediate(object);
    Focus(true);
    EXPECT_EQ(Activations(), 3u);
}

TEST_F(AppActivationTest, FailedInitializationLogsAndRetriesOnTheNextFocusGain) {
    // Makes the memory backend refuse the connection, so an initialisation is recorded but no
    // activation follows it.
    backend->connects = false;
    engine::LogCapture log;
    Ostrel::Analytics::Helpers::AnalyticsInitializer::Init();
    Frames(1);
    EXPECT_EQ(Initializations(), 1u);
    EXPECT_EQ(Activations(), 0u);
    EXPECT_EQ(log.CountContaining("Failed to Initialize the Facebook SDK"), 1u);

    Focus(true);
    Focus(true);
    // One attempt at the start plus one for each of the two gains; a failure leaves the component
    // uninitialised, so the next gain tries again.
    EXPECT_EQ(Initializations(), 3u);  // each gain starts an initialisation
    EXPECT_EQ(log.CountContaining("Failed to Initialize the Facebook SDK"), 3u);

    backend->connects = true;
    Focus(true);
    // The fourth attempt succeeds and reports its activation at once. From then on a gain only
    // activates, so the next one raises the activations to 2 and leaves the initialisations at 4.
    EXPECT_EQ(Initializations(), 4u);
    EXPECT_EQ(Activations(), 1u);
    Focus(true);
    EXPECT_EQ(Initializations(), 4u);
    EXPECT_EQ(Activations(), 2u);
}

TEST_F(AnalyticsTest, FileBackendWritesOneJsonLinePerCallWithoutTheKey) {
    // The random seed and the fixture's address go into the name to keep test processes that run
    // side by side out of one another's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("corvane_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(dir);
    engine::Paths::SetDataDir(dir);
    Ostrel::Analytics::Services::AnalyticsBackend::Use(nullptr);  // the default, file backend

    SetKey(kTestKey);
    AppMetricaActivator::Activate();
    Analytics::Key("item_upgraded").Param("item", "Line\nBreak \"Axe\"").Param("level", "2").Send();
    Analytics::Key("level_started").Param("level", "1").Send();

    // The file is read while the backend is still installed, so a line has to be on disk by the
    // time its call returns.
    std::ifstream file(dir / Ostrel::Analytics::Services::FileAnalyticsBackend::FileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    // Restoring the path and deleting the directory come before the checks, because a failing
    // ASSERT returns from the test and would skip them.
    engine::Paths::SetDataDir({});
    std::filesystem::remove_all(dir);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "appmetrica");
    EXPECT_EQ(lines[0]["call"], "activate");
    EXPECT_EQ(lines[0].dump().find(kTestKey), std::string::npos);
    EXPECT_EQ(lines[1]["call"], "reportEvent");
    EXPECT_EQ(lines[1]["event"], "item_upgraded");
    // The parameters are stored as a JSON text inside the JSON line, so they are escaped twice.
    // Parsing the line removes one layer and leaves \n as two characters; a raw line break would
    // have split the record in two.
    EXPECT_EQ(lines[1]["parameters"], R"({"item":"Line\nBreak \"Axe\"","level":"2"})");
    EXPECT_EQ(lines[2]["event"], "level_started");
    EXPECT_EQ(lines[2]["parameters"], R"({"level":"1"})");
}

}  // namespace
}  // namespace Corvane::testing
