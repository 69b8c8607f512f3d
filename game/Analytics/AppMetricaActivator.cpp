/*
 * Turns the key setting into one activation of AppMetrica, or into a log line that says why there
 * is none. A missing key and a malformed one both return before a config is built.
 */
#include "Analytics/AppMetricaActivator.h"

#include "Analytics/AnalyticsApiKey.h"
#include "Analytics/AppMetrica.h"

#include "engine/core/Log.h"

namespace Ostrel::Analytics::Helpers {

void AppMetricaActivator::Activate() {
    const std::optional<std::string> key = ReadApiKeySetting();
    if (!key || key->empty()) {
        engine::Log::Once(engine::LogLevel::Warning,
                          fmt::format("[Analytics] No API key set ({}); the analytics service is not activated",
                                      AnalyticsKeyVariable));
        return;
    }
    if (!IsValidApiKey(*key)) {
        engine::Log::Warning("[Analytics] The API key set in {} is not in the UUID form; the analytics service is not activated",
                             AnalyticsKeyVariable);
        return;
    }
    Services::AppMetricaConfig config;
    config.apiKey = *key;
    // IsFirstLaunch always returns true, so this stores false: an option that is set and recorded
    // as "false", not one left unset.
    config.firstActivationAsUpdate = !IsFirstLaunch();
    Services::AppMetrica::Activate(config);
    engine::Log::Info("[Analytics] API key set; the analytics service is activated");
}

}  // namespace Ostrel::Analytics::Helpers
