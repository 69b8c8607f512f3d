#pragma once
// InventoryBank: the bank of all item definitions ("DataBanks/InventoryBank").
#include "Foundation/DataBank.h"
#include "Progression/InventoryItemConfig.h"

namespace Corvane::Inventory {

class InventoryBank : public DataBanks::DataBank<InventoryBank, InventoryItemConfig> {
    ENGINE_TYPE_NAME(InventoryBank)
};

}  // namespace Corvane::Inventory
