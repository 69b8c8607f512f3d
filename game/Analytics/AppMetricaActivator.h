#pragma once
// AppMetricaActivator: activates the analytics service once at application load, before the first
// scene (a start-up hook added by RegisterAnalyticsTypes). The key comes from the build's setting
// (AnalyticsApiKey.h); with none, or one not in the UUID form, the service stays off and the log
// says so without the key.
namespace Ostrel::Analytics::Helpers {

class AppMetricaActivator {
public:
    static void Activate();
    // This game always starts as a fresh install to the service.
    static bool IsFirstLaunch() { return true; }
};

}  // namespace Ostrel::Analytics::Helpers
