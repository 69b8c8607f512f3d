/*
 * Looks up the selected stage's config and the current hero for the scheduler, checking each for
 * null at the time of the call.
 */
#include "Battle/Enemies/EnemySpawnerLinks.h"

#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Levels/LevelConfig.h"
#include "Battle/Levels/GameController.h"
#include "Battle/Levels/LevelsGlobal.h"

namespace Corvane::Enemies {

std::vector<EnemySpawnInfo> CurrentStageActions() {
    const GameController* controller = Global::GameController();
    const Levels::LevelConfig* config = controller ? controller->GetCurrentLevelConfig() : nullptr;
    return config ? config->Actions() : std::vector<EnemySpawnInfo>{};
}

void ListenToHeroDeath(EnemySpawnController* owner, std::function<void()> onDeath) {
    // The hero must already be current here; one that appears later is not listened to.
    if (auto* hero = Heroes::HeroController::Current()) hero->Death.Add(owner, std::move(onDeath));
}

}  // namespace Corvane::Enemies
