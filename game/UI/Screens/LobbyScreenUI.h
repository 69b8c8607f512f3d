#pragma once
// LobbyScreenUI: the main menu's screen. For now a plain full-screen panel titled "Lobby" whose
// "Fight" button launches the selected stage; temporary until the lobby with its pages and battle
// page is built.
#include "UI/ButtonUI.h"
#include "UI/ScreenUI.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

namespace Corvane::UI::Screens {

class LobbyScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(LobbyScreenUI)
public:
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Temporary stand-in for the battle page's fight button.
    void OnFightClicked();

    engine::Ref<ButtonUI> fightButton;
};

}  // namespace Corvane::UI::Screens
