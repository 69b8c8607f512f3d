#pragma once
// InventoryManager: the one entry point through which the game changes the inventory (receive,
// delete, equip, unequip, the paid slot upgrade, the rarity rise of fusing, blueprint income) and
// the lobby's questions about it. Created on first access; Initialize binds it to the saved record
// and the tuning asset at start-up. Every change saves and is announced by one of three events.
#include "Foundation/Singleton.h"
#include "Progression/InventoryData.h"
#include "Progression/InventoryTypes.h"

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Corvane::Inventory {

class InventoryParameters;

class InventoryManager : public Singleton<InventoryManager> {
public:
    engine::Event<> OnUpgrade;        // after a paid upgrade and after every rarity rise
    engine::Event<> OnRecieveDelete;  // after every received and every deleted item
    engine::Event<> OnEquip;          // after every equip and unequip request
    engine::Event<const InventoryItemPtr&> OnItemUpdated;
    engine::Event<> OnCurrencyChanged;

    void Initialize();

    // A new stock item of the definition; none (nothing raised) when the bank lacks the ID.
    InventoryItemPtr Receive(int definitionId, RarityType rarity);
    void Delete(const InventoryItemPtr& item);
    void AddBlueprints(InventoryItemBlueprint blueprint, int amount);
    void EquipItem(const InventoryItemPtr& item);
    void UnEquipItem(const InventoryItemPtr& item);
    // Pays the next level of the item's slot and raises every owned item of that slot.
    void UpgradeInventoryItem(const InventoryItemPtr& item);
    void UpgradeInventoryItemRarity(const InventoryItemPtr& item);

    std::vector<InventoryItemPtr>& GetInStockItems();
    std::vector<InventoryItemPtr>& GetEquippedItems();
    int GetTotalAttack() const;
    int GetTotalHealth() const;
    std::string GetIconForItemType(ItemTypes slot) const;

    bool IsItemCanBeUpgraded(const InventoryItemPtr& item) const;
    bool IsItemCanBeEquipped(const InventoryItemPtr& item) const;
    bool HasEquipableItems() const;
    bool HasUpgradeableItems() const;
    bool HasMergeableItems() const;
    // The fusing groups of the owned items (stock then equipped): items of one title and rarity,
    // items that cannot fuse (Legendary, a rarity out of range, no definition) left out, in
    // first-seen order. A group of three or more can fuse.
    std::vector<std::vector<InventoryItemPtr>> GetMergeGroups() const;

private:
    bool Ready(const char* operation) const;
    InventoryItemPtr EquippedInSlot(ItemTypes slot) const;
    std::vector<InventoryItemPtr> OwnedItems() const;

    InventoryParameters* parameters = nullptr;
    InventoryData* data = nullptr;
};

}  // namespace Corvane::Inventory
