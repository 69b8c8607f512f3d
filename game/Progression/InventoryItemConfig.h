#pragma once
// InventoryItemConfig: one item definition of the inventory bank: its slot, title, icon, the one
// stat it adds, the blueprint kind that pays for its slot's upgrades and, level by level, the
// stat value for each rarity (step i holds level i; the last step is the level cap).
#include "Foundation/DataBankItem.h"
#include "Progression/InventoryTypes.h"

#include "engine/assets/FieldBinder.h"

#include <string>
#include <vector>

namespace Corvane::Inventory {

struct InventoryItemRarityValueData {
    RarityType rarity{};
    int value = 0;

    void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "rarity", rarity);
        engine::Bind(b, "value", value);
    }
};

struct InventoryItemUpgradeStep {
    std::vector<InventoryItemRarityValueData> rarityValues;

    // The value of the first row of the rarity; 0 with a warning when there is none.
    int GetValue(RarityType rarity) const;

    void Bind(engine::FieldBinder& b) { engine::Bind(b, "rarityValues", rarityValues); }
};

class InventoryItemConfig : public DataBanks::DataBankItem {
public:
    using ItemTypes = Inventory::ItemTypes;
    using InventoryItemBlueprint = Inventory::InventoryItemBlueprint;
    using UpgradingCharacteristicsType = Inventory::UpgradingCharacteristicsType;
    using UpgradeStep = InventoryItemUpgradeStep;
    using RarityValueData = InventoryItemRarityValueData;

    ItemTypes ItemType() const { return itemType; }
    const std::string& Title() const { return title; }
    // Resource path of the item's picture.
    const std::string& Icon() const { return icon; }
    UpgradingCharacteristicsType UpgradeCharacteristics() const { return upgradingCharacteristics; }
    InventoryItemBlueprint Blueprint() const { return blueprint; }
    const std::vector<UpgradeStep>& UpgradeSteps() const { return upgradeSteps; }

    void Bind(engine::FieldBinder& b) override {
        DataBankItem::Bind(b);
        engine::Bind(b, "itemType", itemType);
        engine::Bind(b, "title", title);
        engine::Bind(b, "icon", icon);
        engine::Bind(b, "upgradingCharacteristics", upgradingCharacteristics);
        engine::Bind(b, "blueprint", blueprint);
        engine::Bind(b, "upgradeSteps", upgradeSteps);
    }

private:
    ItemTypes itemType{};
    std::string title;
    std::string icon;
    UpgradingCharacteristicsType upgradingCharacteristics{};
    InventoryItemBlueprint blueprint{};
    std::vector<UpgradeStep> upgradeSteps;
};

}  // namespace Corvane::Inventory
