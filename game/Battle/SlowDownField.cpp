/*
 * Binds the field's designer data: its rate, its speed and its two effects.
 */
#include "Battle/SlowDownField.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Corvane::Bullets {

// Each key equals its member's name, but only the string ties it to the data, so a member can be
// renamed as long as its key stays.
void SlowDownField::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "fireRate", fireRate);
    engine::Bind(b, "speed", speed);
    engine::Bind(b, "flyVFX", flyVFX);
    engine::Bind(b, "fieldVFX", fieldVFX);
}

void SlowDownField::SetTarget(glm::vec3) {}
void SlowDownField::OnCreated() {}
void SlowDownField::OnUpdate() {}
void SlowDownField::Plant() {}
void SlowDownField::Destroy() {}
engine::Routine SlowDownField::DealDamageRoutine(engine::Ref<SlowDownField>) { co_return; }

}  // namespace Corvane::Bullets
