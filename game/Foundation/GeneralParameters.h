#pragma once
// GeneralParameters: the general tuning asset ("Parameters/GeneralParameters"): kills per unit of
// soft and hard currency at a stage end, the enemies' physics layer mask, and the templates of the
// floating numbers and of the enemies' health bars. Read-only designer data.
#include "Foundation/ParametersAsset.h"

#include "engine/assets/Template.h"

#include <memory>

namespace Corvane {

class GeneralParameters : public ParametersAsset<GeneralParameters> {
    ENGINE_TYPE_NAME(GeneralParameters)
public:
    const std::shared_ptr<engine::Template>& FloatingTextTemplate() const { return floatingTextTemplate_; }
    int KillsForSoftCurrency() const { return killsForSoftCurrency_; }
    int KillsForHardCurrency() const { return killsForHardCurrency_; }
    int EnemiesLayer() const { return enemiesLayer_; }
    const std::shared_ptr<engine::Template>& HealthBarHUDTemplate() const { return healthBarHUDTemplate_; }

    void BindFields(engine::FieldBinder& b) override;

private:
    std::shared_ptr<engine::Template> floatingTextTemplate_;
    int killsForSoftCurrency_ = 1;
    int killsForHardCurrency_ = 1;
    int enemiesLayer_ = 0;
    std::shared_ptr<engine::Template> healthBarHUDTemplate_;
};

}  // namespace Corvane
