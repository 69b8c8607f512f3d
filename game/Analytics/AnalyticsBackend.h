#pragma once
// AnalyticsBackend: where the analytics and app-events services hand their calls. The game has no
// vendor SDK: both services are small front ends (AppMetrica.h, AppEvents.h) that pass every call
// to the current backend. The default backend appends each call as one JSON line to a file of the
// data folder (FileAnalyticsBackend); tests install a MemoryAnalyticsBackend to read the calls.
// ResetAnalyticsState() drops an installed backend (the next call makes a fresh file backend).
#include <memory>
#include <string>

namespace Ostrel::Analytics::Services {

// One call made to a service: which service, which call, the event name (empty when the call has
// none) and the JSON text of its parameters (empty when it has none).
struct AnalyticsCall {
    std::string service;
    std::string call;
    std::string event;
    std::string parameters;
};

class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    // Whether a service can start on this backend (asked when the app-events service initialises).
    virtual bool Connect() = 0;
    virtual void Record(const AnalyticsCall& call) = 0;

    // The backend in use: the installed one, else a file backend made on first use.
    static AnalyticsBackend& Current();
    // Installs `backend` (none: back to the file backend).
    static void Use(std::shared_ptr<AnalyticsBackend> backend);
};

}  // namespace Ostrel::Analytics::Services
