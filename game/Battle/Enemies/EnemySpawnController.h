#pragma once
// EnemySpawnController: the wave scheduler of a stage scene (Current while it lives). At creation
// it takes the stage's wave actions; before its first frame it starts the wave routine, which
// runs the actions in order (health multiplier, interval, timed spawns), then waits until every
// spawned enemy is dead and raises EnemiesDefeated once. The hero's death and the stage-end events
// stop it wherever it is.
#include "Battle/Enemies/EnemySpawnInfo.h"

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Corvane::Enemies {

class Enemy;

class EnemySpawnController : public engine::Component {
    ENGINE_TYPE_NAME(EnemySpawnController)
public:
    static EnemySpawnController* Current();

    float LateralLimit() const { return lateralLimit; }
    float HealthMultiplier() const { return healthMultiplier; }
    int TotalEnemies() const { return totalEnemies; }
    int DeadEnemies() const { return deadEnemies; }

    engine::Event<>& EnemiesDefeated() { return enemiesDefeated; }

    // Both stop the scheduler like the stage-end handlers; nothing in the game calls them.
    void Disable();
    void OnLevelEnded(bool success);

    // One enemy of the kind at the scheduler (a Normal one at a random x on the spawn line),
    // counted when it dies. Returns none when the kind has no enemy template.
    Enemy* Spawn(const EnemyConfig& config);

    // The wave actions, taken from the selected stage at creation; replacing them takes effect
    // when the wave routine starts (before the first frame).
    const std::vector<EnemySpawnInfo>& Actions() const { return actions; }
    void SetActions(std::vector<EnemySpawnInfo> list) { actions = std::move(list); }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    engine::Routine WaveRoutine();
    void StopWaves();
    void OnStageEnded(int level);
    void OnEnemyDeath();

    float lateralLimit = 1.f;
    float initialInterval = 1.f;

    std::vector<EnemySpawnInfo> actions;
    int totalEnemies = 0;
    int deadEnemies = 0;
    float healthMultiplier = 1.f;
    engine::Event<> enemiesDefeated;
};

}  // namespace Corvane::Enemies
