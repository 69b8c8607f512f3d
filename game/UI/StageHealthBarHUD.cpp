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
    engine::Bind(b, "titleText", titleText_);
    engine::Bind(b, "stageText", stageText_);
    engine::Bind(b, "slider1", slider1_);
    engine::Bind(b, "slider2", slider2_);
}

void StageHealthBarHUD::OnCreated() {
    if (engine::Slider* s = slider1_.Get()) s->SetValue(1.f);
    if (engine::Slider* s = slider2_.Get()) s->SetValue(1.f);
}

void StageHealthBarHUD::SetName(const std::string& name) {
    if (engine::Text* text = titleText_.Get()) text->SetText(name);
}

void StageHealthBarHUD::SetValue(float current, float maximum) {
    // A boss always has a positive maximum; anything else would divide by zero below.
    if (!(maximum > 0.f)) return;
    const float layer = maximum / Layers;
    const int stage = std::max(1, static_cast<int>(std::ceil(current / layer)));
    float fraction = std::fmod(current, layer) / layer;
    if (stage == Layers && fraction == 0.f) fraction = 1.f;
    if (engine::Text* text = stageText_.Get()) text->SetText("x" + std::to_string(stage));
    if (stage != lastStage_) {
        isSlider1OnTop_ = !isSlider1OnTop_;
        engine::Slider* front = isSlider1OnTop_ ? slider1_.Get() : slider2_.Get();
        if (front) front->GetTransform()->SetAsLastSibling();
        lastStage_ = stage;
    }
    engine::Slider* front = isSlider1OnTop_ ? slider1_.Get() : slider2_.Get();
    engine::Slider* back = isSlider1OnTop_ ? slider2_.Get() : slider1_.Get();
    if (front) front->SetValue(fraction);
    if (back) back->SetValue(stage == 1 ? 0.f : 1.f);
}

}  // namespace Corvane::UI
