#pragma once
// TimeUtils: the device's local clock and the remaining-time texts ("2d 3h", "01:02:05"), without
// the TimeManager's shift.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane {

class TimeUtils {
public:
    static constexpr std::string_view ShortDayString = "d";
    static constexpr std::string_view ShortHourString = "h";
    static constexpr std::string_view ShortMinuteString = "m";
    static constexpr std::string_view ShortSecondString = "s";

    // The device's local date and time (wall clock of its time zone).
    static std::chrono::local_time<std::chrono::milliseconds> LocalNow();
    // Whole seconds of the local clock counted from the start of year 1.
    static int64_t CurrentTime();

    // At most the two largest units, e.g. "1h 1m" (units drawn at 75 % size); negatives count as 0.
    static std::string GetLocalizedStringFromRemainingTime(int64_t seconds);
    // "mm:ss", or "hh:mm:ss" when at least one hour remains (hours may pass 23); negatives count as 0.
    static std::string GetStringFromRemainingTime(int64_t seconds);

    // Milliseconds from the start of year 1 to the given local time.
    static int64_t MillisecondsSinceYearOne(std::chrono::local_time<std::chrono::milliseconds> time);
};

}  // namespace Corvane
