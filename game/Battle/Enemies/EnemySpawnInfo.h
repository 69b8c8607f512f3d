#pragma once
// EnemySpawnInfo: one wave action of a stage (a record inside LevelConfig's action list). Spawn
// reads Enemy and Amount, ChangeInterval reads Interval, SetHealthMultiplier reads
// HealthMultiplier; the other fields are ignored by that action.
#include <memory>

namespace engine {
class FieldBinder;
}

namespace Corvane::Enemies {

class EnemyConfig;

enum class ActionType : int {
    Spawn = 0,
    ChangeInterval = 1,
    SetHealthMultiplier = 2,
};

struct EnemySpawnInfo {
    ActionType Type = ActionType::Spawn;
    std::shared_ptr<EnemyConfig> Enemy;
    int Amount = 0;
    float Interval = 0.f;
    float HealthMultiplier = 1.f;

    // JSON keys are the field names.
    void Bind(engine::FieldBinder& b);
};

}  // namespace Corvane::Enemies
