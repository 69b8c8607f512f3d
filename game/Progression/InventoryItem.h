#pragma once
// InventoryItem: one owned item of the saved record. It points at its definition by ID and carries
// its slot, rarity and level (its slot's level). Lists hold items as shared objects: widgets and
// popups keep the same objects, and items are compared by identity.
#include "Progression/InventoryTypes.h"

#include "engine/assets/FieldBinder.h"

#include <memory>
#include <string>

namespace Corvane::Inventory {

class InventoryItemConfig;
struct InventoryItemUpgradeStep;

class InventoryItem {
public:
    using RarityType = Inventory::RarityType;

    int ID = 0;
    ItemTypes ItemType{};
    RarityType Rarity{};
    int Level = 0;
    bool isEquipped = false;
    bool PreviousLevelWasMerged = false;

    // Takes ID and slot from the definition and the slot's level from the saved record.
    void Initialize(const InventoryItemConfig& definition, RarityType rarity);

    // The definition in the bank, or none (a saved item whose definition has left the bank).
    std::shared_ptr<InventoryItemConfig> GetConfig() const;
    std::string GetItemTitle() const;
    UpgradingCharacteristicsType GetUpgradingCharacteristics() const;
    // The stat at the current level (a level past the last step reads the last step); 0 with a
    // warning when the definition, its steps or the rarity's value are missing.
    int GetCurLevelValue() const;
    int GetPreviousRarityValue() const;
    // Step min(Level + 1, last); none when the definition is missing or has no steps.
    const InventoryItemUpgradeStep* GetNextUpgradeStepParameters() const;
    // True at or past the last step, and for an item without a definition or steps.
    bool CheckIsLastLevel() const;
    bool IsItemCanBeUpgraded() const;
    // Whether the item may join a fusing group: a rarity from Normal to Epic (Legendary is the
    // top, and a stored rarity outside the enumeration counts as the top too) and a definition in
    // the bank to take the title from.
    bool CanFuse() const;

    void UpgradeRarity();
    void SetNeededLevel(int level) { Level = level; }
    void UpdateEquipStatus(bool equipped) { isEquipped = equipped; }

    void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "ID", ID);
        engine::Bind(b, "ItemType", ItemType);
        engine::Bind(b, "Rarity", Rarity);
        engine::Bind(b, "Level", Level);
        engine::Bind(b, "isEquipped", isEquipped);
        engine::Bind(b, "PreviousLevelWasMerged", PreviousLevelWasMerged);
    }

private:
    int ValueAt(RarityType rarity) const;
};

using InventoryItemPtr = std::shared_ptr<InventoryItem>;

}  // namespace Corvane::Inventory
