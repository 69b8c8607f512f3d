#pragma once
// LevelController: runs one stage from its first frame to the result screen (Current while it
// lives). Before the first frame it listens to the hero's Death and the wave scheduler's
// EnemiesDefeated and announces LevelStarted; while enabled it counts the rewarded kills and the
// profile experience they bring. The stage ends exactly once, as a win, a loss or a leave: the end
// withdraws an open card offer, kills the remaining enemies unrewarded, raises the stage event,
// updates and saves the campaign counters, grants the rewards, hides the gameplay screen and half a
// second of game time later shows the result screen.
#include "Progression/Reward.h"

#include "engine/scene/Component.h"

#include <vector>

namespace Corvane::Enemies {
class Enemy;
}

namespace Corvane::Levels {

class LevelController : public engine::Component {
    ENGINE_TYPE_NAME(LevelController)
public:
    static constexpr float ResultScreenDelay = 0.5f;

    static LevelController* Current();
    bool IsCompleted() const { return isCompleted; }
    int GainedXP() const { return gainedXP; }
    int KillsCounter() const { return killsCounter; }

    // The player left from the pause popup: the stage ends as left (nothing after the first end).
    void Leave();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void OnEnemiesDefeated();
    void OnHeroDeath();
    void OnEnemyDeath(Enemies::Enemy* enemy, bool rewarded);
    void CompleteLevel(bool success, bool isLeave);

    std::vector<Rewards::RewardPtr> GetRewards(bool isLeave);
    Rewards::RewardPtr GetRandomInventoryItem();
    Rewards::RewardPtr GetRandomInventoryBlueprint();
    Rewards::RewardPtr GetRandomTurretBlueprint();

    bool isCompleted = false;
    int gainedXP = 0;
    int killsCounter = 0;
    int receivedItems = 0;
    int receivedInventoryBlueprints = 0;
    int receivedTurretsBlueprints = 0;
};

// Clears LevelController::Current (test fixtures, through ResetBattleState).
void ResetLevelControllerState();

}  // namespace Corvane::Levels
