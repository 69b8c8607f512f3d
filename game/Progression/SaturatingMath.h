#pragma once
// Counters of the saved record are 32-bit; sums that would leave that range stop at its ends
// instead of wrapping round (a wrapped balance would turn a rich player poor).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace Corvane {

inline int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

inline int SaturatingSub(int a, int b) {
    const int64_t difference = static_cast<int64_t>(a) - b;
    return static_cast<int>(std::clamp<int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The upgrade step a saved level reads from a list of `count` steps (count > 0): a level past the
// last step reads the last one, a negative level the first.
inline size_t StepIndex(int64_t level, size_t count) {
    return static_cast<size_t>(std::clamp<int64_t>(level, 0, static_cast<int64_t>(count) - 1));
}

}  // namespace Corvane
