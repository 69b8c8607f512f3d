#include "UI/ScreenUI.h"

#include "Foundation/EventBus.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/FadeGroup.h"

namespace Corvane::UI {

ScreenUI::ScreenUI()
    : animationShowHash_(engine::Animator::StringToHash("Show")),
      animationHideHash_(engine::Animator::StringToHash("Hide")) {}

engine::FadeGroup* ScreenUI::CanvasGroup() const { return canvasGroup_.Get(); }
engine::Animator* ScreenUI::ScreenAnimator() const { return animator_.Get(); }

void ScreenUI::OnCreated() {
    canvasGroup_ = GetComponent<engine::FadeGroup>();
    animator_ = GetComponent<engine::Animator>();
    if (!canvasGroup_ || !animator_) {
        engine::Log::Error("Screen '{}' ({}) needs a FadeGroup and an Animator on its root object", GetGameObject()->Name(),
                           GetTypeName());
    }
    SetEnabled(false);
}

void ScreenUI::SetEnabled(bool v) {
    if (auto* group = canvasGroup_.Get()) group->SetBlocksRaycasts(v);
}

void ScreenUI::Show(ScreenParametersPtr) {
    if (auto* anim = animator_.Get()) {
        anim->Play(animationShowHash_);
        anim->Update(0.f);
    }
    EventBus::ScreenShow().Raise(this);
}

void ScreenUI::Hide(std::function<void()> onHidden) {
    // A screen whose hide has already ended (it goes away at the end of this frame) or that is
    // being destroyed will never end a hide animation again: answer the caller now.
    if (hideEnded_ || GetGameObject()->IsDestroyRequested()) {
        if (onHidden) onHidden();
        return;
    }
    SetEnabled(false);
    if (onHidden) hidden_.Add(this, std::move(onHidden));
    isHiding = true;
    if (auto* anim = animator_.Get()) anim->Play(animationHideHash_);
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
    shown_.Raise();
    EventBus::ScreenShown().Raise(this);
}

void ScreenUI::OnScreenHidden() {
    if (!isHiding || hideEnded_) return;
    hideEnded_ = true;
    hidden_.Raise();
    engine::Destroy(GetGameObject());
    EventBus::ScreenHidden().Raise(this);
}

}  // namespace Corvane::UI
