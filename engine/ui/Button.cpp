/*
 * Reduces pointer events to hovered and pressed flags and recomputes the target graphic's tint
 * from them and the interactable state after each change. Clicks take no part in tinting: they
 * test interactability again when they arrive, then raise Clicked.
 */
#include "engine/ui/Button.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

namespace engine {

void Button::SetInteractable(bool v) {
    interactable_ = v;
    ApplyTint();
}

bool Button::IsInteractable() const { return interactable_ && FadeGroup::InteractableAt(GetGameObject()); }

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::ApplyTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    glm::vec4 c = normalColor_;
    // The order is the priority: disabled beats pressed, and pressed beats hovered.
    if (!IsInteractable()) c = disabledColor_;
    else if (pressed_) c = pressedColor_;
    else if (hovered_) c = highlightedColor_;
    // The multiplier scales alpha too: at 2, the default disabled alpha of 0.5 becomes 1 and its
    // grey 0.78 clamps to 1.
    g->SetTint(glm::clamp(c * colorMultiplier_, glm::vec4(0.f), glm::vec4(1.f)));
}

void Button::OnPointerDown(const PointerEventData&) {
    // A press begun while disabled is not remembered, so enabling the button mid-press does not
    // show the pressed colour.
    pressed_ = IsInteractable();
    ApplyTint();
}
void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}
void Button::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}
void Button::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}
void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Clicked.Raise();
}

void Button::BindFields(FieldBinder& b) {
    b.Value("interactable", interactable_);
    Bind(b, "targetGraphic", targetGraphic_);
    b.Value("normalColor", normalColor_);
    b.Value("highlightedColor", highlightedColor_);
    b.Value("pressedColor", pressedColor_);
    b.Value("disabledColor", disabledColor_);
    b.Value("colorMultiplier", colorMultiplier_);
}

}  // namespace engine
