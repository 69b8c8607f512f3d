/*
 * Keeps the one shared backend in a function-local static, created lazily by Current().
 */
#include "Analytics/AnalyticsBackend.h"

#include "Analytics/FileAnalyticsBackend.h"

namespace Ostrel::Analytics::Services {
namespace {
std::shared_ptr<AnalyticsBackend>& Installed() {
    static std::shared_ptr<AnalyticsBackend> backend;
    return backend;
}
}  // namespace

AnalyticsBackend& AnalyticsBackend::Current() {
    auto& backend = Installed();
    if (!backend) backend = std::make_shared<FileAnalyticsBackend>();
    return *backend;
}

// Replacing the backend releases this holder's share, so don't keep a reference from Current()
// across this call.
void AnalyticsBackend::Use(std::shared_ptr<AnalyticsBackend> backend) { Installed() = std::move(backend); }

}  // namespace Ostrel::Analytics::Services
