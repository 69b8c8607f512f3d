/*
 * Binds a difficulty row's two enemy factors by key; the member defaults of 1 are neutral.
 */
#include "Battle/Levels/LevelInfo.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::Levels {

void LevelInfo::Bind(engine::FieldBinder& b) {
    engine::Bind(b, "healthMultiplier", healthMultiplier);
    engine::Bind(b, "damageMultiplier", damageMultiplier);
}

}  // namespace Corvane::Levels
