/*
 * Plays the stage's list of wave actions and reports when the enemies it spawned are dead.
 * WaveRoutine adds up the expected enemies, then walks the actions in order, while each enemy's
 * Death event raises deadEnemies; the two counts meeting ends the wait. The end of the stage or
 * the hero's death stops the routine, and with it that report. Enemies reach the running
 * controller through Current, for its position, lateral limit and health multiplier.
 */
#include "Battle/Enemies/EnemySpawnController.h"

#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/EnemySpawnerLinks.h"
#include "Foundation/DesignerNumbers.h"
#include "Foundation/EventBus.h"
#include "Progression/SaturatingMath.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Corvane::Enemies {

namespace {
engine::Ref<EnemySpawnController>& CurrentRef() {
    static engine::Ref<EnemySpawnController> current;
    return current;
}
}  // namespace

EnemySpawnController* EnemySpawnController::Current() { return CurrentRef().Get(); }

void ResetEnemySpawnControllerState() { CurrentRef() = {}; }

void EnemySpawnController::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "lateralLimit", lateralLimit);
    engine::Bind(b, "initialInterval", initialInterval);
    DesignerNumbers::CheckAtLeast(b, "lateralLimit", lateralLimit, 0.0, true, "enemies walk to the middle of the hero line");
    DesignerNumbers::CheckWait(b, "initialInterval", initialInterval);
}

void EnemySpawnController::OnCreated() {
    CurrentRef() = this;
    actions = CurrentStageActions();
}

void EnemySpawnController::OnDestroyed() {
    // Clears the reference only if it still points here, so a controller destroyed after its
    // successor was created does not wipe out the new one.
    if (CurrentRef().Get() == this) CurrentRef() = {};
}

void EnemySpawnController::OnActivated() {
    EventBus::LevelCompleted().Add(this, &EnemySpawnController::OnStageEnded);
    EventBus::LevelFailed().Add(this, &EnemySpawnController::OnStageEnded);
}

void EnemySpawnController::OnDeactivated() {
    EventBus::LevelCompleted().Remove(this, &EnemySpawnController::OnStageEnded);
    EventBus::LevelFailed().Remove(this, &EnemySpawnController::OnStageEnded);
}

void EnemySpawnController::OnStarted() {
    StartRoutine(WaveRoutine());
    ListenToHeroDeath(this, [self = engine::Ref<EnemySpawnController>(this)] {
        if (auto* s = self.Get()) s->StopWaves();
    });
}

// Ends the spawning and also the final wait for the dead, so enemiesDefeated is not raised
// afterwards.
void EnemySpawnController::StopWaves() { StopAllRoutines(); }
void EnemySpawnController::OnStageEnded(int) { StopWaves(); }
void EnemySpawnController::Disable() { StopWaves(); }
void EnemySpawnController::OnLevelEnded(bool) { StopWaves(); }
// Counts each death of a spawned enemy, rewarded or not, including those that die striking the
// hero.
void EnemySpawnController::OnEnemyDeath() { ++deadEnemies; }

// Returns null if the kind has no template or the created object holds no Enemy; WaveRoutine then
// takes it off the expected total.
Enemy* EnemySpawnController::Spawn(const EnemyConfig& config) {
    if (!config.Template()) return nullptr;
    glm::vec3 position = GetTransform()->Position();
    // Spreads normal enemies across the lane; with a limit of 5 they appear up to 5 to either side
    // of the spawner.
    if (config.Type() == EEnemyType::Normal) position.x += engine::Random::Global().Float(-lateralLimit, lateralLimit);
    const glm::quat rotation(glm::radians(glm::vec3(0.f, 180.f, 0.f)));
    auto* object = engine::Instantiate(config.Template().get(), position, rotation);
    auto* enemy = object ? object->GetComponent<Enemy>() : nullptr;
    if (enemy) enemy->Death().Add(this, &EnemySpawnController::OnEnemyDeath);
    return enemy;
}

// The total is complete before the first spawn: actions for 3 and 5 enemies make it 8, so killing
// the first 3 early does not end the stage. The sum saturates because a wrapped, negative total
// would count as already reached.
engine::Routine EnemySpawnController::WaveRoutine() {
    float interval = initialInterval;
    totalEnemies = 0;
    // A negative amount spawns nothing; counted as such, it would end the stage early.
    for (const auto& action : actions)
        if (action.Type == ActionType::Spawn) totalEnemies = SaturatingAdd(totalEnemies, std::max(action.Amount, 0));
    for (size_t i = 0; i < actions.size(); ++i) {
        const EnemySpawnInfo& action = actions[i];
        switch (action.Type) {
        // Applies to enemies created from here on; those already walking keep their health.
        case ActionType::SetHealthMultiplier: healthMultiplier = action.HealthMultiplier; break;
        case ActionType::ChangeInterval: interval = action.Interval; break;
        case ActionType::Spawn:
            for (int n = 0; n < action.Amount; ++n) {
                // A kind that cannot spawn would hold the stage open for ever: it is not counted.
                if (!(action.Enemy ? Spawn(*action.Enemy) : nullptr)) {
                    engine::Log::Warning("Wave action {}: no enemy could be spawned (missing kind or template)", i);
                    --totalEnemies;
                }
                // Waits after each attempt, the last and failed ones included, so the next action
                // starts one interval after this group's final enemy.
                co_await engine::WaitSeconds(DesignerNumbers::SafeWait(interval));
            }
            break;
        default: break;
        }
    }
    while (deadEnemies < totalEnemies) co_await engine::NextFrame();
    // Reached at once if nothing was to be spawned, as 0 dead already equals a total of 0.
    enemiesDefeated.Raise();
}

}  // namespace Corvane::Enemies
