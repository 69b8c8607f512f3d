/*
 * Keeps one row per slot, found by linear search and created on first use, so reading a level can
 * also grow the list.
 */
#include "Progression/InventorySlotLevelData.h"

#include "Progression/SavedRecord.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Log.h"

namespace Corvane::Inventory {

// The pointer leads into the vector and is valid only until the next push_back.
InventorySlotLevelData::SlotLevelData* InventorySlotLevelData::Find(ItemTypes slot) {
    for (auto& row : slotLevelDatas) {
        if (row.ItemType == slot) return &row;
    }
    return nullptr;
}

int InventorySlotLevelData::GetSlotItemLevel(ItemTypes slot) {
    if (const SlotLevelData* row = Find(slot)) return row->Level;
    slotLevelDatas.push_back(SlotLevelData{slot, 0});
    return 0;
}

int InventorySlotLevelData::UpgradeItemLevel(ItemTypes slot) {
    if (SlotLevelData* row = Find(slot)) {
        row->Level = SaturatingAdd(row->Level, 1);
        engine::Log::Info("Item: {}, Level: {}", ToString(slot), row->Level);
    } else {
        // A missing row counts as level 0, so the first upgrade stores 1 directly.
        slotLevelDatas.push_back(SlotLevelData{slot, 1});
    }
    Saves::SaveRecord();
    return GetSlotItemLevel(slot);
}

}  // namespace Corvane::Inventory
