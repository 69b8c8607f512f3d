#pragma once
// ScreenUI: base of every screen and popup, on the root object of its template next to a fade
// group (the input gate) and an animator with "Show" and "Hide" states. Show plays "Show" at once;
// the end event "OnScreenShown" of that clip opens the input gate and raises Shown. Hide closes
// the gate and plays "Hide"; its end event "OnScreenHidden" raises Hidden and destroys the object
// at the end of that frame. An instance is shown once and hidden once; it is never reused.
#include "UI/ScreenParameters.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Animator;
class FadeGroup;
}  // namespace engine

namespace Corvane::UI {

class ScreenUI : public engine::Component, public engine::AnimationEventReceiver {
public:
    ScreenUI();

    int AnimationShowHash() const { return animationShowHash; }
    int AnimationHideHash() const { return animationHideHash; }
    bool IsShown() const { return isShown; }
    bool IsHiding() const { return isHiding; }
    // True for a screen kept drawn above its siblings (the loading screen).
    virtual bool BringToFront() const { return false; }
    // True when its object carries the fade group and the animator a screen needs.
    bool HasParts() const { return canvasGroup && animator; }

    virtual void Show(ScreenParametersPtr record);
    virtual void Hide(std::function<void()> onHidden = {});
    // The input gate: the fade group blocks pointer input exactly when v is true.
    void SetEnabled(bool v);

    engine::Event<>& Shown() { return shown; }
    engine::Event<>& Hidden() { return hidden; }

    void OnAnimationEvent(std::string_view name, std::string_view argument) override;

protected:
    void OnCreated() override;
    virtual void OnScreenShown();
    virtual void OnScreenHidden();

    engine::FadeGroup* CanvasGroup() const;
    engine::Animator* ScreenAnimator() const;

    bool isShown = false;
    bool isHiding = false;

private:
    int animationShowHash;
    int animationHideHash;
    bool hideEnded = false;
    engine::Ref<engine::FadeGroup> canvasGroup;
    engine::Ref<engine::Animator> animator;
    engine::Event<> shown;
    engine::Event<> hidden;
};

}  // namespace Corvane::UI
