/*
 * Collects an event's parameters in a small list, turns them into JSON text and passes the same
 * text to the reporting service and to the log.
 */
#include "Analytics/Analytics.h"

#include "Analytics/AnalyticsJson.h"
#include "Analytics/AppMetrica.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Analytics {

Analytics::AnalyticsEventBuilder& Analytics::AnalyticsEventBuilder::Param(std::string_view name, std::string_view value) {
    // A linear search keeps insertion order, which is also the member order of the JSON.
    auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == name; });
    if (it != parameters.end()) {
        it->second = value;
    } else {
        parameters.emplace_back(name, value);
    }
    return *this;
}

std::string Analytics::AnalyticsEventBuilder::ParametersJson() const { return ToCompactJson(parameters); }

void Analytics::AnalyticsEventBuilder::Send() const {
    const std::string json = ParametersJson();
    Services::AppMetrica::ReportEvent(key, json);
    Analytics::Log(key, json);
}

void Analytics::Log(std::string_view key, std::string_view value) {
    engine::Log::Info("<color=green>[Analytics] >> {} : {}</color>", key, value);
}

int Analytics::RoundTime(float startTime, float endTime) {
    // Rounds up to the next ten: 0 to 42 gives 4.2, then 5, then 50. With the times swapped, -4.2
    // rounds up to -4, so the result is 40.
    return static_cast<int>(std::abs(std::ceil((endTime - startTime) / 10.f) * 10.f));
}

}  // namespace Ostrel::Analytics
