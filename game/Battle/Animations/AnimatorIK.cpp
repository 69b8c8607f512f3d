/*
 * Writes hand and head goals into the object the animator passes in, reading the targets'
 * transforms on each pass so that moving targets are followed. The animator looked up at start is
 * only kept for AnimatorController and plays no part in the pass.
 */
#include "Battle/Animations/AnimatorIK.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Corvane::Animations {

void AnimatorIK::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "leftIK", leftIK);
    engine::Bind(b, "rightIK", rightIK);
    engine::Bind(b, "lookAtTarget", lookAtTarget);
}

void AnimatorIK::OnStarted() { animator = GetGameObject()->GetComponent<engine::Animator>(); }

void AnimatorIK::OnAnimatorIK(engine::AnimatorIKGoals& goals, int) {
    if (!IsActiveAndEnabled()) return;
    const auto pin = [&goals](engine::AvatarGoal goal, engine::Transform* target) {
        if (!target) return;
        // Full weight on both position and rotation, so the goal replaces the animated hand pose
        // instead of blending with it.
        goals.SetIKPositionWeight(goal, 1.f);
        goals.SetIKRotationWeight(goal, 1.f);
        goals.SetIKPosition(goal, target->Position());
        goals.SetIKRotation(goal, target->Rotation());
    };
    pin(engine::AvatarGoal::LeftHand, leftIK.Get());
    pin(engine::AvatarGoal::RightHand, rightIK.Get());
    if (auto* look = lookAtTarget.Get()) {
        goals.SetLookAtWeight(1.f);
        goals.SetLookAtPosition(look->Position());
    }
}

}  // namespace Corvane::Animations
