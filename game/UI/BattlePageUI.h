#pragma once
// BattlePageUI: the lobby page that chooses the stage to play. The arrows step the selected stage
// within 1 .. completed + 2 (the stages won, the next one, and one locked stage shown with its
// unlock text); the fight button starts the selected stage while it is playable. The page redraws
// on every LevelSelected from its first activation to its destruction.
#include "UI/PageUI.h"

#include <string>

namespace engine {
class Text;
}

namespace Corvane {
class GameController;
}

namespace Corvane::UI {

class ButtonUI;

class BattlePageUI : public PageUI {
    ENGINE_TYPE_NAME(BattlePageUI)
public:
    void UpdatePage();
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void UpdateButtons();
    void SelectLevel(int direction);
    void OnFightButtonClicked();
    void OnLeftButtonClicked() { SelectLevel(-1); }
    void OnRightButtonClicked() { SelectLevel(+1); }

    engine::Ref<ButtonUI> fightButton;
    engine::Ref<ButtonUI> leftButton;
    engine::Ref<ButtonUI> rightButton;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::Text> unlockText;
    std::string unlockTextFormat;
    engine::Ref<GameController> listenedController;
};

}  // namespace Corvane::UI
