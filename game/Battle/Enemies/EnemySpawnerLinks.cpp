#include "Battle/EnemySpawnerLinks.h"

#include "Battle/EnemySpawnController.h"
#include "Battle/HeroController.h"
#include "Battle/LevelConfig.h"
#include "Foundation/GameController.h"
#include "Foundation/Global.h"

namespace Corvane::Enemies {

std::vector<EnemySpawnInfo> CurrentStageActions() {
    const GameController* controller = Global::GameController();
    const Levels::LevelConfig* config = controller ? controller->GetCurrentLevelConfig() : nullptr;
    return config ? config->Actions() : std::vector<EnemySpawnInfo>{};
}

void ListenToHeroDeath(EnemySpawnController* owner, std::function<void()> onDeath) {
    if (auto* hero = Heroes::HeroController::Current()) hero->Death.Add(owner, std::move(onDeath));
}

}  // namespace Corvane::Enemies
