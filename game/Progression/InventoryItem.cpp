/*
 * Resolves an owned item's stats, upgrade prices and fusing rules from its definition, which is
 * fetched from the bank by ID on each call. The definition can be absent, so each query has a
 * fallback: no value, no next step, not upgradeable, not fusible. Level selects the upgrade step
 * and Rarity selects the value within it.
 */
#include "Progression/InventoryItem.h"

#include "Progression/InventoryGlobal.h"
#include "Progression/SavesGlobal.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Log.h"


namespace Corvane::Inventory {

int InventoryItemUpgradeStep::GetValue(RarityType rarity) const {
    for (const auto& row : rarityValues) {
        if (row.rarity == rarity) return row.value;
    }
    engine::Log::Warning("There's no value for this rarity value");
    return 0;
}

void InventoryItem::Initialize(const InventoryItemConfig& definition, RarityType rarity) {
    ID = definition.ID();
    ItemType = definition.ItemType();
    Rarity = rarity;
    // The level belongs to the slot, so a new item starts at the level already paid for there;
    // InventoryManager::UpgradeInventoryItem later raises it on all owned items of the slot
    // together.
    Level = Global::SavesManager().InventorySlotLevelData().GetSlotItemLevel(ItemType);
    isEquipped = false;
}

std::shared_ptr<InventoryItemConfig> InventoryItem::GetConfig() const {
    const InventoryBank* bank = Global::InventoryBank();
    auto config = bank ? bank->GetItem(ID) : nullptr;
    if (!config) engine::Log::Once(engine::LogLevel::Warning, fmt::format("InventoryItem: no item definition with ID {}", ID));
    return config;
}

std::string InventoryItem::GetItemTitle() const {
    auto config = GetConfig();
    return config ? config->Title() : std::string();
}

UpgradingCharacteristicsType InventoryItem::GetUpgradingCharacteristics() const {
    auto config = GetConfig();
    return config ? config->UpgradeCharacteristics() : UpgradingCharacteristicsType{};
}

int InventoryItem::ValueAt(RarityType rarity) const {
    auto config = GetConfig();
    if (!config) return 0;
    const auto& steps = config->UpgradeSteps();
    if (steps.empty()) {
        engine::Log::Once(engine::LogLevel::Warning,
                          fmt::format("InventoryItem: item definition {} has no upgrade steps", ID));
        return 0;
    }
    return steps[StepIndex(Level, steps.size())].GetValue(rarity);
}

int InventoryItem::GetCurLevelValue() const { return ValueAt(Rarity); }

int InventoryItem::GetPreviousRarityValue() const {
    // Reads the same level's step one rarity lower. Below the lowest rarity that has a row,
    // GetValue warns and gives 0.
    return ValueAt(static_cast<RarityType>(static_cast<int64_t>(Rarity) - 1));
}

const InventoryItemUpgradeStep* InventoryItem::GetNextUpgradeStepParameters() const {
    auto config = GetConfig();
    if (!config || config->UpgradeSteps().empty()) return nullptr;
    const auto& steps = config->UpgradeSteps();
    // Level is widened before the addition so that the largest int cannot overflow. The returned
    // pointer refers into the definition and does not keep it alive.
    return &steps[StepIndex(static_cast<int64_t>(Level) + 1, steps.size())];
}

bool InventoryItem::CheckIsLastLevel() const {
    auto config = GetConfig();
    if (!config) return true;
    // With 5 steps the last level is 4. The size becomes signed before the subtraction, so no
    // steps gives -1 and level 0 counts as last, where an unsigned 0 - 1 would wrap to a huge
    // number.
    return static_cast<int64_t>(Level) >= static_cast<int64_t>(config->UpgradeSteps().size()) - 1;
}

// Applies the same conditions as InventoryManager::UpgradeInventoryItem: a further step, enough
// soft currency and enough blueprints of the definition's kind. Change both together, or the
// answer will differ from what the upgrade does.
bool InventoryItem::IsItemCanBeUpgraded() const {
    if (CheckIsLastLevel()) return false;
    auto config = GetConfig();
    const InventoryParameters* parameters = Global::InventoryParameters();
    if (!config || !parameters) return false;
    const int price = parameters->GetNextLevelPrice(ItemType, Level);
    const int blueprintPrice = parameters->GetNextLevelBlueprintPrice(ItemType, Level);
    auto& record = Global::SavesManager();
    if (record.CurrenciesData().GetAmount(ECurrencyType::Soft) < price) return false;
    return record.InventoryBlueprintsData().GetAmount(config->Blueprint()) >= blueprintPrice;
}

bool InventoryItem::CanFuse() const {
    return Rarity >= RarityType::Normal && Rarity < RarityType::Legendary && GetConfig() != nullptr;
}

void InventoryItem::UpgradeRarity() {
    // Legendary and anything stored above it stay as they are.
    if (Rarity < RarityType::Legendary) Rarity = static_cast<RarityType>(static_cast<int>(Rarity) + 1);
    PreviousLevelWasMerged = true;
}

}  // namespace Corvane::Inventory
