#include "Battle/EnemySpawnerLinks.h"

namespace Corvane::Enemies {

std::vector<EnemySpawnInfo> CurrentStageActions() { return {}; }

void ListenToHeroDeath(EnemySpawnController*, std::function<void()>) {}

}  // namespace Corvane::Enemies
