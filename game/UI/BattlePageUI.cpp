/*
 * Draws the page from the controller's selected level and the saved count of completed levels, and
 * keeps no selection of its own. An arrow click only asks the controller for another level; the
 * redraw comes back through LevelSelected to UpdatePage, which sets the texts and then the
 * buttons.
 */
#include "UI/BattlePageUI.h"

#include "Battle/Levels/LevelConfig.h"
#include "Battle/Levels/GameController.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "Progression/SavesManager.h"
#include "UI/ButtonUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Corvane::UI {

namespace {
void SetObjectActive(engine::Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}

// The designer's unlock text with the stage number in its {0}; a text that is not a valid format
// is shown as it stands (logged once).
std::string FormatUnlockText(const std::string& format, int stage) {
    // The text is known only at run time, so fmt::runtime skips the compile-time check and a bad
    // text throws instead. "Win stage {0}" with stage 4 gives "Win stage 4", while an unclosed
    // brace ends in the handler.
    try {
        return fmt::format(fmt::runtime(format), stage);
    } catch (const fmt::format_error&) {
        engine::Log::Once(engine::LogLevel::Error, fmt::format("Battle page: unlock text '{}' is not a format", format));
        return format;
    }
}
}  // namespace

void BattlePageUI::BindFields(engine::FieldBinder& b) {
    PageUI::BindFields(b);
    engine::Bind(b, "fightButton", fightButton);
    engine::Bind(b, "leftButton", leftButton);
    engine::Bind(b, "rightButton", rightButton);
    engine::Bind(b, "levelNumberText", levelNumberText);
    engine::Bind(b, "levelNameText", levelNameText);
    engine::Bind(b, "unlockText", unlockText);
}

void BattlePageUI::OnCreated() {
    if (ButtonUI* b = fightButton.Get()) b->Clicked.Add(this, &BattlePageUI::OnFightButtonClicked);
    if (ButtonUI* b = leftButton.Get()) b->Clicked.Add(this, &BattlePageUI::OnLeftButtonClicked);
    if (ButtonUI* b = rightButton.Get()) b->Clicked.Add(this, &BattlePageUI::OnRightButtonClicked);
    // Must be read before UpdatePage, which can overwrite this same Text with the formatted result
    // and so lose the {0}.
    if (engine::Text* t = unlockText.Get()) unlockTextFormat = t->GetText();
    UpdatePage();
    // Kept so that OnDestroyed unsubscribes from the controller used here, whatever the global
    // lookup returns by then.
    listenedController = Global::GameController();
    if (GameController* controller = listenedController.Get())
        controller->LevelSelected().Add(this, &BattlePageUI::UpdatePage);
}

void BattlePageUI::OnDestroyed() {
    if (GameController* controller = listenedController.Get())
        controller->LevelSelected().Remove(this, &BattlePageUI::UpdatePage);
    if (ButtonUI* b = fightButton.Get()) b->Clicked.Remove(this, &BattlePageUI::OnFightButtonClicked);
    if (ButtonUI* b = leftButton.Get()) b->Clicked.Remove(this, &BattlePageUI::OnLeftButtonClicked);
    if (ButtonUI* b = rightButton.Get()) b->Clicked.Remove(this, &BattlePageUI::OnRightButtonClicked);
}

void BattlePageUI::UpdatePage() {
    const GameController* controller = Global::GameController();
    if (!controller) return;  // outside the game (a content check): nothing to show
    const Levels::LevelConfig* config = controller->GetCurrentLevelConfig();
    // Without a config the title is blanked, so the previous stage's name does not stay on show.
    if (engine::Text* t = levelNameText.Get()) t->SetText(config ? config->Title() : std::string());
    if (engine::Text* t = levelNumberText.Get()) t->SetText(fmt::format("Stage {0}", controller->SelectedLevelNumber()));
    UpdateButtons();
}

void BattlePageUI::UpdateButtons() {
    const GameController* controller = Global::GameController();
    if (!controller) return;
    const int n = controller->SelectedLevelNumber();
    const int c = Global::SavesManager().CompletedLevels();
    // With 3 completed levels, stages 1 to 4 are playable and 5 is locked, as 5 > 4. The
    // saturating add keeps the sum from overflowing at the largest int.
    const bool locked = n > SaturatingAdd(c, 1);
    SetObjectActive(leftButton.Get(), n > 1);
    // Hidden on a locked stage, which ends the stepping one past the next playable stage: with 3
    // completed, at 5.
    SetObjectActive(rightButton.Get(), !locked);
    if (ButtonUI* b = fightButton.Get()) b->SetInteractable(!locked);
    if (engine::Text* t = unlockText.Get()) {
        t->GetGameObject()->SetActive(locked);
        // Names the stage that has to be won, not the one selected: with 3 completed and stage 5
        // shown, the number is 4. The kept format is used each time because the Text now holds the
        // finished wording.
        if (locked) t->SetText(FormatUnlockText(unlockTextFormat, SaturatingAdd(c, 1)));
    }
}

void BattlePageUI::SelectLevel(int direction) {
    // No range is checked here; the page holds the limits by hiding the left arrow at stage 1 and
    // the right arrow on a locked stage.
    if (GameController* controller = Global::GameController())
        controller->SelectLevel(SaturatingAdd(controller->SelectedLevelNumber(), direction));
}

void BattlePageUI::OnFightButtonClicked() {
    if (GameController* controller = Global::GameController()) controller->LaunchCurrentLevel();
}

}  // namespace Corvane::UI
