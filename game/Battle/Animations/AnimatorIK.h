#pragma once
// AnimatorIK: pins a character's hands to two goal transforms and turns its head toward a third
// in every inverse-kinematics pass of the animator on the same object. Goals left unset are not
// touched; while the component is switched off it sets none (the hero switches it off at death).
#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Corvane::Animations {

class AnimatorIK : public engine::Component, public engine::AnimatorIKReceiver {
    ENGINE_TYPE_NAME(AnimatorIK)
public:
    engine::Animator* AnimatorController() const { return animator.Get(); }

    void OnAnimatorIK(engine::AnimatorIKGoals& goals, int layer) override;

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;

private:
    engine::Ref<engine::Transform> leftIK;
    engine::Ref<engine::Transform> rightIK;
    engine::Ref<engine::Transform> lookAtTarget;
    engine::Ref<engine::Animator> animator;
};

}  // namespace Corvane::Animations
