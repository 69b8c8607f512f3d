/*
 * Answers price, icon and drop-chance questions from the lists bound out of the tuning asset. Both
 * public price getters go through NextLevelPrice and differ only in the list it reads. Chance and
 * GetItem run on single rows with no link to their owner, so they reach the tuning asset or the
 * item bank through the Global accessors and give 0 or null when that is absent.
 */
#include "Progression/InventoryParameters.h"

#include "Progression/InventoryGlobal.h"

#include "engine/core/Log.h"

#include <cstdint>

namespace Corvane::Inventory {

float InventoryParameters::InventoryItemRarityWeight::Chance() const {
    const InventoryParameters* parameters = Global::InventoryParameters();
    if (!parameters) return 0.f;
    // Summed in 64 bits so large weights cannot overflow. With weights 3 and 1 the first row gives
    // 3 / 4 * 100 = 75.
    int64_t sum = 0;
    for (const auto& row : parameters->RarityWeights()) sum += row.Weight;
    if (sum == 0) return 0.f;
    return static_cast<float>(Weight) / static_cast<float>(sum) * 100.f;
}

std::shared_ptr<InventoryItemConfig> InventoryParameters::InitialInventoryItemInfo::GetItem() const {
    const InventoryBank* bank = Global::InventoryBank();
    return bank ? bank->GetItem(Item) : nullptr;
}

std::string InventoryParameters::GetIconForItemType(ItemTypes slot) const {
    for (const auto& row : itemTypeIcons) {
        if (row.Type == slot) return row.Icon;
    }
    return {};
}

// Only the first row of the slot counts. With prices {0, 100, 200}, curLvl 1 reads index 2 and
// gives 200; curLvl 2 asks for index 3, logs the warning and gives 0. The return value alone does
// not tell a missing price from a price of 0.
int InventoryParameters::NextLevelPrice(ItemTypes slot, int curLvl, bool blueprints) const {
    for (const auto& row : itemUpgradePrices) {
        if (row.Type != slot) continue;
        const std::vector<int>& list = blueprints ? row.blueprintPrices : row.prices;
        // Widened before the addition, so the largest int level does not overflow.
        const int64_t i = static_cast<int64_t>(curLvl) + 1;
        if (i >= 0 && i < static_cast<int64_t>(list.size())) return list[static_cast<size_t>(i)];
        engine::Log::Warning("[InventoryParameters] Нет цены для уровня {} типа {}", i, ToString(slot));
        return 0;
    }
    engine::Log::Warning("[InventoryParameters] Нет цен для типа {}", ToString(slot));
    return 0;
}

int InventoryParameters::GetNextLevelPrice(ItemTypes slot, int curLvl) const {
    return NextLevelPrice(slot, curLvl, false);
}

int InventoryParameters::GetNextLevelBlueprintPrice(ItemTypes slot, int curLvl) const {
    return NextLevelPrice(slot, curLvl, true);
}

void InventoryParameters::BindFields(engine::FieldBinder& b) {
    engine::Asset::BindFields(b);
    engine::Bind(b, "killsForItem", killsForItem);
    engine::Bind(b, "killsForBlueprint", killsForBlueprint);
    engine::Bind(b, "itemTypeIcons", itemTypeIcons);
    engine::Bind(b, "itemUpgradePrices", itemUpgradePrices);
    engine::Bind(b, "rarityWeights", rarityWeights);
    engine::Bind(b, "initialItems", initialItems);
    engine::Bind(b, "initialBlueprints", initialBlueprints);
}

}  // namespace Corvane::Inventory
