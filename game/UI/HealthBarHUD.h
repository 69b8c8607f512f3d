#pragma once
// HealthBarHUD: a small slider under the HUD layer kept over a world object (late in every frame,
// at the main camera's screen point of the target). Each enemy that shows a bar creates one and
// destroys it when the enemy goes.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Slider;
class Transform;
}  // namespace engine

namespace Corvane::UI {

class HealthBarHUD : public engine::Component {
    ENGINE_TYPE_NAME(HealthBarHUD)
public:
    void SetTarget(engine::Transform* target);
    void SetValue(float fraction);
    // Places the bar over the target; does nothing without a main camera or a target.
    void FollowTarget();

    engine::Slider* Slider() const;
    engine::Transform* Target() const;

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> camera;
};

}  // namespace Corvane::UI
