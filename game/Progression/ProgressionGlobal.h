#pragma once
// Global accessors of the progression: the saved record, the two managers, the three tuning assets
// and the two banks. Plain reads of each type's own static; tuning assets and banks give none when
// their file is missing.
#include "Foundation/SavesManager.h"
#include "Progression/InventoryBank.h"
#include "Progression/InventoryManager.h"
#include "Progression/InventoryParameters.h"
#include "Progression/ProfileParameters.h"
#include "Progression/TurretsBank.h"
#include "Progression/TurretsManager.h"
#include "Progression/TurretsParameters.h"

namespace Corvane::Global {

inline ::Corvane::Saves::SavesManager& SavesManager() { return ::Corvane::Saves::SavesManager::Instance(); }
inline ::Corvane::Inventory::InventoryManager* InventoryManager() {
    return ::Corvane::Inventory::InventoryManager::Instance();
}
inline ::Corvane::Turrets::TurretsManager* TurretsManager() { return ::Corvane::Turrets::TurretsManager::Instance(); }
inline ::Corvane::Inventory::InventoryParameters* InventoryParameters() {
    return ::Corvane::Inventory::InventoryParameters::Instance();
}
inline ::Corvane::Turrets::TurretsParameters* TurretsParameters() {
    return ::Corvane::Turrets::TurretsParameters::Instance();
}
inline ::Corvane::Profile::ProfileParameters* ProfileParameters() {
    return ::Corvane::Profile::ProfileParameters::Instance();
}
inline ::Corvane::Inventory::InventoryBank* InventoryBank() { return ::Corvane::Inventory::InventoryBank::Instance(); }
inline ::Corvane::Turrets::TurretsBank* TurretsBank() { return ::Corvane::Turrets::TurretsBank::Instance(); }

}  // namespace Corvane::Global
