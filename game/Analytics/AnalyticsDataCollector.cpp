/*
 * Subscribes one member function per bus event and forwards each through two helpers that build
 * and send the analytics event. The bus is given this object's address, so subscriptions must end
 * before the object does. Initialize and Unsubscribe therefore have to name the same events and
 * handlers.
 */
#include "Analytics/AnalyticsDataCollector.h"

#include "Analytics/Analytics.h"

#include "Foundation/EventBus.h"

namespace Corvane::Services::Analytics {
namespace {

using ::Ostrel::Analytics::Analytics;

void SendLevel(const char* eventName, int level) {
    // Parameters are text, so level 3 is reported as {"level":"3"}, with the number in quotes.
    Analytics::Key(eventName).Param("level", std::to_string(level)).Send();
}

void SendUpgrade(const char* eventName, const std::string& item, int level) {
    Analytics::Key(eventName).Param("item", item).Param("level", std::to_string(level)).Send();
}

}  // namespace

// Removes the handlers so the bus cannot call into a destroyed collector.
AnalyticsDataCollector::~AnalyticsDataCollector() { Unsubscribe(); }

void AnalyticsDataCollector::Initialize() {
    // Removing first keeps one subscription per event when this runs again; otherwise each event
    // would be sent twice.
    Unsubscribe();
    EventBus::LevelStarted().Add(this, &AnalyticsDataCollector::OnLevelStarted);
    EventBus::LevelCompleted().Add(this, &AnalyticsDataCollector::OnLevelCompleted);
    EventBus::LevelFailed().Add(this, &AnalyticsDataCollector::OnLevelFailed);
    EventBus::ItemUpgraded().Add(this, &AnalyticsDataCollector::OnItemUpgraded);
    EventBus::TurretUpgraded().Add(this, &AnalyticsDataCollector::OnTurretUpgraded);
}

void AnalyticsDataCollector::Unsubscribe() {
    // An event added in Initialize needs its matching line here.
    EventBus::LevelStarted().Remove(this, &AnalyticsDataCollector::OnLevelStarted);
    EventBus::LevelCompleted().Remove(this, &AnalyticsDataCollector::OnLevelCompleted);
    EventBus::LevelFailed().Remove(this, &AnalyticsDataCollector::OnLevelFailed);
    EventBus::ItemUpgraded().Remove(this, &AnalyticsDataCollector::OnItemUpgraded);
    EventBus::TurretUpgraded().Remove(this, &AnalyticsDataCollector::OnTurretUpgraded);
}

void AnalyticsDataCollector::OnLevelStarted(int level) { SendLevel("level_started", level); }
void AnalyticsDataCollector::OnLevelCompleted(int level) { SendLevel("level_completed", level); }
void AnalyticsDataCollector::OnLevelFailed(int level) { SendLevel("level_failed", level); }
void AnalyticsDataCollector::OnItemUpgraded(const std::string& item, int level) {
    SendUpgrade("item_upgraded", item, level);
}
void AnalyticsDataCollector::OnTurretUpgraded(const std::string& item, int level) {
    SendUpgrade("turret_upgraded", item, level);
}

}  // namespace Corvane::Services::Analytics
