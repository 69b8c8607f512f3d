#pragma once
// Ease: the standard easing curves used by tweens and designer data. Evaluate maps a linear
// progress in [0, 1] to an eased one; it returns exactly 0 at 0 and exactly 1 at 1, so a tween's
// endpoints land exactly whatever the curve (Back and Elastic overshoot in between).
// The default ease of every tween is OutQuad.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EvaluateEase(Ease ease, float t);

// Designer names are the enumerator names ("OutBack"); case must match.
std::optional<Ease> ParseEase(std::string_view name);
// Like ParseEase, but an unknown name logs a warning once and gives the default ease.
Ease EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
