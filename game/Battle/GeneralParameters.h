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
    const Audio::AudioID& ClickButtonSound() const { return clickButtonSound; }
    const Audio::AudioID& PurchaseUpgradeSound() const { return purchaseUpgradeSound; }
    const std::shared_ptr<Rewards::RewardContentsConfig>& RewardsConfig() const { return rewardsConfig; }
    const std::shared_ptr<engine::Template>& FloatingTextTemplate() const { return floatingTextTemplate; }
    int KillsForSoftCurrency() const { return killsForSoftCurrency; }
    int KillsForHardCurrency() const { return killsForHardCurrency; }
    int EnemiesLayer() const { return enemiesLayer; }
    const std::shared_ptr<engine::Template>& HealthBarHUDTemplate() const { return healthBarHUDTemplate; }

    void BindFields(engine::FieldBinder& b) override;

private:
    Audio::AudioID clickButtonSound;
    Audio::AudioID purchaseUpgradeSound;
    std::shared_ptr<Rewards::RewardContentsConfig> rewardsConfig;
    std::shared_ptr<engine::Template> floatingTextTemplate;
    int killsForSoftCurrency = 1;
    int killsForHardCurrency = 1;
    int enemiesLayer = 0;
    std::shared_ptr<engine::Template> healthBarHUDTemplate;
};

}  // namespace Corvane
