#pragma once
// InventorySlotLevelData: the saved level of each equipment slot (counted from 0). Every owned item
// of a slot carries its slot's level; a slot without a row is at level 0.
#include "Progression/InventoryTypes.h"

#include "engine/assets/FieldBinder.h"

#include <vector>

namespace Corvane::Inventory {

class InventorySlotLevelData {
public:
    struct SlotLevelData {
        ItemTypes ItemType{};
        int Level = 0;

        void Bind(engine::FieldBinder& b) {
            engine::Bind(b, "ItemType", ItemType);
            engine::Bind(b, "Level", Level);
        }
    };

    // The slot's level; appends a (slot, 0) row when the slot has none (saved with the next save).
    int GetSlotItemLevel(ItemTypes slot);
    // Raises the slot by one, saves the record and returns the new level.
    int UpgradeItemLevel(ItemTypes slot);

    const std::vector<SlotLevelData>& SlotLevelDatas() const { return slotLevelDatas; }

    void Bind(engine::FieldBinder& b) { engine::Bind(b, "SlotLevelDatas", slotLevelDatas); }

private:
    SlotLevelData* Find(ItemTypes slot);

    std::vector<SlotLevelData> slotLevelDatas;
};

}  // namespace Corvane::Inventory
