/*
 * Opens the file anew for every record and lets the stream's destructor close it, so no handle is
 * held between calls. Connect and Record share OpenForAppend, so a connection succeeds exactly
 * when the file can be opened at that moment.
 */
#include "Analytics/FileAnalyticsBackend.h"

#include "Analytics/AnalyticsJson.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <fstream>

namespace Ostrel::Analytics::Services {
namespace {

bool OpenForAppend(std::ofstream& file) {
    const std::filesystem::path path = FileAnalyticsBackend::FilePath();
    // Append mode creates a missing file and keeps the lines already there; binary mode keeps '\n'
    // from becoming "\r\n" on Windows.
    file.open(path, std::ios::app | std::ios::binary);
    if (file) return true;
    engine::Log::Once(engine::LogLevel::Warning,
                      fmt::format("Analytics: cannot open '{}'; analytics calls are not kept", path.string()));
    return false;
}

}  // namespace

std::filesystem::path FileAnalyticsBackend::FilePath() { return engine::Paths::DataDir() / FileName; }

bool FileAnalyticsBackend::Connect() {
    std::ofstream file;
    return OpenForAppend(file);
}

void FileAnalyticsBackend::Record(const AnalyticsCall& call) {
    std::ofstream file;
    if (!OpenForAppend(file)) return;
    const std::string line = ToCompactJson({{"service", call.service},
                                            {"call", call.call},
                                            {"event", call.event},
                                            {"parameters", call.parameters}});
    file << line << '\n';
}

}  // namespace Ostrel::Analytics::Services
