/*
 * Keeps a value and its range and, when DriveChildren runs, turns them into the right anchor of
 * the fill.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float v) {
    // The bounds may be given in reverse order, and std::clamp needs the lower one first.
    if (std::isfinite(v)) v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (v == value_) return;
    value_ = v;
    UiSystem::MarkLayoutChanged();
    ValueChanged.Raise(v);
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    UiSystem::MarkLayoutChanged();
    // Clamps the old value into the new range, which may raise ValueChanged.
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    const float range = maxValue_ - minValue_;
    if (!std::isfinite(value_) || !std::isfinite(range) || range == 0) return 0.f;
    return std::clamp((value_ - minValue_) / range, 0.f, 1.f);
}

void Slider::DriveChildren() {
    RectTransform* fill = fillRect_.Get();
    if (!fill) return;
    // The fill's own vertical anchors are passed back unchanged.
    fill->SetAnchors({0.f, fill->AnchorMin().y}, {NormalizedValue(), fill->AnchorMax().y});
}

void Slider::BindFields(FieldBinder& b) {
    b.Value("minValue", minValue_);
    b.Value("maxValue", maxValue_);
    b.Value("value", value_);
    Bind(b, "fillRect", fillRect_);
}

}  // namespace engine
