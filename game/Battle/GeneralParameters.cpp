/*
 * Binds the general tuning values by key, after the base class has bound its own.
 */
#include "Battle/GeneralParameters.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane {

void GeneralParameters::BindFields(engine::FieldBinder& b) {
    ParametersAsset::BindFields(b);
    // The key strings are what the data is matched by, so renaming a member must leave its string
    // alone.
    engine::Bind(b, "clickButtonSound", clickButtonSound);
    engine::Bind(b, "purchaseUpgradeSound", purchaseUpgradeSound);
    engine::Bind(b, "rewardsConfig", rewardsConfig);
    engine::Bind(b, "floatingTextTemplate", floatingTextTemplate);
    engine::Bind(b, "killsForSoftCurrency", killsForSoftCurrency);
    engine::Bind(b, "killsForHardCurrency", killsForHardCurrency);
    engine::Bind(b, "enemiesLayer", enemiesLayer);
    engine::Bind(b, "healthBarHUDTemplate", healthBarHUDTemplate);
}

}  // namespace Corvane
