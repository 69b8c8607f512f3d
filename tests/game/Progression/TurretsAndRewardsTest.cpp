/*
 * Tests turret records, upgrades and unlocking together with reward lines, which pay into the same
 * saved record as currencies, blueprints, items and profile experience. The fixture registers
 * small banks and starts only the inventory manager, so a test that needs turret records calls the
 * turret manager's Initialize itself. Reward lines are built by hand, merged or granted, and the
 * results are read back from the record and the flush counter. Tests that imitate a relaunch drop
 * the record from memory first, so that the next access loads it from the store.
 */
#include "game/Progression/ProgressionFixture.h"

#include "Foundation/EventBus.h"
#include "Progression/Reward.h"
#include "Progression/RewardContentsConfig.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Corvane::testing {
namespace {

using Economy::ECurrencyType;
using Rewards::ERewardType;
using Rewards::Reward;
using Rewards::RewardPtr;

// The ids run 5, 2, 9 so that bank order can be told from id order. Laser has four steps, which
// makes level 3 its cap, and its second step (30 hard, 4 blueprints) is the price of going from
// level 0 to 1. Tesla has no steps at all, to exercise the empty list.
constexpr std::string_view kTurrets = R"({"type":"TurretsBank","items":[
  {"id":5,"name":"Laser","title":"Laser","unlockLvl":3,"upgradeSteps":[
    {"attack":10},{"attack":12,"price":30,"blueprint":4},{"attack":15,"price":60,"blueprint":8},{"attack":20,"price":90,"blueprint":9}]},
  {"id":2,"name":"Gun","title":"Gun","unlockLvl":1,"upgradeSteps":[{"attack":5}]},
  {"id":9,"name":"Tesla","title":"Tesla","unlockLvl":1,"upgradeSteps":[]}
]})";

class TurretsTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Asset("DataBanks/TurretsBank", kTurrets);
        Asset("Parameters/TurretsParameters", R"({"type":"TurretsParameters","killsForBlueprint":20})");
        Asset("DataBanks/InventoryBank",
              R"({"type":"InventoryBank","items":[{"id":1,"name":"Cap","title":"Cap","upgradeSteps":[{"rarityValues":[]}]}]})");
        Asset("Parameters/InventoryParameters", R"({"type":"InventoryParameters"})");
        Asset("Parameters/ProfileParameters", R"({"type":"ProfileParameters","levels":[0,100,200]})");
        // The turret manager is left alone here, so the start-up test can count its flushes from
        // zero.
        Global::InventoryManager()->Initialize();
        // Only UpgradeTurret moves this counter in the tests below; Initialize and AddBlueprints
        // leave it unchanged.
        manager().OnUpdate.Add(this, [this] { ++updates; });
    }
    static Turrets::TurretsManager& manager() { return *Global::TurretsManager(); }
    static std::shared_ptr<Turrets::TurretConfig> Def(int id) { return Global::TurretsBank()->GetItem(id); }
    // Sets just the type and amount. The other fields keep their defaults, soft currency among
    // them, and a test fills in what its line needs.
    static RewardPtr Line(ERewardType type, int amount) {
        auto r = std::make_shared<Reward>();
        r->Type = type;
        r->Amount = amount;
        return r;
    }
    int updates = 0;
};

TEST_F(TurretsTest, StartUpAddsOneRecordPerDefinitionAndAlwaysSaves) {
    engine::LogCapture log;
    manager().Initialize();
    EXPECT_EQ(Flushes(), 1);
    EXPECT_EQ(log.CountContaining("Add TurretItem for turretID = "), 3u);
    // The first record made belongs to id 5, the first in the bank, not to the lowest id.
    EXPECT_EQ(log.Lines()[0].text, "Add TurretItem for turretID = 5");
    EXPECT_NE(Stored().find(R"("turrets":[{"ID":5,"Level":0,"isUnlocked":false},{"ID":2,"Level":0,"isUnlocked":false},)"),
              std::string::npos);
    log.Clear();
    // Drops the record from memory but keeps the store, so the next access reads back what the
    // first start saved and the flush count goes on from 1.
    Saves::SavesManager::ResetInstance();
    Global::TurretsManager()->Initialize();  // the next start: nothing added, still one save
    EXPECT_EQ(log.CountContaining("Add TurretItem"), 0u);
    EXPECT_EQ(Flushes(), 2);
}

TEST_F(TurretsTest, UnlockFollowsCompletedStagesAndStaysOnce) {
    manager().Initialize();
    auto laser = manager().GetTurretItem(*Def(5));
    EXPECT_FALSE(manager().IsTurretUnlocked(*Def(5)));
    EXPECT_FALSE(laser->GetIsTurretUnlocked());
    // A turret is open once its unlock level is at most the completed stages plus one. With none
    // completed that admits Gun and Tesla at 1, but not Laser at 3.
    EXPECT_EQ(manager().GetUnlockedTurrets(), (std::vector{Def(2), Def(9)}));
    // Two completed stages mean the third is reached, which is exactly Laser's unlock level.
    Record().SetCompletedLevels(2);
    EXPECT_TRUE(laser->GetIsTurretUnlocked());
    EXPECT_EQ(manager().GetUnlockedTurrets(), (std::vector{Def(5), Def(2), Def(9)}));  // bank order
    Record().SetCompletedLevels(-50);  // out of range saved progress: sticky flag stays, the plain test follows
    EXPECT_TRUE(laser->GetIsTurretUnlocked());
    // The record remembers that it was unlocked, while the manager's test compares with the
    // current progress each time, so the two may disagree.
    EXPECT_FALSE(manager().IsTurretUnlocked(*Def(5)));
}

TEST_F(TurretsTest, PaidUpgradeWithExactFundsAndTheLevelCap) {
    manager().Initialize();
    Record().SetCompletedLevels(5);
    auto laser = manager().GetTurretItem(*Def(5));
    std::string name;
    int level = 0;
    EventBus::TurretUpgraded().Add(this, [&](const std::string& n, int l) {
        name = n;
        level = l;
    });
    // Exactly the cost of Laser's second step, so both balances must end at zero and equality must
    // be enough.
    Record().CurrenciesData().Add(ECurrencyType::Hard, 30);
    manager().AddBlueprints(*Def(5), 4);
    EXPECT_TRUE(manager().HasUpgradeableTurrets());
    engine::LogCapture log;
    manager().UpgradeTurret(laser);
    EXPECT_EQ(laser->Level, 1);
    EXPECT_EQ(Record().CurrenciesData().GetAmount(ECurrencyType::Hard), 0);
    EXPECT_EQ(Record().TurretsBlueprintsData().GetAmount(5), 0);
    EXPECT_EQ(name, "Laser");
    // The event counts levels from one, so stored level 1 is announced as 2, while the log line
    // keeps the stored numbers.
    EXPECT_EQ(level, 2);
    EXPECT_TRUE(log.Contains("Turret Upgrade: (Laser, Level 0 -> 1)"));
    EXPECT_EQ(updates, 1);
    // Not covered: nothing paid, OnUpdate still runs.
    manager().UpgradeTurret(laser);
    EXPECT_EQ(laser->Level, 1);
    EXPECT_EQ(updates, 2);
    // At the cap (and past it, from bad saved data): no upgrade, the last step's attack.
    laser->Level = 3;
    // Funds are plentiful here, so only the level cap can refuse the upgrade.
    Record().CurrenciesData().Add(ECurrencyType::Hard, 1000);
    manager().AddBlueprints(*Def(5), 100);
    EXPECT_FALSE(manager().IsCanBeUpgraded(laser));
    manager().UpgradeTurret(laser);
    EXPECT_EQ(laser->Level, 3);
    EXPECT_EQ(updates, 3);
    laser->Level = 99;
    // Level 99 is read as the last of the four steps, whose attack is 20.
    EXPECT_EQ(laser->GetCurLevelAttack(), 20);
    // A kind without steps and a record whose definition left the bank are capped, not indexed.
    auto tesla = manager().GetTurretItem(*Def(9));
    EXPECT_EQ(tesla->GetCurLevelAttack(), 0);
    EXPECT_FALSE(manager().IsCanBeUpgraded(tesla));
    // Made outside the manager with an id the bank lacks. It must count as fully upgraded and
    // locked, and an upgrade call must leave it at level 0.
    auto orphan = std::make_shared<TurretItem>();
    orphan->ID = 404;
    EXPECT_TRUE(orphan->CheckIsLastLevel());
    EXPECT_FALSE(orphan->GetIsTurretUnlocked());
    manager().UpgradeTurret(orphan);
    EXPECT_EQ(orphan->Level, 0);
}

TEST_F(TurretsTest, MergingRewardLines) {
    auto soft10 = Line(ERewardType::Currency, 10);
    auto hard2 = Line(ERewardType::Currency, 2);
    hard2->Currency = ECurrencyType::Hard;
    auto soft5 = Line(ERewardType::Currency, 5);
    auto itemA = Line(ERewardType::InventoryItem, 1);
    itemA->InventoryItem = Global::InventoryBank()->GetItem(1);
    itemA->Rarity = Inventory::RarityType::Rare;
    auto itemA2 = itemA->Clone();
    auto laser = Line(ERewardType::TurretBlueprint, 3);
    laser->Turret = Def(5);
    auto laser2 = Line(ERewardType::TurretBlueprint, 4);
    laser2->Turret = Def(5);
    auto gun = Line(ERewardType::TurretBlueprint, 1);
    gun->Turret = Def(2);
    auto xp = Line(ERewardType::Experience, 7);
    auto xp2 = Line(ERewardType::Experience, 8);
    auto random = Line(ERewardType::RandomTurretBlueprint, 2);
    auto random2 = Line(ERewardType::RandomTurretBlueprint, 2);
    // Twelve lines become eight. Currency lines merge per currency, turret blueprints per turret,
    // and experience and random blueprints per type. Item lines are kept apart even when one is a
    // clone of the other.
    auto merged = Rewards::RewardExtensions::ConvertRewards(
        {soft10, hard2, soft5, itemA, itemA2, laser, laser2, gun, xp, xp2, random, random2});
    // Compares pointers, not contents: the first line of each group is the one kept, in its
    // original place, and the later amounts are added to it. Soft becomes 10 + 5 = 15 and Laser 3
    // + 4 = 7. Callers therefore see their own line objects changed.
    EXPECT_EQ(merged, (std::vector<RewardPtr>{soft10, hard2, itemA, itemA2, laser, gun, xp, random}));
    EXPECT_EQ(soft10->Amount, 15);
    EXPECT_EQ(laser->Amount, 7);
    EXPECT_EQ(xp->Amount, 15);
    EXPECT_EQ(random->Amount, 4);
}

TEST_F(TurretsTest, GrantingRewardLines) {
    manager().Initialize();
    auto item = Line(ERewardType::InventoryItem, 5);
    item->InventoryItem = Global::InventoryBank()->GetItem(1);
    auto noItem = Line(ERewardType::InventoryItem, 1);
    auto noTurret = Line(ERewardType::TurretBlueprint, 3);
    auto hard = Line(ERewardType::Currency, 9);
    hard->Currency = ECurrencyType::Hard;
    auto blueprints = Line(ERewardType::InventoryBlueprint, 2);
    blueprints->InventoryBlueprint = Inventory::InventoryItemBlueprint::Shield_Blueprint;
    const int before = Flushes();
    engine::LogCapture log;
    // Seven lines, of which three can pay out: the item, the hard currency and the shield
    // blueprints. The others lack a definition, or have a type that is not paid here, and must not
    // stop the lines after them.
    Rewards::RewardExtensions::Receive({item, noItem, noTurret, hard, blueprints, Line(ERewardType::RandomInventoryItem, 3),
                                        Line(static_cast<ERewardType>(12), 1)});
    EXPECT_EQ(Global::InventoryManager()->GetInStockItems().size(), 1u);  // one item, whatever the amount
    EXPECT_EQ(Record().CurrenciesData().GetAmount(ECurrencyType::Hard), 9);
    EXPECT_EQ(Record().InventoryBlueprintsData().GetAmount(Inventory::InventoryItemBlueprint::Shield_Blueprint), 2);
    EXPECT_EQ(Record().TurretsBlueprintsData().ReceivedBlueprints(), 0);
    // One flush for each of the three lines that paid out.
    EXPECT_EQ(Flushes() - before, 3);
    EXPECT_EQ(log.CountContaining("is not granted"), 2u);
}

TEST_F(TurretsTest, ProfileGainsAtMostOneLevelPerGrant) {
    auto& profile = Record().PlayerProfileData();
    Rewards::RewardExtensions::Receive(*Line(ERewardType::Experience, 350));
    // The levels table is 0, 100, 200. Going from level 1 to 2 costs 100 and leaves 250, which
    // would cover the next 200 as well, but one grant gives one level.
    EXPECT_EQ(profile.Level(), 2);
    EXPECT_EQ(profile.Experience(), 250);
    // Adding nothing still runs the level check, so the leftover 250 now pays 200 for level 3 and
    // leaves 50.
    profile.AddExperience(0);
    EXPECT_EQ(profile.Level(), 3);
    EXPECT_EQ(profile.Experience(), 50);
    profile.AddExperience(1000);
    // The table has no entry beyond level 3, so experience keeps piling up without a gain.
    EXPECT_EQ(profile.Level(), 3);
    EXPECT_EQ(profile.Experience(), 1050);
    EXPECT_EQ(Flushes(), 3);
}

TEST_F(TurretsTest, SavedProfileLevelBelowOneCountsAsOne) {
    Saves::SavesManager::ResetInstance();  // the fixture's start-up already loaded a record
    StoreProgress(R"({"playerProfileData":{"level":-4,"experience":2147483640}})");
    auto& profile = Record().PlayerProfileData();
    profile.AddExperience(10);
    EXPECT_EQ(profile.Level(), 2);
    // The sum 2147483640 + 10 does not fit in an int and is held at 2147483647. Level -4 is
    // treated as 1, so the gain costs 100 and leads to level 2.
    EXPECT_EQ(profile.Experience(), 2147483647 - 100);
    Saves::SavesManager::ResetInstance();
    // The record was dropped just before, so this new store is what the next access loads.
    StoreProgress(R"({"playerProfileData":{"level":0,"experience":0}})");
    Record().PlayerProfileData().AddExperience(5);
    EXPECT_EQ(Record().PlayerProfileData().Level(), 0);  // kept until a level is gained
}

TEST_F(TurretsTest, RewardWidgetLookupMatchesCurrencyOnlyForCurrencyLines) {
    for (const char* name : {"Soft", "Xp", "Hard"}) {
        // Doubled braces are literal ones for the formatter, so "Soft" gives
        // {"type":"Template","name":"Soft"}.
        Asset(std::string("Templates/") + name, fmt::format(R"({{"type":"Template","name":"{}"}})", name));
    }
    Asset("Configs/RewardContentsConfig", R"({"type":"RewardContentsConfig","rewardsPairs":[
      {"rewardType":0,"currency":0,"rewardContentUI":"Templates/Soft"},
      {"rewardType":1,"currency":0,"rewardContentUI":"Templates/Xp"},
      {"rewardType":0,"currency":1,"rewardContentUI":"Templates/Hard"}]})");
    auto config = engine::Resources::Load<Rewards::RewardContentsConfig>("Configs/RewardContentsConfig");
    ASSERT_TRUE(config);
    Reward hard;
    hard.Currency = ECurrencyType::Hard;
    Reward xp;
    xp.Type = ERewardType::Experience;
    // The pair for experience is listed with currency 0. This line says Hard and must still find
    // it, since currency is compared for currency lines only.
    xp.Currency = ECurrencyType::Hard;
    Reward item;
    item.Type = ERewardType::InventoryItem;
    ASSERT_TRUE(config->GetRewardContentUI(hard));
    EXPECT_EQ(config->GetRewardContentUI(hard)->Name(), "Hard");
    ASSERT_TRUE(config->GetRewardContentUI(xp));
    EXPECT_EQ(config->GetRewardContentUI(xp)->Name(), "Xp");
    EXPECT_EQ(config->GetRewardContentUI(item), nullptr);
}

TEST_F(TurretsTest, RewardLinesReadDefinitionsByBankId) {
    Reward line;
    ASSERT_TRUE(engine::FromJson(R"({"Type":4,"Turret":5,"Amount":3,"InventoryItem":1})", line));
    // The JSON holds just the bank id, and reading it yields the bank's own definition object.
    EXPECT_EQ(line.Turret, Def(5));
    EXPECT_EQ(line.InventoryItem, Global::InventoryBank()->GetItem(1));
    // Definitions are written back as ids, and fields that were not in the input appear with their
    // default values.
    EXPECT_EQ(engine::ToJson(line), R"({"Type":4,"Currency":0,"InventoryItem":1,"Rarity":0,"InventoryBlueprint":0,"Turret":5,"Amount":3})");
    Reward missing;
    engine::LogCapture log;
    engine::FromJson(R"({"Type":4,"Turret":77})", missing);
    // An id the bank lacks leaves the field null and logs the id. The rest of the reward code has
    // to accept such a line, as the granting test shows.
    EXPECT_EQ(missing.Turret, nullptr);
    EXPECT_TRUE(log.Contains("77"));
}

}  // namespace
}  // namespace Corvane::testing
