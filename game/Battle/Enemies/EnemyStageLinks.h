#pragma once
// The enemy's calls into the rest of the stage: the difficulty row of the selected stage, the
// hero (position and strikes, with the red floating number), and the health bars of the HUD, which
// go through the stage view the UI installs (Levels/StageView.h). Kept in one place so the enemy's
// own rules read apart from where the stage keeps these.
#include "engine/core/Object.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Transform;
}
namespace Corvane::UI {
class HealthBarHUD;
class StageHealthBarHUD;
}  // namespace Corvane::UI

namespace Corvane::Enemies {

struct StageDifficulty {
    float healthMultiplier = 1.f;
    float damageMultiplier = 1.f;
};

// The difficulty row of the selected stage; 1 and 1 when there is no stage list.
StageDifficulty CurrentDifficulty();
// The hero's world position, or the origin without a hero.
glm::vec3 HeroPosition();
// Damage dealt to the hero and shown as a red floating number at the position.
void StrikeHero(float damage, glm::vec3 position);

// The gameplay screen's stage bar, activated with the title and value; none without the screen.
engine::Ref<UI::StageHealthBarHUD> BindStageBar(const std::string& title, float health, float maxHealth);
void SetStageBarValue(UI::StageHealthBarHUD* bar, float health, float maxHealth);
void ReleaseStageBar(UI::StageHealthBarHUD* bar);

// A floating bar under the HUD layer following the pivot, placed at once; none without a template.
engine::Ref<UI::HealthBarHUD> CreateFloatingBar(engine::Transform* pivot);
void SetFloatingBarValue(UI::HealthBarHUD* bar, float fraction);
void DestroyFloatingBar(UI::HealthBarHUD* bar);

}  // namespace Corvane::Enemies
