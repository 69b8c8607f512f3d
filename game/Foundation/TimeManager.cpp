/*
 * Keeps the clock offset twice: as three stored preferences and as their sum in seconds, which the
 * clock reads. Initialize and the setters recompute the sum through Refresh, so a preference
 * changed elsewhere has no effect until one of them runs. The remaining-time texts are passed on
 * to TimeUtils and ignore the offset.
 */
#include "Foundation/TimeManager.h"

#include "Foundation/FoundationState.h"
#include "Foundation/TimeUtils.h"

#include "engine/platform/Preferences.h"

namespace Corvane {
namespace {

constexpr const char* kDaysKey = "TimeManager.DaysOffset";
constexpr const char* kHoursKey = "TimeManager.HoursOffset";
constexpr const char* kMinutesKey = "TimeManager.MinutesOffset";

double& Offset() {
    static double offset = 0.0;
    // A static initialiser runs once, so the reset is registered on first access only.
    static const bool registered = (AddStateReset(&offset, [] { offset = 0.0; }), true);
    (void)registered;
    return offset;
}

void Refresh() {
    // Widened to 64 bits before multiplying. 1 day, 2 hours and 30 minutes give 86400 + 7200 +
    // 1800 = 95400 seconds; negative values move the clock back.
    const int64_t days = engine::Preferences::GetInt(kDaysKey, 0);
    const int64_t hours = engine::Preferences::GetInt(kHoursKey, 0);
    const int64_t minutes = engine::Preferences::GetInt(kMinutesKey, 0);
    Offset() = static_cast<double>(days * 86400 + hours * 3600 + minutes * 60);
}

}  // namespace

void TimeManager::Initialize() { Refresh(); }
double TimeManager::TimeOffset() { return Offset(); }

int TimeManager::DaysOffset() { return engine::Preferences::GetInt(kDaysKey, 0); }
int TimeManager::HoursOffset() { return engine::Preferences::GetInt(kHoursKey, 0); }
int TimeManager::MinutesOffset() { return engine::Preferences::GetInt(kMinutesKey, 0); }

void TimeManager::SetDaysOffset(int days) {
    engine::Preferences::SetInt(kDaysKey, days);
    Refresh();
}
void TimeManager::SetHoursOffset(int hours) {
    engine::Preferences::SetInt(kHoursKey, hours);
    Refresh();
}
void TimeManager::SetMinutesOffset(int minutes) {
    engine::Preferences::SetInt(kMinutesKey, minutes);
    Refresh();
}

std::chrono::local_time<std::chrono::milliseconds> TimeManager::DateTimeNow() {
    const auto shift = std::chrono::milliseconds(static_cast<int64_t>(Offset() * 1000.0));
    return TimeUtils::LocalNow() + shift;
}

int64_t TimeManager::CurrentMilliseconds() { return TimeUtils::MillisecondsSinceYearOne(DateTimeNow()); }
int64_t TimeManager::CurrentTime() { return CurrentMilliseconds() / 1000; }
// Integer division drops the time of day, which works because the count starts at a midnight:
// 90061 / 86400 * 86400 = 86400.
int64_t TimeManager::CurrentDate() { return CurrentTime() / 86400 * 86400; }

std::string TimeManager::GetLocalizedStringFromRemainingTime(int64_t seconds) {
    return TimeUtils::GetLocalizedStringFromRemainingTime(seconds);
}
std::string TimeManager::GetStringFromRemainingTime(int64_t seconds) {
    return TimeUtils::GetStringFromRemainingTime(seconds);
}

// Clears only the sum. The stored preferences remain, and the next Refresh brings them back.
void TimeManager::Reset() { Offset() = 0.0; }

}  // namespace Corvane
