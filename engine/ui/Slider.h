#pragma once
// Slider: shows a value between minValue and maxValue by stretching its fill rectangle from the
// left (the fill's anchors run from 0 to the normalized value). A value that is not a finite
// number shows as empty. The fill is placed during UiSystem::UpdateLayout.
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiNode.h"

namespace engine {

class Slider : public Component, public UiLayoutDriver {
public:
    static constexpr std::string_view TypeName = "Slider";

    float Value() const { return value_; }
    // Clamped into [minValue, maxValue]; non-finite values are kept but show as 0.
    void SetValue(float v);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float min, float max);
    // 0..1 of the range; 0 for a non-finite value or an empty range.
    float NormalizedValue() const;
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* fill) { fillRect_ = fill, UiSystem::MarkLayoutChanged(); }

    Event<float> ValueChanged;

    void DriveChildren() override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

private:
    float value_ = 0;
    float minValue_ = 0, maxValue_ = 1;
    Ref<RectTransform> fillRect_;
};

}  // namespace engine
