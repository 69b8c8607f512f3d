/*
 * Keeps one process-wide flag, set from the result of Connect on the current backend, that gates
 * ActivateApp. Each call that passes is handed to the backend as a record.
 */
#include "Analytics/AppEvents.h"

#include "Analytics/AnalyticsBackend.h"

namespace Ostrel::Analytics::Services {
namespace {
constexpr const char* kService = "appevents";
bool initialized = false;
}  // namespace

bool AppEvents::IsInitialized() { return initialized; }

void AppEvents::Initialize(const std::function<void()>& onInitComplete) {
    AnalyticsBackend& backend = AnalyticsBackend::Current();
    backend.Record({kService, "initialize", "", ""});
    initialized = backend.Connect();
    // Runs after the flag is set, so the callback can tell success from failure through
    // IsInitialized.
    if (onInitComplete) onInitComplete();
}

void AppEvents::ActivateApp() {
    if (!initialized) return;
    AnalyticsBackend::Current().Record({kService, "activateApp", "", ""});
}

void AppEvents::Reset() { initialized = false; }

}  // namespace Ostrel::Analytics::Services
