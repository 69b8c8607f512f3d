/*
 * Loads one wave action from its designer fields and range-checks only the number that the chosen
 * action reads.
 */
#include "Battle/Enemies/EnemySpawnInfo.h"

#include "Battle/Enemies/EnemyConfig.h"
#include "Foundation/DesignerNumbers.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::Enemies {

void EnemySpawnInfo::Bind(engine::FieldBinder& b) {
    engine::Bind(b, "Type", Type);
    engine::Bind(b, "Enemy", Enemy);
    engine::Bind(b, "Amount", Amount);
    engine::Bind(b, "Interval", Interval);
    // The checks read Type, so it must be bound first; a ChangeInterval action with Amount 0 draws
    // no complaint.
    if (Type == ActionType::Spawn) DesignerNumbers::CheckAtLeast(b, "Amount", Amount, 0.0, false, "it spawns nothing");
    if (Type == ActionType::ChangeInterval) DesignerNumbers::CheckWait(b, "Interval", Interval);
    engine::Bind(b, "HealthMultiplier", HealthMultiplier);
}

}  // namespace Corvane::Enemies
