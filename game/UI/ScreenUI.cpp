#include "UI/ScreenUI.h"

#include "Foundation/EventBus.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/FadeGroup.h"

namespace Corvane::UI {

ScreenUI::ScreenUI()
    : animationShowHash(engine::Animator::StringToHash("Show")),
      animationHideHash(engine::Animator::StringToHash("Hide")) {}

engine::FadeGroup* ScreenUI::CanvasGroup() const { return canvasGroup.Get(); }
engine::Animator* ScreenUI::ScreenAnimator() const { return animator.Get(); }

void ScreenUI::OnCreated() {
    canvasGroup = GetComponent<engine::FadeGroup>();
    animator = GetComponent<engine::Animator>();
    if (!canvasGroup || !animator) {
        engine::Log::Error("Screen '{}' ({}) needs a FadeGroup and an Animator on its root object", GetGameObject()->Name(),
                           GetTypeName());
    }
    SetEnabled(false);
}

void ScreenUI::SetEnabled(bool v) {
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(v);
}

void ScreenUI::Show(ScreenParametersPtr) {
    if (auto* anim = animator.Get()) {
        anim->Play(animationShowHash);
        anim->Update(0.f);
    }
    EventBus::ScreenShow().Raise(this);
}

void ScreenUI::Hide(std::function<void()> onHidden) {
    // A screen whose hide has already ended (it goes away at the end of this frame) or that is
    // being destroyed will never end a hide animation again: answer the caller now.
    if (hideEnded || GetGameObject()->IsDestroyRequested()) {
        if (onHidden) onHidden();
        return;
    }
    SetEnabled(false);
    if (onHidden) hidden.Add(this, std::move(onHidden));
    isHiding = true;
    if (auto* anim = animator.Get()) anim->Play(animationHideHash);
    EventBus::ScreenHide().Raise(this);
}

void ScreenUI::OnAnimationEvent(std::string_view name, std::string_view) {
    if (name == "OnScreenShown") {
        OnScreenShown();
    } else if (name == "OnScreenHidden") {
        OnScreenHidden();
    }
}

void ScreenUI::OnScreenShown() {
    if (isHiding || isShown) return;  // a hide replaced the show, or the clip looped
    SetEnabled(true);
    isShown = true;
    shown.Raise();
    EventBus::ScreenShown().Raise(this);
}

void ScreenUI::OnScreenHidden() {
    if (!isHiding || hideEnded) return;
    hideEnded = true;
    hidden.Raise();
    engine::Destroy(GetGameObject());
    EventBus::ScreenHidden().Raise(this);
}

}  // namespace Corvane::UI
