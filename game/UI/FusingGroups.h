#pragma once
// Fusing groups as the merge screen shows and fuses them: owned items of one definition title and
// one rarity, items that cannot fuse (Legendary, a stored rarity out of range, no definition) left
// out; a group of three or more can fuse. Items are compared by identity.
#include "Progression/InventoryItem.h"

#include <vector>

namespace Corvane::UI {

using ItemList = std::vector<Inventory::InventoryItemPtr>;

// Same title text and same rarity.
bool InSameFusingGroup(const Inventory::InventoryItem& a, const Inventory::InventoryItem& b);
// The groups of items (items that cannot fuse belong to none) in the order of their first member,
// members in items order.
std::vector<ItemList> FusingGroupsOf(const ItemList& items);
// A new list: the members of every group of three or more, group after group, then the others,
// all in items order. The argument is not changed.
ItemList GetSortedMergeableItems(const ItemList& items);
// A new list of the stock items followed by the equipped items, those that cannot fuse left out.
ItemList OwnedItemsBelowLegendary();
// Some group of items has three or more members.
bool HasFusableGroup(const ItemList& items);

}  // namespace Corvane::UI
