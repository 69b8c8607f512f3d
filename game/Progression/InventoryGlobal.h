#pragma once
// Global accessors of the inventory: the manager, its tuning asset and the item bank (the tuning
// asset and the bank give none when their file is missing).
#include "Progression/InventoryBank.h"
#include "Progression/InventoryManager.h"
#include "Progression/InventoryParameters.h"

namespace Corvane::Global {

inline ::Corvane::Inventory::InventoryManager* InventoryManager() {
    return ::Corvane::Inventory::InventoryManager::Instance();
}
inline ::Corvane::Inventory::InventoryParameters* InventoryParameters() {
    return ::Corvane::Inventory::InventoryParameters::Instance();
}
inline ::Corvane::Inventory::InventoryBank* InventoryBank() { return ::Corvane::Inventory::InventoryBank::Instance(); }

}  // namespace Corvane::Global
