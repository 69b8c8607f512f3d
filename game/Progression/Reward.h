#pragma once
// Reward: one reward line (a currency amount, profile experience, one item, item blueprints,
// turret blueprints, or a random kind the stage end resolves first). Stored in designer assets,
// never in the saved record; definitions are written by their bank id ("InventoryItem": 3).
// RewardExtensions grants lines and merges equal ones.
#include "Progression/ECurrencyType.h"
#include "Progression/InventoryTypes.h"

#include "engine/assets/FieldBinder.h"

#include <memory>
#include <vector>

namespace Corvane::Inventory {
class InventoryItemConfig;
}
namespace Corvane::Turrets {
class TurretConfig;
}

namespace Corvane::Rewards {

enum class ERewardType : int {
    Currency = 0,
    Experience = 1,
    InventoryItem = 2,
    InventoryBlueprint = 3,
    TurretBlueprint = 4,
    RandomInventoryItem = 5,
    RandomInventoryBlueprint = 6,
    RandomTurretBlueprint = 7,
};

struct Reward {
    ERewardType Type{};
    ECurrencyType Currency{};
    std::shared_ptr<Inventory::InventoryItemConfig> InventoryItem;
    Inventory::RarityType Rarity{};
    Inventory::InventoryItemBlueprint InventoryBlueprint{};
    std::shared_ptr<Turrets::TurretConfig> Turret;
    int Amount = 0;

    // Every type but a single item carries an amount, and only such lines merge.
    bool HasAmount() const { return Type != ERewardType::InventoryItem; }
    bool IsSame(const Reward& other) const;
    std::shared_ptr<Reward> Clone() const { return std::make_shared<Reward>(*this); }

    void Bind(engine::FieldBinder& b);
};

using RewardPtr = std::shared_ptr<Reward>;

struct RewardExtensions {
    // Grants the line; every granted line saves the record once. A line whose definition is
    // missing is skipped with a warning.
    static void Receive(const Reward& reward);
    static void Receive(const std::vector<RewardPtr>& rewards);
    // Merges lines with an amount into the first equal line (that line object is changed); item
    // lines stay one per item. Returns the merged list in first-seen order.
    static std::vector<RewardPtr> ConvertRewards(const std::vector<RewardPtr>& rewards);
};

}  // namespace Corvane::Rewards
