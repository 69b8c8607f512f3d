/*
 * Forwards the enemy's stage calls to the level parameters, the current hero and the current stage
 * view. Nothing is cached: each call looks its target up again, so a hero or view that was
 * replaced is picked up by the next call.
 */
#include "Battle/Enemies/EnemyStageLinks.h"

#include "Battle/Enemies/DamageNumbers.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Levels/LevelsParameters.h"
#include "Battle/Levels/StageView.h"

#include "engine/scene/Transform.h"

namespace Corvane::Enemies {

StageDifficulty CurrentDifficulty() {
    const auto* levels = Global::LevelsParameters();
    // The empty braces take the member defaults of StageDifficulty, so health and damage are
    // scaled by 1.
    if (!levels) return {};
    const Levels::LevelInfo row = levels->GetDifficulty();
    return {row.HealthMultiplier(), row.DamageMultiplier()};
}

glm::vec3 HeroPosition() {
    auto* hero = Heroes::HeroController::Current();
    // Callers cannot tell a missing hero from one standing at the origin.
    return hero ? hero->GetTransform()->Position() : glm::vec3(0.f);
}

void StrikeHero(float damage, glm::vec3 position) {
    DealDamageWithNumber(Heroes::HeroController::Current(), damage, position, true);
}

engine::Ref<UI::StageHealthBarHUD> BindStageBar(const std::string& title, float health, float maxHealth) {
    return Levels::StageView::Current().BindStageBar(title, health, maxHealth);
}

void SetStageBarValue(UI::StageHealthBarHUD* bar, float health, float maxHealth) {
    Levels::StageView::Current().SetStageBarValue(bar, health, maxHealth);
}

void ReleaseStageBar(UI::StageHealthBarHUD* bar) { Levels::StageView::Current().ReleaseStageBar(bar); }

engine::Ref<UI::HealthBarHUD> CreateFloatingBar(engine::Transform* pivot) {
    return Levels::StageView::Current().CreateFloatingBar(pivot);
}

void SetFloatingBarValue(UI::HealthBarHUD* bar, float fraction) {
    Levels::StageView::Current().SetFloatingBarValue(bar, fraction);
}

void DestroyFloatingBar(UI::HealthBarHUD* bar) { Levels::StageView::Current().DestroyFloatingBar(bar); }

}  // namespace Corvane::Enemies
