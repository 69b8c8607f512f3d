/*
 * Loads the range, cooldown, fire pivots and shot sound over the common turret fields.
 */
#include "Battle/Tesla.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

void Tesla::BindFields(engine::FieldBinder& b) {
    // The base binds first, then the turret's own values; both read from the same binder, so a key
    // here must not repeat config, states or destroyVFX.
    Turret::BindFields(b);
    engine::Bind(b, "range", range);
    engine::Bind(b, "cooldown", cooldown);
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "shotSound", shotSound);
}

std::vector<Enemies::Enemy*> Tesla::BuildChain(glm::vec3, int, float, const std::vector<Enemies::Enemy*>&) {
    return {};
}

// Creation adds nothing of its own, but the base call is still needed to select the state model.
void Tesla::OnCreated() { Turret::OnCreated(); }
void Tesla::OnUpdate() {}
bool Tesla::TryApplyCard(const Cards::CardConfig&) { return false; }
engine::Routine Tesla::ReleaseFire(engine::Ref<Tesla>) { co_return; }
engine::Routine Tesla::Fire(engine::Ref<Tesla>, std::vector<engine::Ref<engine::Transform>>) { co_return; }

}  // namespace Corvane::Turrets
