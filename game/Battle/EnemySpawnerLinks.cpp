/*
 * Gives the scheduler an empty action list in every case, while a current hero's death is still
 * listened to.
 */
#include "Battle/EnemySpawnerLinks.h"

#include "Battle/HeroController.h"
#include "Battle/EnemySpawnController.h"

namespace Corvane::Enemies {

std::vector<EnemySpawnInfo> CurrentStageActions() { return {}; }

void ListenToHeroDeath(EnemySpawnController* owner, std::function<void()> onDeath) {
    if (auto* hero = Heroes::HeroController::Current()) hero->Death.Add(owner, std::move(onDeath));
}

}  // namespace Corvane::Enemies
