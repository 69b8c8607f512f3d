/*
 * Clamps a group's alpha and combines the enabled groups from an object up to its root, walking
 * the parent chain on each query.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN would pass through std::clamp unchanged, so non-finite input becomes 0.
void FadeGroup::SetAlpha(float a) { alpha_ = std::isfinite(a) ? std::clamp(a, 0.f, 1.f) : 0.f; }

void FadeGroup::BindFields(FieldBinder& b) {
    b.Value("alpha", alpha_);
    b.Value("blocksRaycasts", blocksRaycasts_);
    b.Value("interactable", interactable_);
    // Reading writes the field directly, so the loaded value still needs the clamp.
    if (b.IsReading()) SetAlpha(alpha_);
}

float FadeGroup::AlphaAt(const GameObject* object) {
    float alpha = 1.f;
    for (const GameObject* g = object; g; g = g->ParentObject()) {
        for (auto* group : g->GetComponents<FadeGroup>()) {
            // Nested groups at 0.5 and 0.5 give 0.25.
            if (group->Enabled()) alpha *= group->alpha_;
        }
    }
    return alpha;
}

bool FadeGroup::InteractableAt(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->ParentObject()) {
        for (auto* group : g->GetComponents<FadeGroup>()) {
            if (group->Enabled() && !group->interactable_) return false;
        }
    }
    return true;
}

}  // namespace engine
