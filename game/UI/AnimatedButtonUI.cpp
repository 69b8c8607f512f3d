/*
 * Adds a linear scale tween to the base button's press and release, after the base handler has
 * updated the press flags.
 */
#include "UI/AnimatedButtonUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::UI {

namespace {
// Setting the start value first makes a press during an unfinished release begin at exactly 1.
void ScaleFromTo(engine::Transform* t, float from, float to) {
    t->SetLocalScale(glm::vec3(from));
    engine::Tweens::Scale(t, to, AnimatedButtonUI::ScaleDuration).SetEase(engine::Ease::Linear).SetUpdate(true);
}
}  // namespace

void AnimatedButtonUI::OnCreated() { scaleMultiplier = ScaleMultiplier; }

void AnimatedButtonUI::OnPress() {
    ButtonUI::OnPress();
    ScaleFromTo(GetGameObject()->GetTransform(), 1.f, scaleMultiplier);
}

void AnimatedButtonUI::OnUnpress() {
    ButtonUI::OnUnpress();
    ScaleFromTo(GetGameObject()->GetTransform(), scaleMultiplier, 1.f);
}

}  // namespace Corvane::UI
