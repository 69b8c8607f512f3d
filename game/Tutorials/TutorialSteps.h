#pragma once
// The steps of a tutorial flow. A step is executed once, calls its finish callback once when done
// (possibly inside Execute), and is disposed by the flow right after. Screen types are given as a
// type test, so the step kinds are plain classes; the templates at the end of this file make them
// for a screen type T.
#include "Tutorials/TutorialUIElement.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace Corvane::UI {
class ButtonUI;
class ScreenUI;
}  // namespace Corvane::UI

namespace Corvane::Tutorials {

using ScreenTest = bool (*)(const UI::ScreenUI*);
template <class T> bool IsScreenOf(const UI::ScreenUI* s) { return dynamic_cast<const T*>(s) != nullptr; }

class ITutorialStep {
public:
    using Callback = std::function<void()>;
    virtual ~ITutorialStep() = default;
    virtual void Execute(Callback onFinish) = 0;
    virtual void Dispose() = 0;

protected:
    // Calls onFinish the first time only.
    void Finish();

    Callback onFinish;
    // Listeners on the static bus and on buttons hold a weak copy, so they never reach a step
    // that is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

private:
    bool finished = false;
};

// Done when the bus announces a screen of the type (the shared body of the two wait steps).
class WaitForScreenEventStep : public ITutorialStep {
public:
    using BusEvent = engine::Event<UI::ScreenUI*>& (*)();
    WaitForScreenEventStep(ScreenTest isType, BusEvent event) : isType(isType), event(event) {}
    void Execute(Callback onFinish) override;
    void Dispose() override;

protected:
    ScreenTest isType;

private:
    BusEvent event;
};

// Done when a screen of the type has ended its show animation (at once when one already has).
class WaitForScreenShownTutorialStep : public WaitForScreenEventStep {
public:
    explicit WaitForScreenShownTutorialStep(ScreenTest isType);
    void Execute(Callback onFinish) override;
};

// Done when a screen of the type has ended its hide animation (no test for one already hidden).
class WaitForScreenHiddenTutorialStep : public WaitForScreenEventStep {
public:
    explicit WaitForScreenHiddenTutorialStep(ScreenTest isType);
};

// Done in the next frame, through the routines holder.
class WaitForNextFrameTutorialStep : public ITutorialStep {
public:
    void Execute(Callback onFinish) override;
    void Dispose() override {}
};

// The shared body of the two focus steps: finds the screen of the type, asks the getter for the
// button, and either finishes at once (no button) or listens once to its click, after its own
// listeners, and raises it above a dimming of the screen until then. The hint never shuts the
// player in: each frame while it waits, a button that refuses presses (not interactable, hidden, or
// under a fade group that takes no input) lets taps through the dimming to the rest of the screen,
// and a button that goes away unclicked (its screen was closed) ends the step as a missing one does.
class FocusStepBase : public ITutorialStep {
public:
    FocusStepBase(ScreenTest isType, bool invert) : isType(isType), invert(invert) {}
    void Execute(Callback onFinish) override;
    void Dispose() override;
    UI::ScreenUI* Screen() const;

protected:
    struct Target {
        engine::Component* button = nullptr;
        engine::Event<>* clicked = nullptr;
    };
    virtual Target FindButton(UI::ScreenUI* screen) const = 0;

private:
    void FocusOnButton(const Target& target);
    void Watch();
    void Unlisten();

    ScreenTest isType;
    bool invert;
    engine::Ref<UI::ScreenUI> screen;
    engine::Ref<engine::Component> button;
    engine::Event<>* clicked = nullptr;
    std::optional<TutorialUIElement> buttonElement;
};

// On a stock toolkit button (the lobby tabs).
class FocusOnButtonTutorialStep : public FocusStepBase {
public:
    using Getter = std::function<engine::Button*(UI::ScreenUI*)>;
    FocusOnButtonTutorialStep(ScreenTest isType, Getter getter, bool invert)
        : FocusStepBase(isType, invert), buttonGetter(std::move(getter)) {}

protected:
    Target FindButton(UI::ScreenUI* screen) const override;

private:
    Getter buttonGetter;
};

// On the game's ButtonUI.
class FocusOnButtonUITutorialStep : public FocusStepBase {
public:
    using Getter = std::function<UI::ButtonUI*(UI::ScreenUI*)>;
    FocusOnButtonUITutorialStep(ScreenTest isType, Getter getter, bool invert)
        : FocusStepBase(isType, invert), buttonGetter(std::move(getter)) {}

protected:
    Target FindButton(UI::ScreenUI* screen) const override;

private:
    Getter buttonGetter;
};

template <class T> std::unique_ptr<ITutorialStep> WaitForScreenShown() {
    return std::make_unique<WaitForScreenShownTutorialStep>(&IsScreenOf<T>);
}
template <class T> std::unique_ptr<ITutorialStep> WaitForScreenHidden() {
    return std::make_unique<WaitForScreenHiddenTutorialStep>(&IsScreenOf<T>);
}
// getter: T* -> engine::Button*; a missing screen reaches the getter as none.
template <class T, class F> std::unique_ptr<ITutorialStep> FocusOnButton(F getter, bool invert = false) {
    return std::make_unique<FocusOnButtonTutorialStep>(
        &IsScreenOf<T>, [getter](UI::ScreenUI* s) -> engine::Button* { return getter(dynamic_cast<T*>(s)); }, invert);
}
// getter: T* -> UI::ButtonUI*.
template <class T, class F> std::unique_ptr<ITutorialStep> FocusOnButtonUI(F getter, bool invert = false) {
    return std::make_unique<FocusOnButtonUITutorialStep>(
        &IsScreenOf<T>, [getter](UI::ScreenUI* s) -> UI::ButtonUI* { return getter(dynamic_cast<T*>(s)); }, invert);
}

}  // namespace Corvane::Tutorials
