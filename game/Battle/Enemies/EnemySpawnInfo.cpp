#include "Battle/Enemies/EnemySpawnInfo.h"

#include "Battle/Enemies/EnemyConfig.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::Enemies {

void EnemySpawnInfo::Bind(engine::FieldBinder& b) {
    engine::Bind(b, "Type", Type);
    engine::Bind(b, "Enemy", Enemy);
    engine::Bind(b, "Amount", Amount);
    engine::Bind(b, "Interval", Interval);
    engine::Bind(b, "HealthMultiplier", HealthMultiplier);
}

}  // namespace Corvane::Enemies
