/*
 * Loads, compares, grants and merges reward lines. Bind stores definitions as bank ids and
 * resolves them on reading. Receive sends each line to the saved data or to the manager that owns
 * its kind. ConvertRewards relies on IsSame to decide which lines may be added together.
 */
#include "Progression/Reward.h"

#include "Progression/InventoryGlobal.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Log.h"

namespace Corvane::Rewards {

namespace {
// A definition held by its bank id: written as the id, read back through the bank.
template <class TBank, class TItem>
void BindDefinition(engine::FieldBinder& b, std::string_view key, std::shared_ptr<TItem>& definition) {
    if (!b.IsReading()) {
        // An empty definition writes no key at all, and on reading an absent key leaves the field
        // as it was.
        if (definition) {
            int id = definition->ID();
            b.Value(key, id);
        }
        return;
    }
    if (!b.Has(key)) return;
    int id = 0;
    b.Value(key, id);
    const TBank* bank = TBank::Instance();
    // An id the bank does not know, or a missing bank, clears the field and is reported under its
    // key.
    definition = bank ? bank->GetItem(id) : nullptr;
    if (!definition) b.Report(key, fmt::format("no {} item with id {}", TBank::TypeName, id));
}
}  // namespace

void Reward::Bind(engine::FieldBinder& b) {
    engine::Bind(b, "Type", Type);
    engine::Bind(b, "Currency", Currency);
    BindDefinition<Inventory::InventoryBank>(b, "InventoryItem", InventoryItem);
    engine::Bind(b, "Rarity", Rarity);
    engine::Bind(b, "InventoryBlueprint", InventoryBlueprint);
    BindDefinition<Turrets::TurretsBank>(b, "Turret", Turret);
    engine::Bind(b, "Amount", Amount);
}

bool Reward::IsSame(const Reward& other) const {
    if (Type != other.Type) return false;
    switch (Type) {
        case ERewardType::Currency: return Currency == other.Currency;
        // Definitions are compared by pointer, so two lines match only when they share the same
        // definition object.
        case ERewardType::InventoryItem: return InventoryItem == other.InventoryItem && Rarity == other.Rarity;
        case ERewardType::InventoryBlueprint: return InventoryBlueprint == other.InventoryBlueprint;
        case ERewardType::TurretBlueprint: return Turret == other.Turret;
        // Experience and the random kinds have nothing but an amount to differ in, so equal types
        // are enough.
        default: return true;
    }
}

void RewardExtensions::Receive(const Reward& reward) {
    switch (reward.Type) {
        case ERewardType::Currency:
            Global::SavesManager().CurrenciesData().Add(reward.Currency, reward.Amount);
            break;
        case ERewardType::Experience:
            Global::SavesManager().PlayerProfileData().AddExperience(reward.Amount);
            break;
        case ERewardType::InventoryItem:
            if (!reward.InventoryItem) {
                engine::Log::Warning("Reward: an item line without an item definition is not granted");
                break;
            }
            // Amount is not used here: one line grants one item.
            Global::InventoryManager()->Receive(reward.InventoryItem->ID(), reward.Rarity);
            break;
        case ERewardType::InventoryBlueprint:
            Global::InventoryManager()->AddBlueprints(reward.InventoryBlueprint, reward.Amount);
            break;
        case ERewardType::TurretBlueprint:
            if (!reward.Turret) {
                engine::Log::Warning("Reward: a turret-blueprint line without a turret definition is not granted");
                break;
            }
            Global::TurretsManager()->AddBlueprints(*reward.Turret, reward.Amount);
            break;
        // The random kinds end here and grant nothing, so they have to be resolved into a concrete
        // kind before this call.
        default:
            break;
    }
}

void RewardExtensions::Receive(const std::vector<RewardPtr>& rewards) {
    for (const auto& reward : rewards) {
        if (reward) Receive(*reward);
    }
}

// The result shares its objects with the input. Soft 10, an item, Soft 5 becomes Soft 15 and the
// item, and the input's first line now also reads 15. Converting the same input again would add
// the 5 once more and give 20, so clone the lines first if the originals must stay intact.
std::vector<RewardPtr> RewardExtensions::ConvertRewards(const std::vector<RewardPtr>& rewards) {
    std::vector<RewardPtr> merged;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        RewardPtr same;
        for (const auto& earlier : merged) {
            // IsSame already requires equal types, so checking HasAmount on the earlier line
            // covers both.
            if (earlier->HasAmount() && earlier->IsSame(*reward)) {
                same = earlier;
                break;
            }
        }
        if (same) {
            same->Amount = SaturatingAdd(same->Amount, reward->Amount);
        } else {
            merged.push_back(reward);
        }
    }
    return merged;
}

}  // namespace Corvane::Rewards
