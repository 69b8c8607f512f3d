#pragma once
// GeneralParameters: the general tuning asset ("Parameters/GeneralParameters"): the click and
// purchase sounds, the reward row templates, kills per unit of soft and hard currency at a stage
// end, the enemies' physics layer mask, and the templates of the floating numbers and of the
// enemies' health bars. Read-only designer data.
#include "Audio/AudioID.h"
#include "Foundation/ParametersAsset.h"
#include "Progression/RewardContentsConfig.h"

#include "engine/assets/Template.h"

#include <memory>

namespace Corvane {

class GeneralParameters : public ParametersAsset<GeneralParameters> {
    ENGINE_TYPE_NAME(GeneralParameters)
public:
    const Audio::AudioID& ClickButtonSound() const { return clickButtonSound_; }
    const Audio::AudioID& PurchaseUpgradeSound() const { return purchaseUpgradeSound_; }
    const std::shared_ptr<Rewards::RewardContentsConfig>& RewardsConfig() const { return rewardsConfig_; }
    const std::shared_ptr<engine::Template>& FloatingTextTemplate() const { return floatingTextTemplate_; }
    int KillsForSoftCurrency() const { return killsForSoftCurrency_; }
    int KillsForHardCurrency() const { return killsForHardCurrency_; }
    int EnemiesLayer() const { return enemiesLayer_; }
    const std::shared_ptr<engine::Template>& HealthBarHUDTemplate() const { return healthBarHUDTemplate_; }

    void BindFields(engine::FieldBinder& b) override;

private:
    Audio::AudioID clickButtonSound_;
    Audio::AudioID purchaseUpgradeSound_;
    std::shared_ptr<Rewards::RewardContentsConfig> rewardsConfig_;
    std::shared_ptr<engine::Template> floatingTextTemplate_;
    int killsForSoftCurrency_ = 1;
    int killsForHardCurrency_ = 1;
    int enemiesLayer_ = 0;
    std::shared_ptr<engine::Template> healthBarHUDTemplate_;
};

}  // namespace Corvane
