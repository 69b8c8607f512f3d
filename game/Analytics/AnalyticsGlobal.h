#pragma once
// Global accessor of the analytics reporting: the collector, created on first access.
#include "Analytics/AnalyticsDataCollector.h"

namespace Corvane::Global {

inline ::Corvane::Services::Analytics::AnalyticsDataCollector* AnalyticsDataCollector() {
    return ::Corvane::Services::Analytics::AnalyticsDataCollector::Instance();
}

}  // namespace Corvane::Global
