#pragma once
// TimeManager: a local clock shifted by an offset of days, hours and minutes kept in the stored
// preferences ("TimeManager.DaysOffset", "TimeManager.HoursOffset", "TimeManager.MinutesOffset"),
// for trying out timed content. The offset is computed in 64 bits, so large offsets do not wrap.
#include <chrono>
#include <cstdint>
#include <string>

namespace Corvane {

class TimeManager {
public:
    // Reads the stored offsets into TimeOffset().
    static void Initialize();
    // Seconds added to the device clock; 0 until Initialize or a setter.
    static double TimeOffset();

    static int DaysOffset();
    static int HoursOffset();
    static int MinutesOffset();
    // Each setter stores its preference (without saving the preferences) and refreshes the offset.
    static void SetDaysOffset(int days);
    static void SetHoursOffset(int hours);
    static void SetMinutesOffset(int minutes);

    static std::chrono::local_time<std::chrono::milliseconds> DateTimeNow();
    // Whole seconds (milliseconds) of DateTimeNow() counted from the start of year 1.
    static int64_t CurrentTime();
    static int64_t CurrentMilliseconds();
    // Whole seconds, from the start of year 1, of midnight of DateTimeNow()'s day.
    static int64_t CurrentDate();

    static std::string GetLocalizedStringFromRemainingTime(int64_t seconds);
    static std::string GetStringFromRemainingTime(int64_t seconds);

    // Back to an offset of 0 (test fixtures).
    static void Reset();
};

}  // namespace Corvane
