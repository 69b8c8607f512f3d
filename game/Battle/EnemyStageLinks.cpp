/*
 * Gives neutral answers to the enemy's stage calls: multipliers of 1, a hero at the origin,
 * strikes without effect and empty bar references, which the bar setters and releasers accept
 * without reading.
 */
#include "Battle/EnemyStageLinks.h"

namespace Corvane::Enemies {

StageDifficulty CurrentDifficulty() { return {}; }

glm::vec3 HeroPosition() { return glm::vec3(0.f); }

void StrikeHero(float, glm::vec3) {}

engine::Ref<UI::StageHealthBarHUD> BindStageBar(const std::string&, float, float) { return {}; }
void SetStageBarValue(UI::StageHealthBarHUD*, float, float) {}
void ReleaseStageBar(UI::StageHealthBarHUD*) {}

engine::Ref<UI::HealthBarHUD> CreateFloatingBar(engine::Transform*) { return {}; }
void SetFloatingBarValue(UI::HealthBarHUD*, float) {}
void DestroyFloatingBar(UI::HealthBarHUD*) {}

}  // namespace Corvane::Enemies
