#include "Battle/GeneralParameters.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane {

void GeneralParameters::BindFields(engine::FieldBinder& b) {
    ParametersAsset::BindFields(b);
    engine::Bind(b, "clickButtonSound", clickButtonSound_);
    engine::Bind(b, "purchaseUpgradeSound", purchaseUpgradeSound_);
    engine::Bind(b, "rewardsConfig", rewardsConfig_);
    engine::Bind(b, "floatingTextTemplate", floatingTextTemplate_);
    engine::Bind(b, "killsForSoftCurrency", killsForSoftCurrency_);
    engine::Bind(b, "killsForHardCurrency", killsForHardCurrency_);
    engine::Bind(b, "enemiesLayer", enemiesLayer_);
    engine::Bind(b, "healthBarHUDTemplate", healthBarHUDTemplate_);
}

}  // namespace Corvane
