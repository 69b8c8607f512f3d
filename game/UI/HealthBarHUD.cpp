#include "UI/HealthBarHUD.h"

#include "UI/HUDPlacement.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"

namespace Corvane::UI {

void HealthBarHUD::BindFields(engine::FieldBinder& b) { engine::Bind(b, "slider", slider_); }

void HealthBarHUD::OnCreated() {
    if (engine::Slider* slider = slider_.Get()) slider->SetValue(1.f);
}

void HealthBarHUD::SetTarget(engine::Transform* target) {
    target_ = target;
    FollowTarget();
}

void HealthBarHUD::SetValue(float fraction) {
    if (engine::Slider* slider = slider_.Get()) slider->SetValue(fraction);
}

void HealthBarHUD::FollowTarget() {
    if (!camera_) camera_ = engine::Camera::Main();
    engine::Transform* target = target_.Get();
    if (!target) return;
    PlaceOverWorldPoint(GetTransform(), camera_.Get(), target->Position());
}

void HealthBarHUD::OnLateUpdate() { FollowTarget(); }

engine::Slider* HealthBarHUD::Slider() const { return slider_.Get(); }
engine::Transform* HealthBarHUD::Target() const { return target_.Get(); }

}  // namespace Corvane::UI
