#pragma once
// InventoryData: the saved inventory: items in stock, items equipped (at most one per slot) and
// the count of items ever received. An item object is in at most one list; isEquipped is set
// exactly for the equipped ones. Every operation saves the whole record.
#include "Progression/InventoryItem.h"

#include "engine/assets/FieldBinder.h"

#include <vector>

namespace Corvane::Inventory {

class InventoryData {
public:
    // A new stock item of the definition at its slot's level; skipped with a warning when the bank
    // has no definition with that ID. Returns the item, or none.
    InventoryItemPtr RecieveItem(int definitionId, RarityType rarity);
    void DeleteItem(const InventoryItemPtr& item);
    void EquipItem(const InventoryItemPtr& item);
    // Changes nothing (and does not save) for an item that is not equipped.
    void UnEquipItem(const InventoryItemPtr& item);
    void UpgradeItemRarity(const InventoryItemPtr& item);
    void SetNeededLevel(const InventoryItemPtr& item, int level) { item->Level = level; }

    int GetTotalAttack() const;
    int GetTotalHealth() const;

    std::vector<InventoryItemPtr>& GetInStockItems() { return inStockItems; }
    std::vector<InventoryItemPtr>& GetEquippedItems() { return equippedItems; }
    int ReceivedItems() const { return receivedItems; }

    void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "inStockItems", inStockItems);
        engine::Bind(b, "equippedItems", equippedItems);
        engine::Bind(b, "receivedItems", receivedItems);
    }

private:
    int Total(UpgradingCharacteristicsType stat) const;

    std::vector<InventoryItemPtr> inStockItems;
    std::vector<InventoryItemPtr> equippedItems;
    int receivedItems = 0;
};

}  // namespace Corvane::Inventory
