/*
 * Works out what a new player is sure to own after each of the first three runs, and returns a
 * line of text for each place where the content would not carry that player through. It first
 * makes sure the shared assets exist, because the later checks use them without testing for null.
 * Stages, difficulty rows and build cards are checked on their own. The tutorial checks share one
 * ledger of grants, which each run adds to and the item upgrade spends from, so they must go in
 * run order. Draws beyond the scripted lists are random and never count as owned.
 */
#include "FirstHourCheck.h"

#include "Battle/Cards/CardsGlobal.h"
#include "Battle/Enemies/EnemySpawnInfo.h"
#include "Battle/Levels/DefinedRewards.h"
#include "Battle/Levels/LevelConfig.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Battle/Levels/LevelsParameters.h"
#include "Progression/InventoryGlobal.h"
#include "Progression/Reward.h"
#include "Progression/TurretsGlobal.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace corvane_tools {
namespace {

using Corvane::Inventory::InventoryItemConfig;
using Corvane::Inventory::RarityType;
using Corvane::Rewards::ERewardType;

// These paths only label the messages; the assets themselves come from Corvane::Global.
constexpr const char* kLevels = "Parameters/LevelsParameters";
constexpr const char* kInventory = "Parameters/InventoryParameters";
constexpr const char* kTurrets = "Parameters/TurretsParameters";
// One run for each tutorial checked in CheckTutorialRuns; a higher number would add grants but no
// further check.
constexpr int kTutorialRuns = 3;

// DrawItem puts only items with a config into the stock, so the upgrade and fuse checks use it
// without a null test.
struct OwnedItem {
    std::shared_ptr<InventoryItemConfig> config;
    RarityType rarity{};
};

// What the scripted rewards of the first runs are sure to give, run after run.
struct Grants {
    int soft = 0, hard = 0;
    // An upgraded item moves from `stock` to `equipped`; it is still owned, and CheckFuse counts
    // both lists.
    std::vector<OwnedItem> stock, equipped;
    std::map<int, int> itemBlueprints;                                   // by blueprint kind
    std::map<int, int> turretBlueprints;                                 // by turret id
    size_t items = 0, itemBlueprintDraws = 0, turretBlueprintDraws = 0;  // scripted drops handed out
    int randomItems = 0;  // draws past the scripted drops: random, not counted on
};

std::string Name(RarityType rarity) { return Corvane::Inventory::ToString(rarity); }

std::string Describe(const OwnedItem& item) {
    return fmt::format("{} {}", Name(item.rarity), item.config ? item.config->Title() : std::string("(no definition)"));
}

class Checker {
public:
    std::vector<std::string> Run() {
        // The list is moved out at either exit, so a Checker serves for one Run only.
        if (!AssetsPresent()) return std::move(problems);
        CheckStages();
        CheckDifficulty();
        CheckBuildCards();
        CheckTutorialRuns();
        return std::move(problems);
    }

private:
    // The format string is checked against the arguments at compile time, so a placeholder that
    // does not fit its argument fails the build.
    template <class... A>
    void Problem(fmt::format_string<A...> format, A&&... args) {
        problems.push_back(fmt::format(format, std::forward<A>(args)...));
    }

    bool AssetsPresent() {
        // Pointers to unrelated asset types share one table as const void*, since they are only
        // tested for null here.
        const std::pair<const void*, const char*> assets[] = {
            {Corvane::Global::LevelsParameters(), kLevels},
            {Corvane::Global::InventoryParameters(), kInventory},
            {Corvane::Global::TurretsParameters(), kTurrets},
            {Corvane::Global::CardsParameters(), "Parameters/CardsParameters"},
            {Corvane::Global::TurretsBank(), "DataBanks/TurretsBank"},
        };
        for (const auto& [asset, file] : assets) {
            if (!asset) Problem("{}: missing, so the first hour cannot be checked", file);
        }
        // An empty list means that all assets are present only because this check runs first,
        // before another could add a problem.
        return problems.empty();
    }

    // --- the stage list ----------------------------------------------------------------------

    void CheckStages() {
        const auto& levels = Corvane::Global::LevelsParameters()->Levels();
        if (levels.empty()) Problem("{}: levels: the stage list is empty", kLevels);
        // Messages give the index from 0, as in the list, and the stage from 1: levels[4] is stage
        // 5. A null entry is reported and skipped, and the stages after it are still checked.
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto& level = levels[i];
            if (!level) {
                Problem("{}: levels[{}]: stage {} has no stage config", kLevels, i, i + 1);
                continue;
            }
            CheckStage(*level, i + 1);
        }
    }

    // The tests do not depend on each other, so one stage can add several problems in a single
    // pass.
    void CheckStage(const Corvane::Levels::LevelConfig& level, size_t stage) {
        const std::string& file = level.Path();
        if (level.Title().empty()) Problem("{}: title: stage {} has no title for the battle page", file, stage);
        if (level.Scene().ScenePath().empty()) Problem("{}: scene: stage {} names no scene", file, stage);
        if (!level.PlanetTemplate()) Problem("{}: planetTemplate: stage {} shows no planet in the lobby", file, stage);
        const auto& actions = level.Actions();
        const bool spawns = std::any_of(actions.begin(), actions.end(), [](const auto& a) {
            // A spawn action counts only with an enemy set and an amount above 0; a stage whose
            // spawns all lack one of these is reported as having none.
            return a.Type == Corvane::Enemies::ActionType::Spawn && a.Enemy && a.Amount > 0;
        });
        if (!spawns) Problem("{}: actions: stage {} spawns no enemy, so it is won at once", file, stage);
    }

    void CheckDifficulty() {
        const auto& rows = Corvane::Global::LevelsParameters()->Difficulty();
        if (rows.empty()) Problem("{}: difficulty: no row; every stage needs one", kLevels);
        // Starts at 1 because each row is compared with the one before it. Equal rows pass, and a
        // fall in either multiplier is enough to report. Health of 1.0, 1.5, 1.2 gives
        // difficulty[2]: stage 3 is easier than stage 2.
        for (size_t i = 1; i < rows.size(); ++i) {
            if (rows[i].healthMultiplier < rows[i - 1].healthMultiplier ||
                rows[i].damageMultiplier < rows[i - 1].damageMultiplier) {
                Problem("{}: difficulty[{}]: stage {} is easier than stage {} (the rows must not fall)", kLevels, i,
                        i + 1, i);
            }
        }
    }

    // A turret kind that unlocks at the next stage is put into the first card offer by its build
    // card; without one that offer has a hole.
    void CheckBuildCards() {
        const auto& pool = Corvane::Global::CardsParameters()->Cards();
        for (const auto& turret : Corvane::Global::TurretsBank()->Items()) {
            if (!turret) continue;
            const bool built = std::any_of(pool.begin(), pool.end(), [&](const auto& card) {
                // A card that names the turret but has an Unlocker does not count as its build
                // card.
                return card && card->TurretID() == turret->ID() && !card->Unlocker();
            });
            if (!built) {
                Problem(
                    "Parameters/CardsParameters: cards: the turret {} (DataBanks/TurretsBank id {}) has no build card",
                    turret->Title(), turret->ID());
            }
        }
    }

    // --- the tutorials after the first runs --------------------------------------------------

    void CheckTutorialRuns() {
        for (int run = 0; run < kTutorialRuns; ++run) {
            // Grants add up over the runs, so a run without a list ends the walk: later checks
            // would judge totals that lack its share.
            if (!Grant(run)) return;
            if (run == 0) CheckItemUpgrade();
            if (run == 1) CheckTurretUpgrade();
            if (run == 2) CheckFuse();
        }
    }

    // Adds what run `run` (counted from 0) is sure to give; false when it has no scripted list.
    bool Grant(int run) {
        const auto& lists = Corvane::Global::LevelsParameters()->DefinedRewards();
        if (size_t(run) >= lists.size() || !lists[run]) {
            Problem(
                "{}: definedRewards[{}]: run {} has no scripted rewards, so the tutorial after it may find its "
                "button locked",
                kLevels, run, run + 1);
            return false;
        }
        for (const auto& reward : lists[run]->Rewards) {
            if (reward) Grant(*reward);
        }
        return true;
    }

    // Amount is a number of draws for the random kinds and a sum for currency: 3 random items call
    // DrawItem three times, while 300 soft currency passes the loop without a draw and is added
    // once below. Other reward types leave the ledger as it is.
    void Grant(const Corvane::Rewards::Reward& reward) {
        for (int i = 0; i < reward.Amount; ++i) {
            if (reward.Type == ERewardType::RandomInventoryItem) DrawItem();
            if (reward.Type == ERewardType::RandomInventoryBlueprint) DrawItemBlueprint();
            if (reward.Type == ERewardType::RandomTurretBlueprint) DrawTurretBlueprint();
        }
        if (reward.Type != ERewardType::Currency) return;
        if (reward.Currency == Corvane::Economy::ECurrencyType::Soft) grants.soft += reward.Amount;
        if (reward.Currency == Corvane::Economy::ECurrencyType::Hard) grants.hard += reward.Amount;
    }

    void DrawItem() {
        const auto& initial = Corvane::Global::InventoryParameters()->InitialItems();
        // The position carries over from run to run. With 4 initial items, a run that draws 3
        // takes entries 0 to 2; a next run that draws 2 takes entry 3 and counts one random item.
        if (grants.items >= initial.size()) {
            ++grants.randomItems;
            return;
        }
        const auto& entry = initial[grants.items];
        OwnedItem item{entry.GetItem(), entry.Rarity};
        if (!item.config)
            Problem("{}: initialItems[{}]: no item of id {} in DataBanks/InventoryBank", kInventory, grants.items,
                    entry.Item);
        // The position moves on even when the id has no item, so the following draws still get
        // their own entries and the bad one is reported once.
        ++grants.items;
        if (item.config) grants.stock.push_back(item);
    }

    void DrawItemBlueprint() {
        const auto& initial = Corvane::Global::InventoryParameters()->InitialBlueprints();
        // A draw past the end of the list adds no blueprint, as its kind cannot be foretold.
        if (grants.itemBlueprintDraws < initial.size())
            ++grants.itemBlueprints[int(initial[grants.itemBlueprintDraws])];
        ++grants.itemBlueprintDraws;
    }

    void DrawTurretBlueprint() {
        const auto& initial = Corvane::Global::TurretsParameters()->InitialBlueprintIds();
        // Works like the item blueprints, but the list holds turret ids, which CheckTurretPrice
        // looks up directly.
        if (grants.turretBlueprintDraws < initial.size())
            ++grants.turretBlueprints[initial[grants.turretBlueprintDraws]];
        ++grants.turretBlueprintDraws;
    }

    // The Inventory tutorial raises the first cell of the stock grid (highest rarity first, then
    // in the order received) and has its Upgrade pressed, then Equip.
    void CheckItemUpgrade() {
        constexpr const char* promise = "after run 1 the first stock item must be affordable to upgrade";
        if (grants.stock.empty()) {
            Problem("{}: definedRewards[0]: {}, and run 1 gives no item ({} initialItems)", kLevels, promise,
                    kInventory);
            return;
        }
        // A random item could be of higher rarity and sort into the first cell, so there would be
        // no telling which item the tutorial upgrades.
        if (grants.randomItems > 0) {
            Problem(
                "{}: initialItems: {}, and run 1 draws {} more items than the list holds: the first may be a random "
                "one",
                kInventory, promise, grants.randomItems);
            return;
        }
        // The sort must be stable to keep the order received among equal rarities: items A, B, C
        // of rarity 0, 2, 2 become B, C, A, and B is the one to upgrade.
        std::stable_sort(grants.stock.begin(), grants.stock.end(),
                         [](const OwnedItem& a, const OwnedItem& b) { return int(a.rarity) > int(b.rarity); });
        const OwnedItem item = grants.stock.front();
        const auto price = SlotPrice(*item.config, promise);
        // SlotPrice has already reported why there is no price.
        if (!price) return;
        const int blueprint = int(item.config->Blueprint());
        // Looking up a blueprint kind that was never drawn creates it with 0, so it reads as none
        // owned.
        if (grants.soft < price->first || grants.itemBlueprints[blueprint] < price->second) {
            Problem(
                "{}: definedRewards[0]: {}: {} costs {} soft currency and {} {} blueprints; run 1 gives {} and {} "
                "(blueprints from {} initialBlueprints)",
                kLevels, promise, Describe(item), price->first, price->second,
                Corvane::Inventory::ToString(item.config->ItemType()), grants.soft, grants.itemBlueprints[blueprint],
                kInventory);
            return;
        }
        // The purchase is entered in the ledger as the tutorial makes it. The item goes to
        // `equipped` before it leaves the stock; if it were merely erased, CheckFuse could miss
        // one of three equal items.
        grants.soft -= price->first;
        grants.itemBlueprints[blueprint] -= price->second;
        grants.equipped.push_back(item);
        grants.stock.erase(grants.stock.begin());
    }

    // The soft currency and blueprint price of a slot's level 1.
    std::optional<std::pair<int, int>> SlotPrice(const InventoryItemConfig& item, const char* promise) {
        // Entry 0 is the level an item starts at and entry 1 the first upgrade, so two steps are
        // needed here, and two prices of each kind below.
        if (item.UpgradeSteps().size() < 2) {
            Problem("DataBanks/InventoryBank: {}: upgradeSteps: {}, and the item has no level to upgrade to",
                    item.Title(), promise);
            return std::nullopt;
        }
        for (const auto& row : Corvane::Global::InventoryParameters()->ItemUpgradePrices()) {
            if (row.Type != item.ItemType()) continue;
            // The first row of the slot's type decides. If it is too short, the loop ends and the
            // message below covers it together with a missing row.
            if (row.prices.size() < 2 || row.blueprintPrices.size() < 2) break;
            return std::make_pair(row.prices[1], row.blueprintPrices[1]);
        }
        Problem("{}: itemUpgradePrices: {}, and the {} slot has no price of level 1", kInventory, promise,
                Corvane::Inventory::ToString(item.ItemType()));
        return std::nullopt;
    }

    // The UpgradeTurret tutorial raises the first turret cell (unlocked kinds first, in bank
    // order) and has its Upgrade pressed. Runs 1 and 2 may each have been won or lost.
    void CheckTurretUpgrade() {
        constexpr const char* promise = "after run 2 the first turret must be affordable to upgrade";
        const auto& bank = Corvane::Global::TurretsBank()->Items();
        std::set<int> checked;
        // `completed` is the number of runs won, 0 to 2, and a turret is unlocked when its level
        // is at most completed + 1. The first cell can differ between these cases, so each case is
        // tried.
        for (int completed = 0; completed <= 2; ++completed) {
            std::shared_ptr<Corvane::Turrets::TurretConfig> first;
            for (const auto& t : bank) {
                if (!t) continue;
                // The pick changes only from a locked turret to an unlocked one, so the first
                // unlocked turret in bank order wins, or the first of all if none is. With unlock
                // levels 3 and 1, no win picks the second turret and two wins pick the first.
                if (!first || (t->UnlockLvl() <= completed + 1 && first->UnlockLvl() > completed + 1)) first = t;
            }
            // The same turret often comes first in several cases; the set keeps it from being
            // reported more than once.
            if (first && checked.insert(first->ID()).second) CheckTurretPrice(*first, promise);
        }
    }

    void CheckTurretPrice(const Corvane::Turrets::TurretConfig& turret, const char* promise) {
        const auto& steps = turret.UpgradeSteps();
        if (steps.size() < 2) {
            Problem("DataBanks/TurretsBank: {}: upgradeSteps: {}, and the turret has no level to upgrade to",
                    turret.Title(), promise);
            return;
        }
        const int blueprints = grants.turretBlueprints[turret.ID()];
        // Nothing is deducted, because the turrets tried are alternatives: each is measured
        // against the full grants of runs 1 and 2.
        if (grants.hard >= steps[1].price && blueprints >= steps[1].blueprint) return;
        Problem(
            "{}: definedRewards[0..1]: {}: the {} costs {} hard currency and {} of its blueprints; runs 1 and 2 give "
            "{} and {} (blueprints from {} initialBlueprints)",
            kLevels, promise, turret.Title(), steps[1].price, steps[1].blueprint, grants.hard, blueprints, kTurrets);
    }

    // The FuseItems tutorial picks the first three cells of the merge list, which puts the
    // members of a group of three equal items (same title and rarity, below Legendary) first.
    void CheckFuse() {
        std::map<std::pair<std::string, int>, int> groups;
        std::vector<std::string> owned;
        for (const auto* list : {&grants.stock, &grants.equipped}) {
            for (const auto& item : *list) {
                owned.push_back(Describe(item));
                // The key holds title and rarity, so one title in two rarities makes two groups.
                // Legendary items join no group but are still listed in the message.
                if (item.rarity != RarityType::Legendary) ++groups[{item.config->Title(), int(item.rarity)}];
            }
        }
        for (const auto& [key, count] : groups) {
            // One group of three is enough. Four items in two pairs do not pass, since no group
            // reaches 3.
            if (count >= 3) return;
        }
        Problem(
            "{}: definedRewards[0..2]: by run 3 the player must own three equal items to fuse (same title and "
            "rarity, below Legendary); the first three runs give {} (from {} initialItems)",
            kLevels, owned.empty() ? std::string("none") : fmt::format("{}", fmt::join(owned, ", ")), kInventory);
    }

    Grants grants;
    std::vector<std::string> problems;
};

}  // namespace

// Each call uses a new Checker, so the ledger and the problem list start empty.
std::vector<std::string> CheckFirstHour() { return Checker().Run(); }

}  // namespace corvane_tools
