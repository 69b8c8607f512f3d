/*
 * Keeps a bar over a followed transform and shows a fraction on its slider. SetTarget places the
 * bar at once, without waiting for a frame; afterwards OnLateUpdate repeats the placement so the
 * bar keeps up with a moving target.
 */
#include "UI/HealthBarHUD.h"

#include "UI/HUDPlacement.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"

namespace Corvane::UI {

void HealthBarHUD::BindFields(engine::FieldBinder& b) { engine::Bind(b, "slider", slider); }

void HealthBarHUD::OnCreated() {
    if (engine::Slider* s = slider.Get()) s->SetValue(1.f);
}

void HealthBarHUD::SetTarget(engine::Transform* followed) {
    target = followed;
    FollowTarget();
}

void HealthBarHUD::SetValue(float fraction) {
    if (engine::Slider* s = slider.Get()) s->SetValue(fraction);
}

void HealthBarHUD::FollowTarget() {
    if (!camera) camera = engine::Camera::Main();
    engine::Transform* followed = target.Get();
    // With no target, or one already destroyed, the bar stays where it was last placed.
    if (!followed) return;
    PlaceOverWorldPoint(GetTransform(), camera.Get(), followed->Position());
}

void HealthBarHUD::OnLateUpdate() { FollowTarget(); }

engine::Slider* HealthBarHUD::Slider() const { return slider.Get(); }
engine::Transform* HealthBarHUD::Target() const { return target.Get(); }

}  // namespace Corvane::UI
