#pragma once
// FileAnalyticsBackend: the default backend. Each call becomes one line of compact JSON,
// {"service":...,"call":...,"event":...,"parameters":...}, appended to "analytics.jsonl" in the
// data folder as it is when the call is made. A file that cannot be opened is reported once in the
// log; the call is then lost, as an offline service would lose it.
#include "Analytics/AnalyticsBackend.h"

#include <filesystem>

namespace Ostrel::Analytics::Services {

class FileAnalyticsBackend : public AnalyticsBackend {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    static std::filesystem::path FilePath();

    bool Connect() override;
    void Record(const AnalyticsCall& call) override;
};

}  // namespace Ostrel::Analytics::Services
