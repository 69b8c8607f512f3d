/*
 * Reports designer numbers outside their range through the binder without changing them, and gives
 * routines the capped wait.
 */
#include "Foundation/DesignerNumbers.h"

#include <fmt/format.h>

#include <cmath>

namespace Corvane::DesignerNumbers {

void CheckAtLeast(engine::FieldBinder& b, std::string_view key, double value, double min, bool strict,
                  std::string_view effect) {
    if (!b.IsReading() || !b.Has(key)) return;
    // A NaN fails either comparison, so it is reported as out of range too.
    const bool ok = strict ? value > min : value >= min;
    if (ok) return;
    b.Report(key, fmt::format("{} is out of range: it must be {} {} ({})", value, strict ? "above" : "at least", min,
                              effect));
}

void CheckWait(engine::FieldBinder& b, std::string_view key, float seconds) {
    CheckAtLeast(b, key, seconds, 0.0, false, "the wait lasts one frame");
    if (!b.IsReading() || !b.Has(key) || seconds <= kMaxWaitSeconds) return;
    b.Report(key, fmt::format("{} s is out of range: waits longer than {} s are cut to {} s", seconds, kMaxWaitSeconds,
                              kMaxWaitSeconds));
}

// Testing with <= sends a NaN to the cap, as a comparison with NaN is false. 900 gives 600; a
// negative wait passes unchanged.
float SafeWait(float seconds) { return seconds <= kMaxWaitSeconds ? seconds : kMaxWaitSeconds; }

}  // namespace Corvane::DesignerNumbers
