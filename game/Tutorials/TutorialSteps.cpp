/*
 * Runs the waits and button hints that a flow chains together. Execute stores the flow's callback,
 * then either calls Finish at once or hooks into a bus event, a click or the next frame. Finish
 * calls back into the flow, which disposes the step and starts the next one inside that call, so
 * the handlers here do nothing after it. They also test a weak copy of the alive flag before
 * touching the step, since a queued call can outlast it.
 */
#include "Tutorials/TutorialSteps.h"

#include "Foundation/EventBus.h"
#include "Foundation/Global.h"
#include "UI/UIGlobal.h"
#include "UI/ButtonUI.h"
#include "UI/ScreenUI.h"
#include "UI/UIController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"

namespace Corvane::Tutorials {
namespace {

UI::ScreenUI* FindScreen(ScreenTest isType) {
    UI::UIController* controller = Global::UIController();
    return controller ? controller->FindScreen(isType) : nullptr;
}

// Whether a press on the button would be taken now.
bool TakesPresses(const engine::Component* button) {
    if (!button->IsActiveAndEnabled()) return false;
    if (auto* b = dynamic_cast<const UI::ButtonUI*>(button); b && !b->Interactable()) return false;
    if (auto* b = dynamic_cast<const engine::Button*>(button); b && !b->IsInteractable()) return false;
    if (!engine::FadeGroup::InteractableAt(button->GetGameObject())) return false;
    // Taps pass through an enabled fade group that doesn't block raycasts, so one such group on
    // the button or above it is enough to refuse.
    for (engine::GameObject* g = button->GetGameObject(); g; g = g->ParentObject()) {
        auto* group = g->GetComponent<engine::FadeGroup>();
        if (group && group->Enabled() && !group->BlocksRaycasts()) return false;
    }
    return true;
}

}  // namespace

void ITutorialStep::Finish() {
    if (finished) return;
    // Set before the callback runs, so a Finish reached from inside it does nothing.
    finished = true;
    if (onFinish) onFinish();
}

void WaitForScreenEventStep::Execute(Callback callback) {
    onFinish = std::move(callback);
    std::weak_ptr<bool> weak = alive;
    event().Add(this, [this, weak](UI::ScreenUI* screen) {
        if (auto on = weak.lock(); on && *on && isType(screen)) Finish();
    });
}

void WaitForScreenEventStep::Dispose() {
    *alive = false;
    event().RemoveAll(this);
}

WaitForScreenShownTutorialStep::WaitForScreenShownTutorialStep(ScreenTest isType)
    : WaitForScreenEventStep(isType, &EventBus::ScreenShown) {}

// A screen that has started hiding no longer counts as shown: the step waits for the next one.
void WaitForScreenShownTutorialStep::Execute(Callback callback) {
    // A screen already up may have been announced before this step began listening, so its present
    // state is tested first.
    UI::ScreenUI* screen = FindScreen(isType);
    if (screen && screen->IsShown() && !screen->IsHiding()) {
        onFinish = std::move(callback);
        Finish();
        return;
    }
    WaitForScreenEventStep::Execute(std::move(callback));
}

WaitForScreenHiddenTutorialStep::WaitForScreenHiddenTutorialStep(ScreenTest isType)
    : WaitForScreenEventStep(isType, &EventBus::ScreenHidden) {}

void WaitForNextFrameTutorialStep::Execute(Callback callback) {
    onFinish = std::move(callback);
    std::weak_ptr<bool> weak = alive;
    auto next = [this, weak] {
        if (auto on = weak.lock(); on && *on) Finish();
    };
    if (RoutinesHolder* holder = Global::RoutinesHolder()) holder->InvokeOnNextFrame(next);
}

UI::ScreenUI* FocusStepBase::Screen() const { return screen.Get(); }

void FocusStepBase::Execute(Callback callback) {
    onFinish = std::move(callback);
    screen = FindScreen(isType);
    const Target target = FindButton(screen.Get());
    if (!target.button || !target.clicked) {
        // The next step's Execute runs nested inside this call, so a row of steps with missing
        // buttons is passed in one go.
        Finish();
        return;
    }
    FocusOnButton(target);
}

void FocusStepBase::FocusOnButton(const Target& target) {
    button = target.button;
    clicked = target.clicked;
    std::weak_ptr<bool> weak = alive;
    clicked->Add(this, [this, weak] {
        if (auto on = weak.lock(); !on || !*on) return;
        Unlisten();
        Finish();
    });
    // Must be built before Watch, which dereferences it.
    buttonElement.emplace(screen.Get(), target.button->GetGameObject(), invert);
    Watch();
}

void FocusStepBase::Watch() {
    if (!button.Get()) {
        Unlisten();
        // Finish makes the flow dispose this step, which empties buttonElement; the return keeps
        // the code below from using it.
        Finish();
        return;
    }
    // Tested anew each frame: a button that is disabled on one frame opens the dimming to taps,
    // and the first frame it takes presses again closes it.
    buttonElement->LetTapsThrough(!TakesPresses(button.Get()));
    std::weak_ptr<bool> weak = alive;
    if (RoutinesHolder* holder = Global::RoutinesHolder()) {
        holder->InvokeOnNextFrame([this, weak] {
            if (auto on = weak.lock(); on && *on) Watch();
        });
    }
}

// The click event belongs to the button, so it is only touched while the button lives.
void FocusStepBase::Unlisten() {
    if (clicked && button.Get()) clicked->RemoveAll(this);
    // Cleared so that a second call, from Dispose, does nothing.
    clicked = nullptr;
}

void FocusStepBase::Dispose() {
    *alive = false;
    Unlisten();
    if (buttonElement) buttonElement->Dispose();
    buttonElement.reset();
}

FocusStepBase::Target FocusOnButtonTutorialStep::FindButton(UI::ScreenUI* s) const {
    engine::Button* b = buttonGetter ? buttonGetter(s) : nullptr;
    return b ? Target{b, &b->Clicked} : Target{};
}

FocusStepBase::Target FocusOnButtonUITutorialStep::FindButton(UI::ScreenUI* s) const {
    UI::ButtonUI* b = buttonGetter ? buttonGetter(s) : nullptr;
    return b ? Target{b, &b->Clicked} : Target{};
}

}  // namespace Corvane::Tutorials
