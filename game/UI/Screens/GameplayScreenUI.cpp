/*
 * Keeps the stage display current along two paths: the timer is redrawn each frame, while health
 * and experience are redrawn when their bus events arrive. Bus subscriptions last from OnActivated
 * to OnDeactivated, and the pause button's from OnCreated to OnDestroyed, so each Add has its
 * Remove in the matching callback. Widgets are tested before use, so a template may leave some of
 * them unbound. The pause button opens a popup whose record carries the action for leaving the
 * stage.
 */
#include "UI/Screens/GameplayScreenUI.h"

#include "Battle/Heroes/HeroesGlobal.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "Battle/Levels/LevelController.h"
#include "Foundation/EventBus.h"
#include "Foundation/Extensions.h"
#include "UI/Screens/PausePopupUI.h"
#include "UI/StageHealthBarHUD.h"
#include "UI/UIController.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>


namespace Corvane::UI::Screens {

std::string GameplayScreenUI::ToTimerString(int seconds) {
    // Minutes are not carried into hours: 3725 seconds give 3725 / 60 = 62 and 3725 % 60 = 5,
    // shown as "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void GameplayScreenUI::BindFields(engine::FieldBinder& b) {
    ScreenUI::BindFields(b);
    engine::Bind(b, "slider", slider);
    engine::Bind(b, "levelText", levelText);
    engine::Bind(b, "levelTextFormat", levelTextFormat);
    engine::Bind(b, "pauseButton", pauseButton);
    engine::Bind(b, "hpBar", hpBar);
    engine::Bind(b, "hpText", hpText);
    engine::Bind(b, "timerText", timerText);
    engine::Bind(b, "stageHealthBarHUD", stageHealthBarHUD);
    engine::Bind(b, "stageText", stageText);
}

// The label names the frontier stage, also while an earlier stage is replayed.
void GameplayScreenUI::OnCreated() {
    ScreenUI::OnCreated();
    // These starting values stand until real ones arrive: an empty experience bar until the first
    // experience event, and a full health bar until UpdateHeroHealth finds a hero.
    if (slider) slider->SetValue(0.f);
    if (hpBar) hpBar->SetValue(1.f);
    if (pauseButton) pauseButton->Clicked.Add(this, &GameplayScreenUI::OnPauseButtonClicked);
    if (stageHealthBarHUD) stageHealthBarHUD->GetGameObject()->SetActive(false);
    // With no completed levels the label reads "Stage 1", with four "Stage 5".
    if (stageText) stageText->SetText(fmt::format("Stage {}", SaturatingAdd(Global::SavesManager().CompletedLevels(), 1)));
}

void GameplayScreenUI::OnDestroyed() {
    if (pauseButton) pauseButton->Clicked.Remove(this, &GameplayScreenUI::OnPauseButtonClicked);
    ScreenUI::OnDestroyed();
}

void GameplayScreenUI::OnActivated() {
    // Remove has to name the same object and method as Add, so a change to a handler here must be
    // made in OnDeactivated too.
    EventBus::HeroExperienceChanged().Add(this, &GameplayScreenUI::OnHeroExperienceChanged);
    EventBus::HeroHealthChanged().Add(this, &GameplayScreenUI::UpdateHeroHealth);
}

void GameplayScreenUI::OnDeactivated() {
    EventBus::HeroExperienceChanged().Remove(this, &GameplayScreenUI::OnHeroExperienceChanged);
    EventBus::HeroHealthChanged().Remove(this, &GameplayScreenUI::UpdateHeroHealth);
}

// Health events tell of changes only, so the value the hero starts with is read here once.
void GameplayScreenUI::OnStarted() { UpdateHeroHealth(); }

void GameplayScreenUI::OnUpdate() {
    timer += engine::Time::DeltaTime();
    // The fraction is cut, not rounded: 59.9 seconds still show "00:59".
    if (timerText) timerText->SetText(ToTimerString(Extensions::TruncateToInt(timer)));
}

// A designer format that does not take one argument is reported once and the bare level shown.
void GameplayScreenUI::OnHeroExperienceChanged(int experience, int experienceNeeded, int level) {
    if (slider) {
        // The casts come before the division, as 30 / 120 in integers would be 0 instead of 0.25.
        // A need of 0 shows a full bar and avoids dividing by zero.
        slider->SetValue(experienceNeeded != 0 ? static_cast<float>(experience) / static_cast<float>(experienceNeeded)
                                               : 1.f);
    }
    if (!levelText) return;
    std::string label;
    try {
        // The format is known only at run time, so fmt checks it here and throws on a bad one;
        // "{1}" fails, for instance, because level is argument 0 and the only one.
        label = fmt::format(fmt::runtime(levelTextFormat), level);
    } catch (const fmt::format_error&) {
        engine::Log::Once(engine::LogLevel::Warning,
                          fmt::format("GameplayScreenUI: level format '{}' is not a format", levelTextFormat));
        label = std::to_string(level);
    }
    levelText->SetText(label);
}

// A living hero never shows 0.
void GameplayScreenUI::UpdateHeroHealth() {
    const auto* hero = Global::Hero();
    // Without a hero the bar and the number keep what they last showed.
    if (!hero) return;
    const float health = hero->Health();
    const float maxHealth = hero->MaxHealth();
    if (hpBar) hpBar->SetValue(maxHealth > 0.f ? health / maxHealth : 0.f);
    int number = Extensions::TruncateToInt(health);
    // Health of 0.4 truncates to 0 and is raised to 1 while the hero lives; the bar above still
    // uses the exact ratio.
    if (number <= 0 && !hero->IsDead()) number = 1;
    if (hpText) hpText->SetText(std::to_string(number));
}

// While the game time stands (the card offer, or a pause popup already up) a tap on pause passes:
// a popup opened under the offer would restart the time on its close with the offer still open.
void GameplayScreenUI::OnPauseButtonClicked() {
    auto* ui = UIController::Instance();
    if (!ui || engine::Time::TimeScale() <= 0.f) return;
    auto record = std::make_shared<PausePopupUI::Parameters>();
    // The lambda captures nothing and looks the level up when it is called, so a stage that ended
    // while the popup was open is not left a second time.
    record->Leave = [] {
        auto* level = Levels::LevelController::Current();
        if (level && !level->IsCompleted()) level->Leave();
    };
    ui->ShowScreen<PausePopupUI>(record);
}

}  // namespace Corvane::UI::Screens
