#include "UI/Screens/GameplayScreenUI.h"

#include "Foundation/GameController.h"
#include "Foundation/Global.h"
#include "Foundation/SceneLoader.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace Corvane::UI::Screens {

void GameplayScreenUI::BindFields(engine::FieldBinder& b) {
    ScreenUI::BindFields(b);
    engine::Bind(b, "title", title);
    engine::Bind(b, "menuButton", menuButton);
}

void GameplayScreenUI::OnCreated() {
    ScreenUI::OnCreated();
    if (title) {
        const GameController* controller = Global::GameController();
        title->SetText(fmt::format("Stage {}", controller ? controller->SelectedLevelNumber() : 1));
    }
    if (menuButton) menuButton->Clicked.Add(this, &GameplayScreenUI::OnMenuClicked);
}

void GameplayScreenUI::OnDestroyed() {
    if (menuButton) menuButton->Clicked.Remove(this, &GameplayScreenUI::OnMenuClicked);
    ScreenUI::OnDestroyed();
}

// Temporary: the pause popup will leave the stage through the stage controller. The screen hides
// itself as it asks, so it takes no second tap.
void GameplayScreenUI::OnMenuClicked() {
    if (SceneManagement::SceneLoader::IsLoading()) return;
    Hide();
    if (GameController* controller = Global::GameController()) controller->LoadMainMenu();
}

}  // namespace Corvane::UI::Screens
