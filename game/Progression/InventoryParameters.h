#pragma once
// InventoryParameters: the inventory tuning asset ("Parameters/InventoryParameters"): kills per
// random item and item-blueprint drop, slot icons, per-slot price lists of slot upgrades (index
// L + 1 is the price of going from level L to L + 1), rarity weights of random drops and the
// scripted first drops. Read-only designer data.
#include "Foundation/ParametersAsset.h"
#include "Progression/InventoryItemConfig.h"
#include "Progression/InventoryTypes.h"

#include "engine/assets/FieldBinder.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Inventory {

class InventoryParameters : public ParametersAsset<InventoryParameters> {
    ENGINE_TYPE_NAME(InventoryParameters)
public:
    struct InventoryItemTypeIconData {
        ItemTypes Type{};
        std::string Icon;  // resource path of the slot picture

        void Bind(engine::FieldBinder& b) {
            engine::Bind(b, "Type", Type);
            engine::Bind(b, "Icon", Icon);
        }
    };

    struct InventoryItemUpgradePrices {
        ItemTypes Type{};
        std::vector<int> prices;
        std::vector<int> blueprintPrices;

        void Bind(engine::FieldBinder& b) {
            engine::Bind(b, "Type", Type);
            engine::Bind(b, "prices", prices);
            engine::Bind(b, "blueprintPrices", blueprintPrices);
        }
    };

    struct InventoryItemRarityWeight {
        RarityType Rarity{};
        int Weight = 0;

        // This row's share of all weights of the tuning asset, in percent (0 when they sum to 0).
        float Chance() const;

        void Bind(engine::FieldBinder& b) {
            engine::Bind(b, "Rarity", Rarity);
            engine::Bind(b, "Weight", Weight);
        }
    };

    // A scripted drop: the definition by its bank id, and the rarity.
    struct InitialInventoryItemInfo {
        int Item = 0;
        RarityType Rarity{};

        // The definition in the bank, or none.
        std::shared_ptr<InventoryItemConfig> GetItem() const;

        void Bind(engine::FieldBinder& b) {
            engine::Bind(b, "Item", Item);
            engine::Bind(b, "Rarity", Rarity);
        }
    };

    int KillsForItem() const { return killsForItem; }
    int KillsForBlueprint() const { return killsForBlueprint; }
    const std::vector<InventoryItemTypeIconData>& ItemTypeIcons() const { return itemTypeIcons; }
    const std::vector<InventoryItemUpgradePrices>& ItemUpgradePrices() const { return itemUpgradePrices; }
    const std::vector<InventoryItemRarityWeight>& RarityWeights() const { return rarityWeights; }
    const std::vector<InitialInventoryItemInfo>& InitialItems() const { return initialItems; }
    const std::vector<InventoryItemBlueprint>& InitialBlueprints() const { return initialBlueprints; }

    // Icon of the first row of the slot; empty when there is none.
    std::string GetIconForItemType(ItemTypes slot) const;
    // Price of level curLvl + 1; 0 with a warning when the slot has no row or the list is short.
    int GetNextLevelPrice(ItemTypes slot, int curLvl) const;
    int GetNextLevelBlueprintPrice(ItemTypes slot, int curLvl) const;

    void BindFields(engine::FieldBinder& b) override;

private:
    int NextLevelPrice(ItemTypes slot, int curLvl, bool blueprints) const;

    int killsForItem = 0;
    int killsForBlueprint = 0;
    std::vector<InventoryItemTypeIconData> itemTypeIcons;
    std::vector<InventoryItemUpgradePrices> itemUpgradePrices;
    std::vector<InventoryItemRarityWeight> rarityWeights;
    std::vector<InitialInventoryItemInfo> initialItems;
    std::vector<InventoryItemBlueprint> initialBlueprints;
};

}  // namespace Corvane::Inventory
