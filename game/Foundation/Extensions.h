#pragma once
// Extensions: small helpers used all over the game: uniform and weighted random picks (drawn from
// engine::Random::Global() unless a generator is passed), a per-element call, vector helpers, a
// float-to-int truncation that cannot overflow, and haptic cues. A pick from an empty list, or one where every weight is 0, gives T's default.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Corvane::Extensions {

template <class T>
T GetRandom(const std::vector<T>& list, engine::Random& random) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(random.Int(0, static_cast<int>(list.size()) - 1))];
}
template <class T>
T GetRandom(const std::vector<T>& list) {
    return GetRandom(list, engine::Random::Global());
}

namespace detail {
// Weights belong to the elements of the same index; an element without a weight is never picked.
template <class W>
size_t WeightedCount(size_t elements, const std::vector<W>& weights) {
    if (weights.size() < elements) {
        engine::Log::Once(engine::LogLevel::Warning,
                          "Extensions.GetRandom: fewer weights than elements; the rest are never picked");
    }
    return std::min(elements, weights.size());
}
}  // namespace detail

// Element i is picked with probability weights[i] / (sum of the weights).
template <class T>
T GetRandom(const std::vector<T>& list, const std::vector<int>& weights, engine::Random& random) {
    int sum = 0;
    for (int w : weights) sum += w;
    const int r = sum == 0 ? 1 : random.Int(1, sum);
    const size_t n = detail::WeightedCount(list.size(), weights);
    int c = 0;
    for (size_t i = 0; i < n; ++i) {
        if (weights[i] == 0) continue;
        if (c + 1 <= r && r <= c + weights[i]) return list[i];
        c += weights[i];
    }
    return T{};
}
template <class T>
T GetRandom(const std::vector<T>& list, const std::vector<int>& weights) {
    return GetRandom(list, weights, engine::Random::Global());
}

template <class T>
T GetRandom(const std::vector<T>& list, const std::vector<float>& weights, engine::Random& random) {
    float sum = 0.f;
    for (float w : weights) sum += w;
    const float r = random.Float(0.f, sum);
    const size_t n = detail::WeightedCount(list.size(), weights);
    float c = 0.f;
    for (size_t i = 0; i < n; ++i) {
        if (weights[i] == 0.f) continue;
        if (c <= r && r <= c + weights[i]) return list[i];
        c += weights[i];
    }
    return T{};
}
template <class T>
T GetRandom(const std::vector<T>& list, const std::vector<float>& weights) {
    return GetRandom(list, weights, engine::Random::Global());
}

// Calls `callback` for each element in order; an empty callback does nothing. The walk stops at
// the list's current end, so a callback that shrinks the list cannot read past it.
template <class List, class F>
void ForEach(List& list, F&& callback) {
    if constexpr (std::is_constructible_v<bool, F&>) {
        if (!static_cast<bool>(callback)) return;
    }
    for (size_t i = 0; i < list.size(); ++i) callback(list[i]);
}

inline glm::vec3 XZ(glm::vec3 v) { return {v.x, 0.f, v.z}; }
inline glm::vec3 XY(glm::vec3 v) { return {v.x, v.y, 0.f}; }
inline glm::vec3 YZ(glm::vec3 v) { return {0.f, v.y, v.z}; }
inline glm::vec3 SetY(glm::vec3 v, float y) { return {v.x, y, v.z}; }

// Pops the target in from zero to its current local scale; it ends on exactly that scale, then
// calls onComplete.
engine::TweenHandle ScaleAppear(engine::Transform* target, float duration, std::function<void()> onComplete = {},
                                engine::Ease ease = engine::Ease::OutBack, float delay = 0.f);
// Shrinks the target to zero; on completion it is set back to its starting scale when
// resetScaleOnComplete, else left at zero, then onComplete is called.
engine::TweenHandle ScaleDisappear(engine::Transform* target, float duration, bool resetScaleOnComplete,
                                   std::function<void()> onComplete = {}, float delay = 0.f,
                                   engine::Ease ease = engine::Ease::InBack);

// The normalized position of `view` that centres `item` on each axis the view scrolls and on which
// the content is larger than the viewport; the other axes keep the view's current position.
glm::vec2 CalculateNormalizedPosition(const engine::ScrollRect* view, const engine::RectTransform* item);

// Toward zero, with amounts beyond the int range held at its ends and a non-number read as 0 (a
// plain cast of those is undefined).
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

inline void Play(engine::HapticPreset preset) { engine::Haptics::Play(preset); }

}  // namespace Corvane::Extensions
