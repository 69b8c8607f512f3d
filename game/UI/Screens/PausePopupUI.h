#pragma once
// PausePopupUI: the pause popup of a stage. The game time stops at its creation and stays stopped
// while the popup is up (a card offer raised in the frame of the pause shows above it, and its pick
// would restore the speed); continue (or a close button) resumes at the player's chosen speed as
// the hide starts; exit keeps the time stopped until the hide has ended, then sets it to 1 and runs
// the record's Leave once.
#include "UI/PopupUI.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

#include <functional>

namespace Corvane::UI::Screens {

class PausePopupUI : public PopupUI {
    ENGINE_TYPE_NAME(PausePopupUI)
public:
    struct Parameters : ScreenParameters {
        std::function<void()> Leave;
    };

    void Show(ScreenParametersPtr record) override;
    void Hide(std::function<void()> onHidden = {}) override;
    bool IsExit() const { return isExit; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnLateUpdate() override;
    void OnScreenHidden() override;

private:
    void OnContinueButtonClicked();
    void OnExitButtonClicked();

    engine::Ref<ButtonUI> continueButton;
    engine::Ref<ButtonUI> exitButton;
    std::shared_ptr<Parameters> parameters;
    bool isExit = false;
};

}  // namespace Corvane::UI::Screens
