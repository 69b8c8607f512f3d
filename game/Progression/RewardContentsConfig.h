#pragma once
// RewardContentsConfig: the table from reward kind (and, for currency, the currency) to the widget
// template that shows such a reward line on the result screen.
#include "Progression/ECurrencyType.h"
#include "Progression/Reward.h"

#include "engine/assets/Asset.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"

#include <memory>
#include <vector>

namespace Corvane::Rewards {

class RewardContentsConfig : public engine::Asset {
    ENGINE_TYPE_NAME(RewardContentsConfig)
public:
    struct RewardsPair {
        ERewardType rewardType{};
        ECurrencyType currency{};
        std::shared_ptr<engine::Template> rewardContentUI;

        ERewardType RewardType() const { return rewardType; }
        ECurrencyType Currency() const { return currency; }
        const std::shared_ptr<engine::Template>& RewardContentUI() const { return rewardContentUI; }

        void Bind(engine::FieldBinder& b) {
            engine::Bind(b, "rewardType", rewardType);
            engine::Bind(b, "currency", currency);
            engine::Bind(b, "rewardContentUI", rewardContentUI);
        }
    };

    // The template of the first pair of the line's type (and currency, for currency lines); none
    // when no pair matches.
    std::shared_ptr<engine::Template> GetRewardContentUI(const Reward& reward) const;
    const std::vector<RewardsPair>& RewardsPairs() const { return rewardsPairs; }

    void BindFields(engine::FieldBinder& b) override {
        engine::Asset::BindFields(b);
        engine::Bind(b, "rewardsPairs", rewardsPairs);
    }

private:
    std::vector<RewardsPair> rewardsPairs;
};

}  // namespace Corvane::Rewards
