#pragma once
// Analytics: the game's facade over the analytics service. Key(name) starts one event, Param sets
// its text parameters (a name set again keeps its place and takes the new value), Send hands the
// event with the compact JSON text of its parameters to the service and writes a log line. Events
// go out at once: no batching, no queue, no retry. The facade holds no state.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Analytics {

class Analytics {
public:
    class AnalyticsEventBuilder {
    public:
        explicit AnalyticsEventBuilder(std::string eventKey) : key(std::move(eventKey)) {}

        AnalyticsEventBuilder& Param(std::string_view name, std::string_view value);
        // The JSON text Send reports.
        std::string ParametersJson() const;
        void Send() const;

        const std::string& Key() const { return key; }

    private:
        const std::string key;
        std::vector<std::pair<std::string, std::string>> parameters;  // insertion order
    };

    static AnalyticsEventBuilder Key(std::string_view eventName) { return AnalyticsEventBuilder(std::string(eventName)); }

    // Info line "<color=green>[Analytics] >> key : value</color>".
    static void Log(std::string_view key, std::string_view value);

private:
    // |ceil((end - start) / 10) * 10|: a duration in whole tens of seconds.
    static int RoundTime(float startTime, float endTime);
};

}  // namespace Ostrel::Analytics
