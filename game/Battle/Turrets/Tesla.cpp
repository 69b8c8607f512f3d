/*
 * Strikes a chain of nearby enemies with instant damage and then shows a bolt through them.
 * OnUpdate polls canFire, builds the chain, deals the damage and starts two independent routines:
 * ReleaseFire makes the turret ready again after the cooldown, and Fire shows and hides the
 * lightning. With nobody in range no cooldown is spent, and the search is repeated in the next
 * update.
 */
#include "Battle/Turrets/Tesla.h"

#include "Battle/Enemies/DamageNumbers.h"
#include "Battle/Cards/CardConfig.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Turrets/LighteningScript.h"
#include "Foundation/DesignerNumbers.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Corvane::Turrets {

namespace {
// Seconds the lightning stays visible; the cooldown runs alongside this time, not after it.
constexpr float kLightningDuration = 0.25f;
}

void Tesla::BindFields(engine::FieldBinder& b) {
    Turret::BindFields(b);
    engine::Bind(b, "range", range);
    engine::Bind(b, "cooldown", cooldown);
    DesignerNumbers::CheckAtLeast(b, "cooldown", cooldown, 0.0, false, "the turret discharges every frame");
    engine::Bind(b, "firePivots", firePivots);
    engine::Bind(b, "shotSound", shotSound);
    engine::Bind(b, "lightning", lightning);
}

// Greedy search: each step takes the enemy nearest to the last one struck. With a range of 4, 3
// targets and enemies 3, 6 and 11 away on one line, the first two are struck over links of 3 each,
// and the third is left out because its link is 5.
std::vector<Enemies::Enemy*> Tesla::BuildChain(glm::vec3 origin, int targets, float range,
                                               const std::vector<Enemies::Enemy*>& liveEnemies) {
    std::vector<Enemies::Enemy*> chain;
    if (targets <= 0) return chain;
    std::vector<Enemies::Enemy*> left = liveEnemies;
    glm::vec3 last = origin;
    while (!left.empty()) {
        auto nearest = left.begin();
        float nearestDistance = glm::distance(last, (*nearest)->GetTransform()->Position());
        for (auto it = left.begin() + 1; it != left.end(); ++it) {
            const float d = glm::distance(last, (*it)->GetTransform()->Position());
            // The strict comparison keeps the earlier enemy of the list on a tie.
            if (d < nearestDistance) nearest = it, nearestDistance = d;
        }
        // If the nearest is too far, so are the others, and the chain ends short.
        if (nearestDistance > range) break;
        chain.push_back(*nearest);
        last = (*nearest)->GetTransform()->Position();
        left.erase(nearest);
        if (static_cast<int>(chain.size()) >= targets) break;
    }
    return chain;
}

void Tesla::OnCreated() {
    Turret::OnCreated();
    if (LighteningScript* effect = lightning.Get()) effect->SetEnabled(false);
}

// The attack runs every frame, but a ready tesla holds its discharge while the game time stands
// (a card offer, the pause): the battle is stopped then, and its rest would not run either.
void Tesla::OnUpdate() {
    if (!canFire || engine::Time::TimeScale() <= 0.f) return;
    const std::vector<Enemies::Enemy*> chain = BuildChain(GetTransform()->Position(), targets, range, GetEnemies());
    if (chain.empty()) return;
    canFire = false;
    StartRoutine(ReleaseFire(engine::Ref<Tesla>(this)));
    std::vector<engine::Ref<engine::Transform>> struck;
    for (Enemies::Enemy* enemy : chain) {
        // Refs, since a death below may take the enemy's object down before the lightning runs.
        struck.emplace_back(enemy->GetTransform());
    }
    for (const auto& ref : struck) {
        engine::Transform* t = ref.Get();
        // Looked up again through the Ref, because an earlier hit in this loop may have destroyed
        // the object and left the pointer in chain dangling.
        Enemies::Enemy* enemy = t ? t->GetGameObject()->GetComponent<Enemies::Enemy>() : nullptr;
        if (!enemy) continue;
        Enemies::DealDamageWithNumber(enemy, Damage(), t->Position());
    }
    // The list is moved into the routine, so the damage loop has to be finished with it by now.
    StartRoutine(Fire(engine::Ref<Tesla>(this), std::move(struck)));
    shotSound.Play();
}

void Tesla::Stop() {
    Turret::Stop();
    // Stopping the routines also ends the wait in Fire that would have hidden the bolt, so it is
    // hidden here.
    if (LighteningScript* effect = lightning.Get()) effect->SetEnabled(false);
}

// A divisor of 0 or less (bad card data) would stop the turret for good; it is refused.
void Tesla::ReduceCooldown(float divisor) {
    if (divisor <= 0.f) {
        engine::Log::Warning("Tesla: a cooldown card with a divisor of {} is ignored", divisor);
        return;
    }
    // A cooldown of 1 s with a divisor of 1.25 becomes 0.8 s; a divisor below 1 lengthens it. A
    // rest already under way keeps its length.
    cooldown /= divisor;
}

bool Tesla::TryApplyCard(const Cards::CardConfig& card) {
    switch (card.Type()) {
        case Cards::ECardType::TeslaReduceCooldown: ReduceCooldown(card.FloatValue()); return true;
        case Cards::ECardType::TeslaChains:
            AddTargets(card.IntValue());
            MultiplyDamage(card.FloatValue());
            return true;
        case Cards::ECardType::TeslaDamage: MultiplyDamage(card.FloatValue()); return true;
        default: return false;
    }
}

engine::Routine Tesla::ReleaseFire(engine::Ref<Tesla> self) {
    co_await engine::WaitSeconds(cooldown);
    if (self) self->canFire = true;
}

engine::Routine Tesla::Fire(engine::Ref<Tesla> self, std::vector<engine::Ref<engine::Transform>> chain) {
    LighteningScript* effect = lightning.Get();
    if (!effect) co_return;
    effect->targets.clear();
    if (engine::Transform* firePoint = FirePoint(firePivots)) effect->targets.emplace_back(firePoint);
    for (const auto& t : chain) effect->targets.push_back(t);
    // Enabled only once the targets are filled, since enabling starts the drawing.
    effect->SetEnabled(true);
    co_await engine::WaitSeconds(kLightningDuration);
    if (self)
        if (LighteningScript* still = lightning.Get()) still->SetEnabled(false);
}

}  // namespace Corvane::Turrets
