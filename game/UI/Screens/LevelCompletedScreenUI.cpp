/*
 * Presents the result of a stage and leads back to the main menu. Show picks the win or defeat
 * object from the record and builds one widget for each reward entry that is not null, using
 * templates from the general parameters' rewards config. A reward that cannot be built is logged
 * and passed over, so the rest still appear. The continue button, wired from OnCreated to
 * OnDestroyed, hides the screen and asks the game controller for the main menu.
 */
#include "UI/Screens/LevelCompletedScreenUI.h"

#include "Battle/Levels/GameController.h"
#include "Battle/GeneralParameters.h"
#include "Battle/BattleGlobal.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Progression/RewardContentsConfig.h"
#include "UI/ButtonUI.h"
#include "UI/RewardContentUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::UI::Screens {

namespace {
// One widget under the group for the line; a line without a template or a widget is reported.
void AddRewardWidget(const Rewards::Reward& reward, engine::RectTransform* group) {
    const GeneralParameters* general = Global::GeneralParameters();
    // Each lookup passes a null on to the next, so missing general parameters, a missing config
    // and a missing template all end in the same warning below.
    const auto* config = general ? general->RewardsConfig().get() : nullptr;
    const auto widgetTemplate = config ? config->GetRewardContentUI(reward) : nullptr;
    if (!widgetTemplate) {
        engine::Log::Warning("LevelCompletedScreenUI: no widget template for a reward of type {}",
                             static_cast<int>(reward.Type));
        return;
    }
    engine::GameObject* widget = engine::Instantiate(widgetTemplate.get(), group);
    // A failed instantiation is handled like a widget without the component: content is null in
    // both cases.
    auto* content = widget ? widget->GetComponent<Rewards::RewardContentUI>() : nullptr;
    if (!content) {
        engine::Log::Warning("LevelCompletedScreenUI: the widget of a reward of type {} has no reward content",
                             static_cast<int>(reward.Type));
        return;
    }
    content->SetReward(reward);
}
}  // namespace

void LevelCompletedScreenUI::BindFields(engine::FieldBinder& b) {
    ScreenUI::BindFields(b);
    engine::Bind(b, "winState", winState);
    engine::Bind(b, "defeatState", defeatState);
    engine::Bind(b, "continueButton", continueButton);
    engine::Bind(b, "rewardsGroup", rewardsGroup);
}

void LevelCompletedScreenUI::OnCreated() {
    ScreenUI::OnCreated();
    // Paired with the Remove in OnDestroyed, which names the same object and method.
    if (continueButton) continueButton->Clicked.Add(this, &LevelCompletedScreenUI::OnContinueButtonClicked);
}

void LevelCompletedScreenUI::OnDestroyed() {
    if (continueButton) continueButton->Clicked.Remove(this, &LevelCompletedScreenUI::OnContinueButtonClicked);
    ScreenUI::OnDestroyed();
}

void LevelCompletedScreenUI::Show(ScreenParametersPtr record) {
    ScreenUI::Show(record);
    parameters = ParametersAs<Parameters>(record);
    // A missing or foreign record is replaced by a default one, so the code below can read
    // parameters without a null test.
    if (!parameters) parameters = std::make_shared<Parameters>();
    // The two objects get opposite values, so a bound pair never shows win and defeat together.
    if (winState) winState->SetActive(parameters->Success);
    if (defeatState) defeatState->SetActive(!parameters->Success);
    // Equal rewards are not merged: two entries of the same type give two widgets. Each call adds
    // to the group without clearing it, which fits a screen that is shown once.
    for (const auto& reward : parameters->Rewards) {
        if (reward) AddRewardWidget(*reward, rewardsGroup.Get());
    }
}

// The main-menu load starts in the same click; the hide ends under the loading screen.
void LevelCompletedScreenUI::OnContinueButtonClicked() {
    // Hide comes first because it closes the input gate at once, so the button takes no further
    // pointer clicks while the menu loads.
    Hide();
    if (GameController* controller = Global::GameController()) controller->LoadMainMenu();
}

}  // namespace Corvane::UI::Screens
