#pragma once
// Checks of the sizes that shape colliders take from code and from designer data.
#include <string_view>

namespace engine {

// The value when it is finite and not negative; otherwise a warning and `fallback`.
float CheckedExtent(float value, float fallback, std::string_view what);
// A size used to build a shape: negative or non-finite values count as 0.
float UsableExtent(float value);

}  // namespace engine
