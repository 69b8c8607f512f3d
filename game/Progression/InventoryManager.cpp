/*
 * Fronts the saved inventory for the rest of the game: it forwards changes to the record, raises
 * events so that listeners can refresh, and answers what can be equipped, upgraded or merged.
 * Initialize must run first, because it points the manager at the saved data and the tuning asset.
 * Before that, changes to items are refused with an error and most queries give empty results,
 * while the two list getters read the record directly.
 */
#include "Progression/InventoryManager.h"

#include "Foundation/EventBus.h"
#include "Progression/InventoryGlobal.h"
#include "Progression/SavesGlobal.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Log.h"

#include <utility>

namespace Corvane::Inventory {

void InventoryManager::Initialize() {
    parameters = Global::InventoryParameters();
    // Points into the saved record rather than copying it, so changes made through it are the ones
    // saved. It must be set before the totals below are logged, as they read 0 without it.
    data = &Global::SavesManager().InventoryData();
    if (!parameters) engine::Log::Error("InventoryManager: no InventoryParameters; upgrades are unavailable");
    engine::Log::Info("GetTotalAttack: {} \n GetTotalHealth: {}", GetTotalAttack(), GetTotalHealth());
}

bool InventoryManager::Ready(const char* operation) const {
    if (data) return true;
    engine::Log::Error("InventoryManager::{}: called before Initialize", operation);
    return false;
}

InventoryItemPtr InventoryManager::Receive(int definitionId, RarityType rarity) {
    if (!Ready("Receive")) return nullptr;
    auto item = data->RecieveItem(definitionId, rarity);
    // Listeners hear of a receipt only when an item was really added.
    if (item) OnRecieveDelete.Raise();
    return item;
}

void InventoryManager::Delete(const InventoryItemPtr& item) {
    if (!Ready("Delete")) return;
    data->DeleteItem(item);
    OnRecieveDelete.Raise();
}

// Goes straight to the record, so it works before Initialize and raises no event.
void InventoryManager::AddBlueprints(InventoryItemBlueprint blueprint, int amount) {
    Global::SavesManager().InventoryBlueprintsData().Add(blueprint, amount);
}

void InventoryManager::EquipItem(const InventoryItemPtr& item) {
    if (!Ready("EquipItem")) return;
    data->EquipItem(item);
    // Raised even when the item was not in stock and nothing moved, so listeners should reread the
    // lists.
    OnEquip.Raise();
}

void InventoryManager::UnEquipItem(const InventoryItemPtr& item) {
    if (!Ready("UnEquipItem")) return;
    data->UnEquipItem(item);
    OnEquip.Raise();
}

// Upgrades the slot rather than the single item: the price is paid once and every owned item of
// that slot moves to the new level. All checks come before the first spend, so a refusal leaves
// both balances untouched.
void InventoryManager::UpgradeInventoryItem(const InventoryItemPtr& item) {
    if (!Ready("UpgradeInventoryItem") || !item || !parameters) return;
    auto definition = item->GetConfig();
    if (!definition || item->CheckIsLastLevel()) return;
    const int price = parameters->GetNextLevelPrice(item->ItemType, item->Level);
    const int blueprintPrice = parameters->GetNextLevelBlueprintPrice(item->ItemType, item->Level);
    auto& record = Global::SavesManager();
    auto& wallet = record.CurrenciesData();
    auto& blueprints = record.InventoryBlueprintsData();
    if (wallet.GetAmount(ECurrencyType::Soft) < price) return;
    if (blueprints.GetAmount(definition->Blueprint()) < blueprintPrice) return;
    // Spend refuses negative amounts, so a negative price is charged as 0.
    wallet.Spend(ECurrencyType::Soft, std::max(price, 0));
    blueprints.Spend(definition->Blueprint(), std::max(blueprintPrice, 0));
    const int level = record.InventorySlotLevelData().UpgradeItemLevel(item->ItemType);
    for (auto* list : {&data->GetInStockItems(), &data->GetEquippedItems()}) {
        for (const auto& owned : *list) {
            if (owned->ItemType == item->ItemType) owned->Level = level;
        }
    }
    // The spends above saved before the items got their new level, so the record is saved again
    // here.
    record.Save();
    OnUpgrade.Raise();
    // Stored levels index the steps from 0 and the event counts from 1: stored level 4 is
    // announced as 5.
    EventBus::ItemUpgraded().Raise(definition->Name(), SaturatingAdd(level, 1));
}

void InventoryManager::UpgradeInventoryItemRarity(const InventoryItemPtr& item) {
    if (!Ready("UpgradeInventoryItemRarity")) return;
    data->UpgradeItemRarity(item);
    OnUpgrade.Raise();
}

std::vector<InventoryItemPtr>& InventoryManager::GetInStockItems() {
    return (data ? *data : Global::SavesManager().InventoryData()).GetInStockItems();
}

std::vector<InventoryItemPtr>& InventoryManager::GetEquippedItems() {
    return (data ? *data : Global::SavesManager().InventoryData()).GetEquippedItems();
}

int InventoryManager::GetTotalAttack() const { return data ? data->GetTotalAttack() : 0; }
int InventoryManager::GetTotalHealth() const { return data ? data->GetTotalHealth() : 0; }

std::string InventoryManager::GetIconForItemType(ItemTypes slot) const {
    return parameters ? parameters->GetIconForItemType(slot) : std::string();
}

bool InventoryManager::IsItemCanBeUpgraded(const InventoryItemPtr& item) const {
    if (!item) return false;
    engine::Log::Info("{} - {}", item->GetItemTitle(), item->IsItemCanBeUpgraded() ? "True" : "False");
    return item->IsItemCanBeUpgraded();
}

InventoryItemPtr InventoryManager::EquippedInSlot(ItemTypes slot) const {
    if (!data) return nullptr;
    for (const auto& equipped : data->GetEquippedItems()) {
        if (equipped->ItemType == slot) return equipped;
    }
    return nullptr;
}

// Advises whether equipping would be an improvement: an empty slot or a strictly higher rarity.
// Level is not compared because items of a slot share it. EquipItem does not apply this test.
bool InventoryManager::IsItemCanBeEquipped(const InventoryItemPtr& item) const {
    if (!item) return false;
    auto equipped = EquippedInSlot(item->ItemType);
    return !equipped || equipped->Rarity < item->Rarity;
}

bool InventoryManager::HasEquipableItems() const {
    if (!data) return false;
    for (const auto& item : data->GetInStockItems()) {
        if (IsItemCanBeEquipped(item)) return true;
    }
    return false;
}

// Returns a new list of the same shared objects, stock first and then equipped, which also sets
// the order of the merge groups.
std::vector<InventoryItemPtr> InventoryManager::OwnedItems() const {
    std::vector<InventoryItemPtr> owned;
    if (!data) return owned;
    owned = data->GetInStockItems();
    owned.insert(owned.end(), data->GetEquippedItems().begin(), data->GetEquippedItems().end());
    return owned;
}

bool InventoryManager::HasUpgradeableItems() const {
    for (const auto& item : OwnedItems()) {
        if (IsItemCanBeUpgraded(item)) return true;
    }
    return false;
}

// Groups fusible items by title and rarity in order of first appearance, whatever the group's
// size. Three items titled Sword at one rarity and a fourth at the next give groups of 3 and 1.
// Definitions with different IDs but equal titles share a group.
std::vector<std::vector<InventoryItemPtr>> InventoryManager::GetMergeGroups() const {
    std::vector<std::pair<std::pair<std::string, RarityType>, std::vector<InventoryItemPtr>>> groups;
    for (const auto& item : OwnedItems()) {
        // Also keeps out items without a definition, which would otherwise all fall together under
        // an empty title.
        if (!item->CanFuse()) continue;
        const auto key = std::make_pair(item->GetItemTitle(), item->Rarity);
        auto it = std::find_if(groups.begin(), groups.end(), [&key](const auto& g) { return g.first == key; });
        if (it == groups.end()) {
            groups.push_back({key, {item}});
        } else {
            it->second.push_back(item);
        }
    }
    std::vector<std::vector<InventoryItemPtr>> result;
    result.reserve(groups.size());
    for (auto& group : groups) result.push_back(std::move(group.second));
    return result;
}

bool InventoryManager::HasMergeableItems() const {
    for (const auto& group : GetMergeGroups()) {
        // A merge needs at least three alike, so a pair does not count.
        if (group.size() > 2) return true;
    }
    return false;
}

}  // namespace Corvane::Inventory
