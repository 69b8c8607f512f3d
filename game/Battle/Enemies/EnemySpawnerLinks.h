#pragma once
// The wave scheduler's calls into the rest of the stage: the selected stage's wave actions and
// the hero's Death event. Kept apart so the scheduler's rules read apart from where these live.
#include "Battle/Enemies/EnemySpawnInfo.h"

#include <functional>
#include <vector>

namespace Corvane::Enemies {

class EnemySpawnController;

// The wave actions of the selected stage's config; empty without a game controller or config.
std::vector<EnemySpawnInfo> CurrentStageActions();
// Calls back on the hero's death; nothing without a hero.
void ListenToHeroDeath(EnemySpawnController* owner, std::function<void()> onDeath);

// Clears EnemySpawnController::Current (test fixtures, through ResetBattleState).
void ResetEnemySpawnControllerState();

}  // namespace Corvane::Enemies
