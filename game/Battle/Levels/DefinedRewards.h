#pragma once
// DefinedRewards: one scripted reward list of the stage end (a record inside LevelsParameters),
// chosen by the number of finished runs in place of the kill-based drops.
#include "Progression/Reward.h"

#include <vector>

namespace Corvane::Levels {

struct DefinedRewards {
    std::vector<Rewards::RewardPtr> Rewards;

    void Bind(engine::FieldBinder& b);
};

using DefinedRewardsPtr = std::shared_ptr<DefinedRewards>;

}  // namespace Corvane::Levels
