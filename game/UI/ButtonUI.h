#pragma once
// ButtonUI: the game's button. Turns the raw pointer callbacks of its own object into one Clicked
// per accepted tap: presses are refused while not interactable, a press that leaves the button is
// cancelled for good, and a press already under way still clicks if the button is made
// non-interactable meanwhile.
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Corvane::UI {

class ButtonUI : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerExitHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler {
    ENGINE_TYPE_NAME(ButtonUI)
public:
    engine::Event<> Clicked;
    engine::Event<bool> StateChanged;

    bool Interactable() const { return interactable; }
    // Raises StateChanged every time, also when the value does not change.
    void SetInteractable(bool value);

    bool IsPressed() const { return isPressed; }

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerClick(const engine::PointerEventData& e) override;

protected:
    virtual void OnPress();
    virtual void OnUnpress();
    virtual void OnClick();

private:
    bool isPressed = false;
    bool isPointerEntered = false;
    bool interactable = true;
    bool isReadyToClick = false;
};

}  // namespace Corvane::UI
