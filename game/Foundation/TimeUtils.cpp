/*
 * Reads the device's local wall clock, counts it from year 1, and writes remaining times either as
 * the two largest units or as a digital clock. Nothing here applies TimeManager's offset, so
 * CurrentTime() differs from TimeManager's whenever one is set.
 */
#include "Foundation/TimeUtils.h"

#include <fmt/core.h>

#include <ctime>

namespace Corvane {
namespace {

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kYearOneToUnixEpoch = 62135596800;

std::string Unit(std::string_view letter) { return fmt::format("<size=75%>{}</size>", letter); }

std::string TwoDigits(int64_t v) { return fmt::format("{:02}", v); }

}  // namespace

std::chrono::local_time<std::chrono::milliseconds> TimeUtils::LocalNow() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the number of seconds east of UTC at that moment, daylight saving included; at
    // UTC+2 it adds 7200.
    return local_time<milliseconds>(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

int64_t TimeUtils::MillisecondsSinceYearOne(std::chrono::local_time<std::chrono::milliseconds> time) {
    return time.time_since_epoch().count() + kYearOneToUnixEpoch * 1000;
}

int64_t TimeUtils::CurrentTime() { return MillisecondsSinceYearOne(LocalNow()) / 1000; }

std::string TimeUtils::GetLocalizedStringFromRemainingTime(int64_t seconds) {
    // A time that has already run out shows as zero, not as negative parts.
    if (seconds < 0) seconds = 0;
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    const int64_t secs = seconds % 60;
    const auto part = [](int64_t v, std::string_view unit) { return std::to_string(v) + Unit(unit); };
    const auto pair = [&](int64_t major, std::string_view majorUnit, int64_t minor, std::string_view minorUnit) {
        std::string text = part(major, majorUnit);
        // A zero minor unit is left out, so exactly two hours shows the hours alone.
        if (minor >= 1) text += " " + part(minor, minorUnit);
        return text;
    };
    // The largest nonzero unit leads and only the next one follows: 93784 seconds is 1 day, 2
    // hours, 3 minutes and 4 seconds, and shows 1 day and 2 hours.
    if (days >= 1) return pair(days, ShortDayString, hours, ShortHourString);
    if (hours >= 1) return pair(hours, ShortHourString, minutes, ShortMinuteString);
    if (minutes >= 1) return pair(minutes, ShortMinuteString, secs, ShortSecondString);
    return part(secs, ShortSecondString);
}

std::string TimeUtils::GetStringFromRemainingTime(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are not wrapped into days: 90000 seconds reads 25:00:00. Below one hour that part is
    // dropped, so 125 seconds reads 02:05.
    const int64_t hours = seconds / 3600;
    std::string text = hours > 0 ? TwoDigits(hours) + ":" : "";
    return text + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace Corvane
