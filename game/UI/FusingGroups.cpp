/*
 * Sorts items into groups that can be fused and answers questions about them. FusingGroupsOf does
 * the grouping; GetSortedMergeableItems and HasFusableGroup both build on it and apply the same
 * threshold of three, so the items listed first are those that make a group fusable.
 */
#include "UI/FusingGroups.h"

#include "Progression/InventoryGlobal.h"

#include <algorithm>

namespace Corvane::UI {

using Inventory::InventoryItemPtr;

bool InSameFusingGroup(const Inventory::InventoryItem& a, const Inventory::InventoryItem& b) {
    return a.Rarity == b.Rarity && a.GetItemTitle() == b.GetItemTitle();
}

std::vector<ItemList> FusingGroupsOf(const ItemList& items) {
    std::vector<ItemList> groups;
    for (const InventoryItemPtr& item : items) {
        if (!item || !item->CanFuse()) continue;
        // front() is valid because a group is created with its first item; comparing with that one
        // is enough, as all members share its title and rarity.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const ItemList& g) { return InSameFusingGroup(*g.front(), *item); });
        if (group == groups.end()) {
            groups.push_back({item});
        } else {
            group->push_back(item);
        }
    }
    return groups;
}

ItemList GetSortedMergeableItems(const ItemList& items) {
    ItemList sorted;
    for (const ItemList& group : FusingGroupsOf(items))
        if (group.size() > 2) sorted.insert(sorted.end(), group.begin(), group.end());
    // Marks where the fusable part ends. Both parts are searched before appending, so the tail
    // repeats nothing: A1, B1, A2, A3 becomes A1, A2, A3, B1.
    const size_t fusable = sorted.size();
    for (const InventoryItemPtr& item : items)
        if (std::find(sorted.begin(), sorted.begin() + fusable, item) == sorted.begin() + fusable &&
            std::find(sorted.begin() + fusable, sorted.end(), item) == sorted.end())
            sorted.push_back(item);
    return sorted;
}

ItemList OwnedItemsBelowLegendary() {
    auto& manager = *Global::InventoryManager();
    ItemList pool = manager.GetInStockItems();
    const auto& equipped = manager.GetEquippedItems();
    pool.insert(pool.end(), equipped.begin(), equipped.end());
    std::erase_if(pool, [](const InventoryItemPtr& item) { return !item || !item->CanFuse(); });
    return pool;
}

bool HasFusableGroup(const ItemList& items) {
    for (const ItemList& group : FusingGroupsOf(items))
        if (group.size() > 2) return true;
    return false;
}

}  // namespace Corvane::UI
