#pragma once
// AnalyticsDataCollector: turns the event bus's stage and upgrade events into analytics events
// ("level_started", "level_completed", "level_failed", "item_upgraded", "turret_upgraded").
// A plain singleton reached as Global::AnalyticsDataCollector(); Initialize, called first at
// start-up, subscribes its handlers for the rest of the run (calling it again changes nothing).
#include "Foundation/Singleton.h"

#include <string>

namespace Corvane::Services::Analytics {

class AnalyticsDataCollector : public Singleton<AnalyticsDataCollector> {
public:
    AnalyticsDataCollector() = default;
    ~AnalyticsDataCollector();
    AnalyticsDataCollector(const AnalyticsDataCollector&) = delete;
    AnalyticsDataCollector& operator=(const AnalyticsDataCollector&) = delete;

    void Initialize();

private:
    void Unsubscribe();
    void OnLevelStarted(int level);
    void OnLevelCompleted(int level);
    void OnLevelFailed(int level);
    void OnItemUpgraded(const std::string& item, int level);
    void OnTurretUpgraded(const std::string& item, int level);
};

}  // namespace Corvane::Services::Analytics
