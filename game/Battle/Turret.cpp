/*
 * Holds what turrets share: an upgrade state that picks the visible model, the choice of fire
 * pivot and the stop at the stage's end. A card goes to TryApplyCard first, and only an accepted
 * one moves the state on.
 */
#include "Battle/Turret.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Corvane::Turrets {

void Turret::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "config", config);
    engine::Bind(b, "states", states);
    engine::Bind(b, "destroyVFX", destroyVFX);
}

void Turret::OnCreated() { UpdateState(); }
void Turret::OnActivated() {}
void Turret::OnDeactivated() {}

void Turret::ApplyCard(const Cards::CardConfig& card) {
    if (!TryApplyCard(card)) return;
    // With three models the state stops at 2, and later cards still take effect without a new
    // model. The cast to int matters for an empty list: the bound is then -1, where an unsigned
    // size would wrap around.
    if (state < static_cast<int>(states.size()) - 1) {
        ++state;
        UpdateState();
    }
}

void Turret::Stop() { StopAllRoutines(); }

// Switches every model, not just the new one, so at most one index is active; empty entries are
// skipped.
void Turret::UpdateState() {
    for (size_t i = 0; i < states.size(); ++i)
        if (engine::GameObject* model = states[i].Get()) model->SetActive(static_cast<int>(i) == state);
}

std::vector<Enemies::Enemy*> Turret::GetEnemies() { return {}; }
Enemies::Enemy* Turret::GetNearestEnemy() { return nullptr; }

// Returns the first pivot active in the scene, so pivots under a hidden state model are passed
// over. Callers must handle null, the result when none is active.
engine::Transform* Turret::FirePoint(const std::vector<engine::Ref<engine::Transform>>& firePivots) {
    for (const auto& pivot : firePivots)
        if (engine::Transform* t = pivot.Get(); t && t->GetGameObject()->ActiveInHierarchy()) return t;
    return nullptr;
}

void Turret::AimAtNearestEnemy(const std::vector<engine::Ref<engine::Transform>>&, float) const {}

void Turret::OnLevelCompleted() { Stop(); }
// Failure goes through OnLevelEnded, so it ends in the same Stop as a completed stage.
void Turret::OnLevelFailed() { OnLevelEnded(false); }
void Turret::OnLevelEnded(bool) { Stop(); }

}  // namespace Corvane::Turrets
