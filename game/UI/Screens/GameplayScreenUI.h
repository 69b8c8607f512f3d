#pragma once
// GameplayScreenUI: the screen over a running stage. For now a plain full-screen panel titled with
// the stage number whose "Menu" button returns to the main menu; temporary until the in-stage
// screens (HUD, pause popup) are built.
#include "UI/ButtonUI.h"
#include "UI/ScreenUI.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Corvane::UI::Screens {

class GameplayScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(GameplayScreenUI)
public:
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Temporary stand-in for the pause popup's exit.
    void OnMenuClicked();

    engine::Ref<engine::Text> title;
    engine::Ref<ButtonUI> menuButton;
};

}  // namespace Corvane::UI::Screens
