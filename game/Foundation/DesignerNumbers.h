#pragma once
// DesignerNumbers: checks, while designer data is read, that a number lies where the game's
// arithmetic works. A number outside is reported with its file and field, once (so the content check
// lists it as well), and kept as it is: the code that uses it keeps its arithmetic where the result
// is merely odd, and takes the safe form where it would hang or never end. Call right after binding
// the field; only values the file gives are checked.
#include "engine/assets/FieldBinder.h"

#include <string_view>

namespace Corvane::DesignerNumbers {

// The longest designer wait the game honours: a longer one (or one that is not a number) would
// stall what waits on it for good, so the wait is cut to this.
inline constexpr float kMaxWaitSeconds = 600.f;

// Reports `value` unless it is at least `min` (above `min` when `strict`); `effect` says what an
// outside value does, as the report's end ("fires every frame").
void CheckAtLeast(engine::FieldBinder& b, std::string_view key, double value, double min, bool strict,
                  std::string_view effect);
// A wait in seconds: reported below 0 (it lasts one frame) and above kMaxWaitSeconds (cut to it).
void CheckWait(engine::FieldBinder& b, std::string_view key, float seconds);
// The wait a routine takes for a designer interval: kMaxWaitSeconds for a longer one or a non-number.
float SafeWait(float seconds);

}  // namespace Corvane::DesignerNumbers
