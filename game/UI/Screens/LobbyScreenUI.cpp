#include "UI/Screens/LobbyScreenUI.h"

#include "Foundation/GameController.h"
#include "Foundation/Global.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::UI::Screens {

void LobbyScreenUI::BindFields(engine::FieldBinder& b) {
    ScreenUI::BindFields(b);
    engine::Bind(b, "fightButton", fightButton);
}

void LobbyScreenUI::OnCreated() {
    ScreenUI::OnCreated();
    if (fightButton) fightButton->Clicked.Add(this, &LobbyScreenUI::OnFightClicked);
}

void LobbyScreenUI::OnDestroyed() {
    if (fightButton) fightButton->Clicked.Remove(this, &LobbyScreenUI::OnFightClicked);
    ScreenUI::OnDestroyed();
}

// Temporary: the battle page will own this button and its stage choice.
void LobbyScreenUI::OnFightClicked() {
    if (GameController* controller = Global::GameController()) controller->LaunchCurrentLevel();
}

}  // namespace Corvane::UI::Screens
