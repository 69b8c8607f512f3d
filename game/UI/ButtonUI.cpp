/*
 * Works as a small state machine: an accepted press arms the button, leaving it disarms it, and a
 * click counts only while isReadyToClick is set. OnPointerUp leaves that flag alone, so a click
 * delivered after the release still counts.
 */
#include "UI/ButtonUI.h"

#include "Audio/AudioID.h"
#include "Battle/GeneralParameters.h"
#include "Battle/BattleGlobal.h"

namespace Corvane::UI {

void ButtonUI::SetInteractable(bool value) {
    interactable = value;
    StateChanged.Raise(value);
}

void ButtonUI::OnPointerDown(const engine::PointerEventData&) {
    if (!interactable) return;
    isPointerEntered = true;
    OnPress();
}

void ButtonUI::OnPointerExit(const engine::PointerEventData&) {
    if (!isPressed) return;
    isPressed = false;
    isReadyToClick = false;
    OnUnpress();
}

void ButtonUI::OnPointerUp(const engine::PointerEventData&) {
    // Ignores a release whose press was refused or already cancelled by leaving the button.
    if (!isPointerEntered) return;
    isPressed = false;
    OnUnpress();
}

void ButtonUI::OnPointerClick(const engine::PointerEventData&) {
    if (!isReadyToClick) return;
    OnClick();
    isPressed = false;
    isReadyToClick = false;
    OnUnpress();
}

// Overrides must call this, since without these flags the exit and click callbacks return early.
void ButtonUI::OnPress() {
    isPressed = true;
    isReadyToClick = true;
}

void ButtonUI::OnUnpress() { isPointerEntered = false; }

// Raises Clicked, then plays the general tuning's click sound.
void ButtonUI::OnClick() {
    Clicked.Raise();
    // Every click sounds, with or without listeners.
    if (const auto* parameters = Global::GeneralParameters()) parameters->ClickButtonSound().Play();
}

}  // namespace Corvane::UI
