#include "Battle/EnemyStageLinks.h"

#include "Battle/BattleGlobal.h"
#include "Battle/HeroController.h"
#include "Battle/LevelsParameters.h"
#include "Foundation/Global.h"
#include "Foundation/GeneralParameters.h"
#include "UI/FloatingTextCreator.h"
#include "UI/HealthBarHUD.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/StageHealthBarHUD.h"
#include "UI/UIController.h"

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Enemies {

StageDifficulty CurrentDifficulty() {
    const auto* levels = Global::LevelsParameters();
    if (!levels) return {};
    const Levels::LevelInfo row = levels->GetDifficulty();
    return {row.HealthMultiplier(), row.DamageMultiplier()};
}

glm::vec3 HeroPosition() {
    auto* hero = Heroes::HeroController::Current();
    return hero ? hero->GetTransform()->Position() : glm::vec3(0.f);
}

void StrikeHero(float damage, glm::vec3 position) {
    if (auto* hero = Heroes::HeroController::Current()) hero->DealDamage(damage);
    UI::FloatingTextCreator::Create(damage, position, true);
}

engine::Ref<UI::StageHealthBarHUD> BindStageBar(const std::string& title, float health, float maxHealth) {
    auto* ui = UI::UIController::Instance();
    auto* screen = ui ? ui->GetScreen<UI::Screens::GameplayScreenUI>() : nullptr;
    if (!screen) return {};
    const auto bars = screen->GetGameObject()->GetComponentsInChildren<UI::StageHealthBarHUD>(true);
    if (bars.empty()) return {};
    UI::StageHealthBarHUD* bar = bars.front();
    bar->GetGameObject()->SetActive(true);
    bar->SetName(title);
    bar->SetValue(health, maxHealth);
    return bar;
}

void SetStageBarValue(UI::StageHealthBarHUD* bar, float health, float maxHealth) {
    if (bar) bar->SetValue(health, maxHealth);
}

void ReleaseStageBar(UI::StageHealthBarHUD* bar) {
    if (bar) bar->GetGameObject()->SetActive(false);
}

engine::Ref<UI::HealthBarHUD> CreateFloatingBar(engine::Transform* pivot) {
    auto* parameters = Global::GeneralParameters();
    auto* ui = UI::UIController::Instance();
    // A bar lives on the HUD layer; with no HUD there is nothing to show it on.
    if (!parameters || !parameters->HealthBarHUDTemplate() || !ui || !ui->HUDLayer()) return {};
    auto* object = engine::Instantiate(parameters->HealthBarHUDTemplate(), ui->HUDLayer());
    auto* bar = object ? object->GetComponent<UI::HealthBarHUD>() : nullptr;
    if (!bar) {
        if (object) engine::Destroy(object);
        return {};
    }
    bar->SetTarget(pivot);
    bar->FollowTarget();
    return bar;
}

void SetFloatingBarValue(UI::HealthBarHUD* bar, float fraction) {
    if (bar) bar->SetValue(fraction);
}

void DestroyFloatingBar(UI::HealthBarHUD* bar) {
    if (bar) engine::Destroy(bar->GetGameObject());
}

}  // namespace Corvane::Enemies
