#include "Analytics/Analytics.h"

#include "Analytics/AnalyticsJson.h"
#include "Analytics/AppMetrica.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Analytics {

Analytics::AnalyticsEventBuilder& Analytics::AnalyticsEventBuilder::Param(std::string_view name, std::string_view value) {
    auto it = std::find_if(_parameters.begin(), _parameters.end(), [&](const auto& p) { return p.first == name; });
    if (it != _parameters.end()) {
        it->second = value;
    } else {
        _parameters.emplace_back(name, value);
    }
    return *this;
}

std::string Analytics::AnalyticsEventBuilder::ParametersJson() const { return ToCompactJson(_parameters); }

void Analytics::AnalyticsEventBuilder::Send() const {
    const std::string json = ParametersJson();
    Services::AppMetrica::ReportEvent(_key, json);
    Analytics::Log(_key, json);
}

void Analytics::Log(std::string_view key, std::string_view value) {
    engine::Log::Info("<color=green>[Analytics] >> {} : {}</color>", key, value);
}

int Analytics::RoundTime(float startTime, float endTime) {
    return static_cast<int>(std::abs(std::ceil((endTime - startTime) / 10.f) * 10.f));
}

}  // namespace Ostrel::Analytics
