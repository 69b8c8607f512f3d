#pragma once
// MemoryAnalyticsBackend: the test backend. Keeps every call in order; `connects` decides whether
// the app-events service can initialise on it.
#include "Analytics/AnalyticsBackend.h"

#include <string_view>
#include <vector>

namespace Ostrel::Analytics::Services {

class MemoryAnalyticsBackend : public AnalyticsBackend {
public:
    bool connects = true;
    std::vector<AnalyticsCall> calls;

    bool Connect() override { return connects; }
    void Record(const AnalyticsCall& call) override { calls.push_back(call); }

    // The calls of one service and call name, in order.
    std::vector<AnalyticsCall> CallsOf(std::string_view service, std::string_view call) const {
        std::vector<AnalyticsCall> out;
        for (const AnalyticsCall& c : calls) {
            if (c.service == service && c.call == call) out.push_back(c);
        }
        return out;
    }
};

}  // namespace Ostrel::Analytics::Services
