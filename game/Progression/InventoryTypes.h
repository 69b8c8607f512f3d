#pragma once
// The inventory's enumerations: equipment slots, item blueprint kinds (one per slot, same number),
// the stat an item adds and item rarities. InventoryItemConfig and InventoryItem name them as
// nested types; they live here so saved records need not pull in the definition asset.
#include <string_view>

namespace Corvane::Inventory {

enum class ItemTypes : int { Helmet = 0, Armor = 1, Boots = 2, Shield = 3, Gun = 4, EnergyCore = 5 };

enum class InventoryItemBlueprint : int {
    Helmet_Blueprint = 0,
    Armor_Blueprint = 1,
    Boots_Blueprint = 2,
    Shield_Blueprint = 3,
    Gun_Blueprint = 4,
    EnergyCore_Blueprint = 5,
};

enum class UpgradingCharacteristicsType : int { Attack = 0, Health = 1 };

enum class RarityType : int { Normal = 0, Good = 1, Rare = 2, Epic = 3, Legendary = 4 };

inline constexpr int ItemTypeCount = 6;
inline constexpr int RarityCount = 5;

// Names as the log lines show them; a value outside the enumeration gives its number.
std::string ToString(ItemTypes slot);
std::string ToString(RarityType rarity);

struct InventoryItemBlueprintExtension {
    static ItemTypes ToItemType(InventoryItemBlueprint blueprint) { return static_cast<ItemTypes>(blueprint); }
};

}  // namespace Corvane::Inventory
