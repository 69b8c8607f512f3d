/*
 * Finds a reward line's widget template by scanning the pairs in order, so the earlier of two
 * matching pairs wins.
 */
#include "Progression/RewardContentsConfig.h"

namespace Corvane::Rewards {

std::shared_ptr<engine::Template> RewardContentsConfig::GetRewardContentUI(const Reward& reward) const {
    for (const auto& pair : rewardsPairs) {
        if (pair.rewardType != reward.Type) continue;
        if (reward.Type == ERewardType::Currency && pair.currency != reward.Currency) continue;
        return pair.rewardContentUI;
    }
    return nullptr;
}

}  // namespace Corvane::Rewards
