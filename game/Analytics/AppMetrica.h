#pragma once
// AppMetrica: the front end of the analytics service. It records every call it receives, reports
// made before (or without) an activation included. The API key selects the application on the
// service side and is never written anywhere by this front end.
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Analytics::Services {

struct AppMetricaConfig {
    std::string apiKey;
    // Counts the first activation as an update of an existing install; unset: the service default.
    std::optional<bool> firstActivationAsUpdate;
};

class AppMetrica {
public:
    static void Activate(const AppMetricaConfig& config);
    static bool IsActivated();
    static void ReportEvent(std::string_view name, std::string_view jsonParameters);

    static void Reset();
};

}  // namespace Ostrel::Analytics::Services
