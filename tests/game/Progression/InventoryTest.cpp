/*
 * Drives the inventory manager through receiving, equipping, upgrading and fusing items on a small
 * made-up bank, and checks the lists, the saved record, the number of flushes and the events
 * raised. The fixture registers both assets, initialises the manager and then attaches counters to
 * its events, so a test reads the effect of a call from those counters and from the record. An
 * upgrade level belongs to the slot and is copied to the items of that slot, which is why several
 * tests raise the slot's level in the record directly. Refused actions are tested as closely as
 * successful ones, since they must not take payment.
 */
#include "game/Progression/ProgressionFixture.h"

#include "Foundation/EventBus.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Corvane::testing {
namespace {

using Economy::ECurrencyType;
using Inventory::InventoryItemBlueprint;
using Inventory::InventoryItemPtr;
using Inventory::ItemTypes;
using Inventory::RarityType;

// Helmets 1 and 2 share the title "Cap" (they fuse together); helmet 1 has three steps, helmet 2
// five. Gun 3 adds attack and has no price row; boots 4 miss the Rare value.
constexpr std::string_view kBank = R"({"type":"InventoryBank","items":[
  {"id":1,"name":"CapA","itemType":0,"title":"Cap","upgradingCharacteristics":1,"blueprint":0,"upgradeSteps":[
    {"rarityValues":[{"rarity":0,"value":10},{"rarity":2,"value":30}]},
    {"rarityValues":[{"rarity":0,"value":11},{"rarity":2,"value":31}]},
    {"rarityValues":[{"rarity":0,"value":12},{"rarity":2,"value":32}]}]},
  {"id":2,"name":"CapB","itemType":0,"title":"Cap","upgradingCharacteristics":1,"blueprint":0,"upgradeSteps":[
    {"rarityValues":[{"rarity":3,"value":1}]},{"rarityValues":[]},{"rarityValues":[]},{"rarityValues":[]},{"rarityValues":[]}]},
  {"id":3,"name":"Blaster","itemType":4,"title":"Blaster","upgradingCharacteristics":0,"blueprint":4,"upgradeSteps":[
    {"rarityValues":[{"rarity":0,"value":5}]},{"rarityValues":[{"rarity":0,"value":6}]}]},
  {"id":4,"name":"Boots","itemType":2,"title":"Boots","upgradingCharacteristics":1,"blueprint":2,"upgradeSteps":[
    {"rarityValues":[{"rarity":0,"value":3}]},{"rarityValues":[{"rarity":0,"value":4}]}]}
]})";

// Entry n is the cost of reaching level n, so a level 0 helmet pays 100 soft and 2 blueprints, and
// a level 1 helmet 250 and 3. The second row for type 0 has different numbers so that a lookup
// using the wrong row would show.
constexpr std::string_view kParameters = R"({"type":"InventoryParameters","killsForItem":10,"itemUpgradePrices":[
  {"Type":0,"prices":[0,100,250],"blueprintPrices":[0,2,3]},
  {"Type":0,"prices":[0,1,1],"blueprintPrices":[0,1,1]},
  {"Type":2,"prices":[0,10],"blueprintPrices":[0,1]}]})";

class InventoryTest : public ProgressionTest {
protected:
    // The order matters: the base set-up registers the types and the memory store, both assets
    // must be in place before Initialize, and the listeners come last so that nothing raised
    // during start-up is counted.
    void SetUp() override {
        ProgressionTest::SetUp();
        Asset("DataBanks/InventoryBank", kBank);
        Asset("Parameters/InventoryParameters", kParameters);
        manager().Initialize();
        manager().OnEquip.Add(this, [this] { ++equips; });
        manager().OnUpgrade.Add(this, [this] { ++upgrades; });
        manager().OnRecieveDelete.Add(this, [this] { ++receives; });
        EventBus::ItemUpgraded().Add(this, [this](const std::string& name, int level) {
            upgradedName = name;
            upgradedLevel = level;
        });
    }
    static Inventory::InventoryManager& manager() { return *Global::InventoryManager(); }
    // Returns the manager's own list by reference, as equipped() does, so an expectation sees the
    // state left by the latest call and a test can change the items in place.
    static auto& stock() { return manager().GetInStockItems(); }
    static auto& equipped() { return manager().GetEquippedItems(); }
    // Puts the funds straight into the record. Amounts are added to what is there, which is zero
    // at the start of a test.
    void Fund(int soft, InventoryItemBlueprint kind, int blueprints) {
        Record().CurrenciesData().Add(ECurrencyType::Soft, soft);
        Record().InventoryBlueprintsData().Add(kind, blueprints);
    }

    // The test framework builds a new fixture object for each test, so the counters start from
    // zero without being reset.
    int equips = 0, upgrades = 0, receives = 0;
    std::string upgradedName;
    int upgradedLevel = 0;
};

TEST_F(InventoryTest, SlotPricesTable) {
    const auto& parameters = *Global::InventoryParameters();
    struct Case {
        ItemTypes slot;
        int level;
        int price;
        int blueprints;
        const char* warning;
    };
    // The level is the current one and the price is for the next. Level 2 asks for entry 3 of a
    // three-entry row, so it gets 0 and a warning. The largest int is there to show that the next
    // level is computed without wrapping: the message must name 2147483648.
    const Case cases[] = {
        {ItemTypes::Helmet, 0, 100, 2, nullptr},
        {ItemTypes::Helmet, 1, 250, 3, nullptr},  // the second Helmet row is never read
        {ItemTypes::Helmet, 2, 0, 0, "Нет цены для уровня 3 типа Helmet"},
        {ItemTypes::Helmet, 2147483647, 0, 0, "Нет цены для уровня 2147483648 типа Helmet"},
        {ItemTypes::Gun, 0, 0, 0, "Нет цен для типа Gun"},
        {static_cast<ItemTypes>(42), 0, 0, 0, "Нет цен для типа 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::LogCapture log;
        EXPECT_EQ(parameters.GetNextLevelPrice(c.slot, c.level), c.price);
        EXPECT_EQ(parameters.GetNextLevelBlueprintPrice(c.slot, c.level), c.blueprints);
        if (c.warning) {
            // Two, because the soft price and the blueprint price are looked up separately and
            // each lookup warns once.
            EXPECT_EQ(log.CountContaining(c.warning), 2u);
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
        }
    }
}

TEST_F(InventoryTest, ReceivedItemJoinsTheStockAtItsSlotLevelUnequipped) {
    // Raises the slot before the item exists, so the level 1 expected below can only come from the
    // slot and not from a default.
    Record().InventorySlotLevelData().UpgradeItemLevel(ItemTypes::Helmet);
    engine::LogCapture log;
    auto item = manager().Receive(1, RarityType::Rare);
    ASSERT_TRUE(item);
    EXPECT_TRUE(log.Contains("Cap"));
    EXPECT_EQ(stock().back(), item);
    EXPECT_EQ(item->Level, 1);
    EXPECT_FALSE(item->isEquipped);
    EXPECT_EQ(Record().InventoryData().ReceivedItems(), 1);
    EXPECT_EQ(receives, 1);
    EXPECT_TRUE(manager().HasEquipableItems());
    // Only equipped items count towards health. This one would be worth 31 (second step, Rare) but
    // is still in stock.
    EXPECT_EQ(manager().GetTotalHealth(), 0);
}

TEST_F(InventoryTest, ReceiveOfAnUnknownDefinitionIsSkipped) {
    const int before = Flushes();
    engine::LogCapture log;
    EXPECT_FALSE(manager().Receive(99, RarityType::Normal));
    EXPECT_TRUE(stock().empty());
    EXPECT_EQ(Record().InventoryData().ReceivedItems(), 0);
    EXPECT_EQ(receives, 0);
    // A refused item leaves no trace in the store either: no list change, no count, no event and
    // no flush.
    EXPECT_EQ(Flushes(), before);
    EXPECT_TRUE(log.Contains("99"));
}

TEST_F(InventoryTest, EquippingAStrongerItemSwapsTheSlot) {
    auto normal = manager().Receive(1, RarityType::Normal);
    auto other = manager().Receive(3, RarityType::Normal);
    auto rare = manager().Receive(1, RarityType::Rare);
    manager().EquipItem(normal);
    // Both helmets are at level 0, so the values compared are 30 for the Rare one and 10 for the
    // Normal one in the slot.
    EXPECT_TRUE(manager().IsItemCanBeEquipped(rare));
    EXPECT_FALSE(manager().IsItemCanBeEquipped(normal));  // asked about itself
    // Cleared so that the count below belongs to the swap alone.
    equips = 0;
    const int before = Flushes();
    engine::LogCapture log;
    manager().EquipItem(rare);
    EXPECT_TRUE(log.Contains("EquipItem(Helmet)"));
    // The stock began as normal, other, rare. Equipping normal left other, rare; the swap then
    // takes rare out and puts normal back at the end.
    EXPECT_EQ(stock(), (std::vector<InventoryItemPtr>{other, normal}));
    EXPECT_EQ(equipped(), (std::vector<InventoryItemPtr>{rare}));
    EXPECT_FALSE(normal->isEquipped);
    EXPECT_TRUE(rare->isEquipped);
    // One swap flushes the store twice but raises OnEquip once, so listeners never hear of a
    // half-finished swap as a separate event.
    EXPECT_EQ(Flushes() - before, 2);
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(manager().GetTotalHealth(), 30);
    // Equipping it again, or unequipping an item that is not equipped, changes no list.
    manager().EquipItem(rare);
    manager().UnEquipItem(normal);
    EXPECT_EQ(stock(), (std::vector<InventoryItemPtr>{other, normal}));
    EXPECT_EQ(equipped(), (std::vector<InventoryItemPtr>{rare}));
    EXPECT_FALSE(normal->isEquipped);
    // The event is raised even when nothing moved: one for the swap and one for each of the two
    // calls without effect. A listener must not take it as proof of a change.
    EXPECT_EQ(equips, 3);
    manager().UnEquipItem(rare);
    EXPECT_EQ(stock().back(), rare);
    EXPECT_FALSE(rare->isEquipped);
    EXPECT_TRUE(equipped().empty());
}

TEST_F(InventoryTest, PaidUpgradeWithExactFundsRaisesTheWholeSlot) {
    auto worn = manager().Receive(1, RarityType::Normal);
    auto spare = manager().Receive(2, RarityType::Epic);
    auto gun = manager().Receive(3, RarityType::Normal);
    manager().EquipItem(worn);
    // Exactly the cost of helmet level 1, so the comparison with the funds has to accept equality
    // and both balances end at zero.
    Fund(100, InventoryItemBlueprint::Helmet_Blueprint, 2);
    EXPECT_TRUE(manager().IsItemCanBeUpgraded(worn));
    manager().UpgradeInventoryItem(worn);
    EXPECT_EQ(Record().CurrenciesData().GetAmount(ECurrencyType::Soft), 0);
    EXPECT_EQ(Record().InventoryBlueprintsData().GetAmount(InventoryItemBlueprint::Helmet_Blueprint), 0);
    EXPECT_EQ(Record().InventorySlotLevelData().GetSlotItemLevel(ItemTypes::Helmet), 1);
    EXPECT_EQ(worn->Level, 1);
    // The spare helmet has another id and was never equipped, yet it rises too because it shares
    // the slot. The gun stays at 0.
    EXPECT_EQ(spare->Level, 1);
    EXPECT_EQ(gun->Level, 0);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(upgradedName, "CapA");
    // The event carries the level as counted from one: stored level 1 is announced as 2.
    EXPECT_EQ(upgradedLevel, 2);
    EXPECT_EQ(manager().GetTotalHealth(), 11);
}

TEST_F(InventoryTest, UncoveredOrCappedUpgradeChangesNothing) {
    auto item = manager().Receive(1, RarityType::Normal);
    Fund(1000, InventoryItemBlueprint::Helmet_Blueprint, 1);  // soft would do, blueprints short
    const int before = Flushes();
    manager().UpgradeInventoryItem(item);
    // Both costs are checked before either is taken, so a shortage of blueprints leaves the soft
    // currency whole.
    EXPECT_EQ(Record().CurrenciesData().GetAmount(ECurrencyType::Soft), 1000);
    EXPECT_EQ(item->Level, 0);
    EXPECT_EQ(upgrades, 0);
    // Raise the helmet slot past helmet 1's last step (through helmet 2's longer list).
    for (int i = 0; i < 5; ++i) Record().InventorySlotLevelData().UpgradeItemLevel(ItemTypes::Helmet);
    item->Level = 5;
    // Helmet 1 has three steps, so level 5 is read as index 2, whose Normal value is 12.
    EXPECT_EQ(item->GetCurLevelValue(), 12);  // the last step
    EXPECT_TRUE(item->CheckIsLastLevel());
    EXPECT_FALSE(item->IsItemCanBeUpgraded());
    const int beforeCapped = Flushes();
    manager().UpgradeInventoryItem(item);
    EXPECT_EQ(Flushes(), beforeCapped);
    EXPECT_EQ(upgrades, 0);
    // Something between the two counts did save, so the equal counts around the capped call mean
    // that this call saved nothing.
    EXPECT_GT(Flushes(), before);
}

TEST_F(InventoryTest, ItemsOutOfRangeNeverIndexPastTheirSteps) {
    struct Case {
        int id;
        int level;
        RarityType rarity;
        int value;
    };
    // The items are built by hand, without the manager, and find their definition through the id.
    // Level is clamped to the step list at both ends, while an unknown rarity or id gives 0.
    const Case cases[] = {
        {1, -7, RarityType::Normal, 10},     // negative saved level reads the first step
        {1, 1000, RarityType::Rare, 32},     // past the last step reads the last
        {1, 0, static_cast<RarityType>(9), 0},
        {4, 0, RarityType::Rare, 0},         // rarity missing from the step
        {77, 0, RarityType::Normal, 0},      // no definition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Inventory::InventoryItem item;
        item.ID = c.id;
        item.Level = c.level;
        item.Rarity = c.rarity;
        EXPECT_EQ(item.GetCurLevelValue(), c.value);
        // The condition on the id limits this check to the item without a definition; the other
        // rows may be upgradable or not.
        EXPECT_FALSE(item.IsItemCanBeUpgraded() && c.id == 77);
    }
    Inventory::InventoryItem normal;
    normal.ID = 1;
    engine::LogCapture log;
    // An item left at its default rarity has no lower one to read, so the answer is 0 with a
    // logged message.
    EXPECT_EQ(normal.GetPreviousRarityValue(), 0);
    EXPECT_TRUE(log.Contains("There's no value for this rarity value"));
}

TEST_F(InventoryTest, FusingGroupsByTitleAndRarityWithoutLegendaries) {
    // Two ids but one title and one rarity, which is what makes these three a group.
    for (int id : {1, 2, 1}) manager().Receive(id, RarityType::Epic);
    EXPECT_TRUE(manager().HasMergeableItems());
    for (auto& item : stock()) item->Rarity = RarityType::Legendary;
    EXPECT_FALSE(manager().HasMergeableItems());
    auto legend = stock().front();
    // Legendary is the top, so the rarity stays, but the item is still marked as merged and
    // OnUpgrade is still raised.
    manager().UpgradeInventoryItemRarity(legend);
    EXPECT_EQ(legend->Rarity, RarityType::Legendary);
    EXPECT_TRUE(legend->PreviousLevelWasMerged);
    EXPECT_EQ(upgrades, 1);
    auto rare = manager().Receive(3, RarityType::Rare);
    manager().UpgradeInventoryItemRarity(rare);
    EXPECT_EQ(rare->Rarity, RarityType::Epic);
    manager().Delete(rare);
    EXPECT_EQ(stock().size(), 3u);
    // Four received items and one deletion: both actions raise the same event.
    EXPECT_EQ(receives, 5);
}

}  // namespace
}  // namespace Corvane::testing
