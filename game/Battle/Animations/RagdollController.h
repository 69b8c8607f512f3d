#pragma once
// RagdollController: switches a character between animated and free physics bodies. At creation
// it collects the rigid bodies of its object and children and makes them kinematic (the
// character starts animated). Nothing in the game's code switches it yet.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace Corvane::Animations {

class RagdollController : public engine::Component {
    ENGINE_TYPE_NAME(RagdollController)
public:
    // The animator off, then every body driven by physics.
    void Activate();
    // Every body kinematic, then the animator on.
    void Restore();

    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return rigidbodies; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Animator> animationController;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
};

}  // namespace Corvane::Animations
