/*
 * Hands a character's bodies over between the animator and physics, so that one of them drives the
 * pose at a time. Both directions walk the list gathered at creation; a body added to the object
 * later is not in it.
 */
#include "Battle/Animations/RagdollController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Corvane::Animations {

void RagdollController::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "animationController", animationController);
}

void RagdollController::OnCreated() {
    rigidbodies.clear();
    for (auto* body : GetGameObject()->GetComponentsInChildren<engine::Rigidbody>()) {
        body->SetIsKinematic(true);
        rigidbodies.emplace_back(body);
    }
}

void RagdollController::Activate() {
    if (auto* a = animationController.Get()) a->SetEnabled(false);
    // Each reference is checked, as a body may have gone since creation.
    for (auto& body : rigidbodies)
        if (auto* b = body.Get()) b->SetIsKinematic(false);
}

void RagdollController::Restore() {
    for (auto& body : rigidbodies)
        if (auto* b = body.Get()) b->SetIsKinematic(true);
    if (auto* a = animationController.Get()) a->SetEnabled(true);
}

}  // namespace Corvane::Animations
