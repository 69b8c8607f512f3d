/*
 * Moves shared item objects between the stock and equipped lists and sums the stats of the
 * equipped ones. Each move takes an item out of one list before putting it in the other and sets
 * its flag to match, which keeps an item in one list at a time. Searches compare pointers, so two
 * items with the same ID and rarity stay distinct.
 */
#include "Progression/InventoryData.h"

#include "Progression/InventoryGlobal.h"
#include "Progression/SavedRecord.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Corvane::Inventory {

namespace {
bool RemoveFrom(std::vector<InventoryItemPtr>& list, const InventoryItemPtr& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool Holds(const std::vector<InventoryItemPtr>& list, const InventoryItemPtr& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

// The definition is looked up before anything changes, so an unknown ID leaves the stock, the
// counter and the save alone. The counter is a lifetime total: DeleteItem does not lower it.
InventoryItemPtr InventoryData::RecieveItem(int definitionId, RarityType rarity) {
    const InventoryBank* bank = Global::InventoryBank();
    auto definition = bank ? bank->GetItem(definitionId) : nullptr;
    if (!definition) {
        engine::Log::Warning("InventoryData: no item definition with ID {}; the item is not received", definitionId);
        return nullptr;
    }
    auto item = std::make_shared<InventoryItem>();
    item->Initialize(*definition, rarity);
    inStockItems.push_back(item);
    receivedItems = SaturatingAdd(receivedItems, 1);
    Saves::SaveRecord();
    engine::Log::Info("{}", definition->Title());
    return item;
}

void InventoryData::DeleteItem(const InventoryItemPtr& item) {
    if (!RemoveFrom(inStockItems, item)) RemoveFrom(equippedItems, item);
    Saves::SaveRecord();
}

void InventoryData::EquipItem(const InventoryItemPtr& item) {
    if (item && Holds(inStockItems, item)) {
        // A copy of the pointer, not a reference into equippedItems: UnEquipItem erases that
        // element and goes on using its argument.
        InventoryItemPtr current;
        for (const auto& equipped : equippedItems) {
            if (equipped->ItemType == item->ItemType) {
                current = equipped;
                break;
            }
        }
        engine::Log::Info("EquipItem({})", ToString(item->ItemType));
        // Emptying the slot first keeps it to one item, and the save made inside UnEquipItem then
        // records both items in stock.
        if (current) UnEquipItem(current);
        RemoveFrom(inStockItems, item);
        equippedItems.push_back(item);
        item->isEquipped = true;
    }
    Saves::SaveRecord();
}

void InventoryData::UnEquipItem(const InventoryItemPtr& item) {
    if (!RemoveFrom(equippedItems, item)) return;
    inStockItems.push_back(item);
    item->isEquipped = false;
    Saves::SaveRecord();
}

void InventoryData::UpgradeItemRarity(const InventoryItemPtr& item) {
    if (item) item->UpgradeRarity();
    Saves::SaveRecord();
}

int InventoryData::Total(UpgradingCharacteristicsType stat) const {
    int total = 0;
    for (const auto& item : equippedItems) {
        auto config = item->GetConfig();
        // An item adds to one stat only, so 30 and 12 from two attack items give 42 and a health
        // item is passed over.
        if (config && config->UpgradeCharacteristics() == stat) total = SaturatingAdd(total, item->GetCurLevelValue());
    }
    return total;
}

int InventoryData::GetTotalAttack() const { return Total(UpgradingCharacteristicsType::Attack); }
int InventoryData::GetTotalHealth() const { return Total(UpgradingCharacteristicsType::Health); }

}  // namespace Corvane::Inventory
