/*
 * Binds one scripted reward list to its data key.
 */
#include "Battle/Levels/DefinedRewards.h"

namespace Corvane::Levels {

// The engine:: prefix is needed, because the member Bind hides the free function.
void DefinedRewards::Bind(engine::FieldBinder& b) { engine::Bind(b, "rewards", Rewards); }

}  // namespace Corvane::Levels
