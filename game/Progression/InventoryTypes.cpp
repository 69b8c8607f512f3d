/*
 * Turns currencies, slots and rarities into text, giving a fallback instead of failing on a value
 * outside the enumeration.
 */
#include "Progression/InventoryTypes.h"

#include "Progression/ECurrencyType.h"

#include <array>
#include <string>

namespace Corvane {

std::string_view Economy::ToString(ECurrencyType currency) {
    switch (currency) {
        case ECurrencyType::Soft: return "Soft";
        case ECurrencyType::Hard: return "Hard";
    }
    return "Unknown";
}

namespace Inventory {

namespace {
// The array length is the upper bound: with six names, 5 gives the last name and 6 gives "6".
template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int value) {
    if (value >= 0 && value < static_cast<int>(N)) return names[static_cast<size_t>(value)];
    return std::to_string(value);
}
}  // namespace

std::string ToString(ItemTypes slot) {
    // Indexed by the enumerator's number, so the order must follow ItemTypes.
    static constexpr std::array<const char*, 6> names{"Helmet", "Armor", "Boots", "Shield", "Gun", "EnergyCore"};
    return NameOf(names, static_cast<int>(slot));
}

std::string ToString(RarityType rarity) {
    static constexpr std::array<const char*, 5> names{"Normal", "Good", "Rare", "Epic", "Legendary"};
    return NameOf(names, static_cast<int>(rarity));
}

}  // namespace Inventory
}  // namespace Corvane
