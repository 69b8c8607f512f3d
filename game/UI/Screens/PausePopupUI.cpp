#include "UI/Screens/PausePopupUI.h"

#include "UI/ButtonUI.h"
#include "UI/SpeedButton.h"

#include "engine/assets/FieldBinder.h"
#include "engine/time/Time.h"

namespace Corvane::UI::Screens {

void PausePopupUI::BindFields(engine::FieldBinder& b) {
    PopupUI::BindFields(b);
    engine::Bind(b, "continueButton", continueButton);
    engine::Bind(b, "exitButton", exitButton);
}

void PausePopupUI::OnCreated() {
    PopupUI::OnCreated();
    engine::Time::SetTimeScale(0.f);
    if (continueButton) continueButton->Clicked.Add(this, &PausePopupUI::OnContinueButtonClicked);
    if (exitButton) exitButton->Clicked.Add(this, &PausePopupUI::OnExitButtonClicked);
}

void PausePopupUI::OnDestroyed() {
    if (continueButton) continueButton->Clicked.Remove(this, &PausePopupUI::OnContinueButtonClicked);
    if (exitButton) exitButton->Clicked.Remove(this, &PausePopupUI::OnExitButtonClicked);
    PopupUI::OnDestroyed();
}

// After the frame's routines, where a card pick restores the chosen speed.
void PausePopupUI::OnLateUpdate() {
    if (!isHiding) engine::Time::SetTimeScale(0.f);
}

void PausePopupUI::Show(ScreenParametersPtr record) {
    PopupUI::Show(record);
    parameters = ParametersAs<Parameters>(record);
}

void PausePopupUI::OnContinueButtonClicked() { Hide(); }

// An exit asked for once the popup is already hiding (as a continue) changes nothing: the time has
// resumed and the stage goes on.
void PausePopupUI::OnExitButtonClicked() {
    if (isHiding) return;
    isExit = true;
    Hide();
}

void PausePopupUI::Hide(std::function<void()> onHidden) {
    const bool wasHiding = isHiding;
    ScreenUI::Hide(std::move(onHidden));
    if (!isExit && !wasHiding) engine::Time::SetTimeScale(SpeedButton::CurrentTimeScale());
}

void PausePopupUI::OnScreenHidden() {
    PopupUI::OnScreenHidden();
    if (!isExit) return;
    engine::Time::SetTimeScale(1.f);
    if (parameters && parameters->Leave) parameters->Leave();
}

}  // namespace Corvane::UI::Screens
