#include "Analytics/AppMetrica.h"

#include "Analytics/AnalyticsBackend.h"
#include "Analytics/AnalyticsJson.h"

namespace Ostrel::Analytics::Services {
namespace {
constexpr const char* kService = "appmetrica";
bool activated = false;
}  // namespace

void AppMetrica::Activate(const AppMetricaConfig& config) {
    JsonMembers options;
    if (config.firstActivationAsUpdate) {
        options.emplace_back("firstActivationAsUpdate", *config.firstActivationAsUpdate ? "true" : "false");
    }
    AnalyticsBackend::Current().Record({kService, "activate", "", ToCompactJson(options)});
    activated = true;
}

bool AppMetrica::IsActivated() { return activated; }

// Every report is handed over, activated or not: what the service does with reports before its
// activation is its own affair, and the game does not look.
void AppMetrica::ReportEvent(std::string_view name, std::string_view jsonParameters) {
    AnalyticsBackend::Current().Record({kService, "reportEvent", std::string(name), std::string(jsonParameters)});
}

void AppMetrica::Reset() { activated = false; }

}  // namespace Ostrel::Analytics::Services
