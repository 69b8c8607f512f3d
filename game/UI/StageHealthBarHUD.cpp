#include "UI/StageHealthBarHUD.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Corvane::UI {

void StageHealthBarHUD::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "titleText", titleText);
    engine::Bind(b, "stageText", stageText);
    engine::Bind(b, "slider1", slider1);
    engine::Bind(b, "slider2", slider2);
}

void StageHealthBarHUD::OnCreated() {
    if (engine::Slider* s = slider1.Get()) s->SetValue(1.f);
    if (engine::Slider* s = slider2.Get()) s->SetValue(1.f);
}

void StageHealthBarHUD::SetName(const std::string& name) {
    if (engine::Text* text = titleText.Get()) text->SetText(name);
}

// The layer count reached is worked out in double from the health ratio, not with a float
// remainder of maximum / 10: the remainder of 7 by 0.7 is a hair above 0, which left the top layer of
// a full boss all but empty. A health at or above the maximum reads full; a maximum of 0 or less or
// a value that is not a number shows "x1" and an empty bar.
StageHealthBarHUD::Reading StageHealthBarHUD::Read(float current, float maximum) {
    if (!(maximum > 0.f) || !std::isfinite(current) || !std::isfinite(maximum)) return {1, 0.f};
    const double layers = std::clamp(static_cast<double>(current) * Layers / static_cast<double>(maximum), 0.0,
                                     static_cast<double>(Layers));
    const int stage = std::max(1, static_cast<int>(std::ceil(layers)));
    float fraction = static_cast<float>(layers - std::floor(layers));
    if (stage == Layers && fraction == 0.f && layers > 0.0) fraction = 1.f;
    return {stage, fraction};
}

void StageHealthBarHUD::SetValue(float current, float maximum) {
    const Reading reading = Read(current, maximum);
    const int stage = reading.stage;
    if (engine::Text* text = stageText.Get()) text->SetText("x" + std::to_string(stage));
    if (stage != lastStage) {
        isSlider1OnTop = !isSlider1OnTop;
        engine::Slider* front = isSlider1OnTop ? slider1.Get() : slider2.Get();
        if (front) front->GetTransform()->SetAsLastSibling();
        lastStage = stage;
    }
    engine::Slider* front = isSlider1OnTop ? slider1.Get() : slider2.Get();
    engine::Slider* back = isSlider1OnTop ? slider2.Get() : slider1.Get();
    if (front) front->SetValue(reading.fraction);
    if (back) back->SetValue(stage == 1 ? 0.f : 1.f);
}

}  // namespace Corvane::UI
