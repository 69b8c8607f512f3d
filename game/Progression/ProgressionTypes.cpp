/*
 * Connects the progression to the engine's asset registry and to the test reset. Registration
 * covers six asset classes, one call for each concrete type, while the reset drops only the
 * SavesManager instance.
 */
#include "Progression/ProgressionTypes.h"

#include "Progression/InventoryBank.h"
#include "Progression/InventoryParameters.h"
#include "Progression/ProfileParameters.h"
#include "Progression/RewardContentsConfig.h"
#include "Progression/SavesManager.h"
#include "Progression/TurretsBank.h"
#include "Progression/TurretsParameters.h"

#include "engine/assets/Asset.h"

namespace Corvane {

void RegisterProgressionTypes() {
    engine::AssetRegistry::Register<Inventory::InventoryBank>();
    engine::AssetRegistry::Register<Inventory::InventoryParameters>();
    // The turret bank and tuning asset are registered separately, just like the inventory pair
    // above.
    engine::AssetRegistry::Register<Turrets::TurretsBank>();
    engine::AssetRegistry::Register<Turrets::TurretsParameters>();
    engine::AssetRegistry::Register<Profile::ProfileParameters>();
    engine::AssetRegistry::Register<Rewards::RewardContentsConfig>();
}

void ResetProgressionState() { Saves::SavesManager::ResetInstance(); }

}  // namespace Corvane
