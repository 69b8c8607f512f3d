/*
 * Guards shape sizes: one check warns and returns the fallback, the other silently turns unusable
 * sizes into 0 for shape building.
 */
#include "engine/physics/ShapeExtent.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

float CheckedExtent(float value, float fallback, std::string_view what) {
    if (std::isfinite(value) && value >= 0.f) return value;
    Log::Warning("{}: {} is negative or not finite; it stays {}", what, value, fallback);
    return fallback;
}

float UsableExtent(float value) { return std::isfinite(value) && value > 0.f ? value : 0.f; }

}  // namespace engine
