#pragma once
// SlowDownField: the inhibitor's thrown field. It flies to a point and plants there; while planted
// it slows the Normal enemies inside it (each enemy keeps its own list of fields, so overlapping
// fields slow once), damages every live enemy inside every fireRate s, and after Duration s
// shrinks away, releasing every enemy it slowed.
#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane::Bullets {

class SlowDownField : public engine::Component {
    ENGINE_TYPE_NAME(SlowDownField)
public:
    // Flies in a straight line to the point and plants there.
    void SetTarget(glm::vec3 position);

    bool IsPlanted() const { return isPlanted; }
    float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    float Range() const { return range; }
    void SetRange(float value) { range = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float MovementSpeedMultiplier() const { return movementSpeedMultiplier; }
    void SetMovementSpeedMultiplier(float value) { movementSpeedMultiplier = value; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void Plant();
    void Destroy();
    engine::Routine DealDamageRoutine(engine::Ref<SlowDownField> self);

    float fireRate = 1.f;
    float speed = 10.f;
    engine::Ref<engine::GameObject> flyVFX;
    engine::Ref<engine::Transform> fieldVFX;
    bool isPlanted = false;

    float damage = 0.f;
    float range = 0.f;
    float duration = 0.f;
    float movementSpeedMultiplier = 0.f;
};

}  // namespace Corvane::Bullets
