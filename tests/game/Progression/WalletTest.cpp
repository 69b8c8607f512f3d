/*
 * Checks the currency wallet and the blueprint counters of the saved record through four signs:
 * the returned result, the balance, the announced currency and the number of flushes. A change
 * goes through in a fixed order: the amount is altered, the event is raised, then the whole record
 * is saved. Reads and refused spends save nothing. The record is created or loaded on first use,
 * so stored text has to be in place before Record() is called.
 */
#include "game/Progression/ProgressionFixture.h"

#include "Foundation/EventBus.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace Corvane::testing {
namespace {

using Economy::ECurrencyType;
using Inventory::InventoryItemBlueprint;

class WalletTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Each announcement appends its currency, so the size of the list counts events.
        EventBus::CurrencyAmountChanged().Add(this, [this](ECurrencyType c) { raised.push_back(c); });
    }
    std::vector<ECurrencyType> raised;
};

// GetAmount on a missing currency appends a zero row in memory without a save; AddPlay then writes
// the whole record, and the row goes out with it.
TEST_F(WalletTest, FirstReadAddsARowThatTheNextSaveWrites) {
    auto& wallet = Record().CurrenciesData();
    EXPECT_EQ(wallet.GetAmount(ECurrencyType::Hard), 0);
    EXPECT_EQ(Flushes(), 0);
    Record().AddPlay();
    EXPECT_NE(Stored().find(R"("currencyDatas":[{"Currency":1,"Amount":0}])"), std::string::npos);
}

// One table for add and spend: start balance, operation, expected result, balance, event and save.
TEST_F(WalletTest, AddAndSpendTable) {
    struct Case {
        const char* name;
        int start;
        bool spend;
        int amount;
        bool result;
        int balance;
        // Stands for both the event and the save: true expects exactly one of each, false expects
        // none.
        bool announced;
    };
    const Case cases[] = {
        {"add zero announces and saves", 5, false, 0, true, 5, true},
        {"negative add lowers", 5, false, -8, true, -3, true},
        {"add saturates at the top", INT_MAX - 1, false, 10, true, INT_MAX, true},
        {"negative add saturates at the bottom", INT_MIN + 1, false, -10, true, INT_MIN, true},
        {"spend zero on an empty balance succeeds", 0, true, 0, true, 0, true},
        {"spend all", 40, true, 40, true, 0, true},
        {"spend beyond balance changes nothing", 40, true, 41, false, 40, false},
        {"negative spend changes nothing", 40, true, -5, false, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, Record() would go on with the previous case's balance instead of
        // reading the text stored below.
        Saves::SavesManager::ResetInstance();
        // Doubled braces are fmt's escape for literal ones; only the single pair takes the start
        // balance.
        StoreProgress(fmt::format(R"({{"currenciesData":{{"currencyDatas":[{{"Currency":0,"Amount":{}}}]}}}})", c.start));
        auto& wallet = Record().CurrenciesData();
        raised.clear();
        bool result = true;
        if (c.spend) {
            result = wallet.Spend(ECurrencyType::Soft, c.amount);
        } else {
            wallet.Add(ECurrencyType::Soft, c.amount);
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(wallet.GetAmount(ECurrencyType::Soft), c.balance);
        EXPECT_EQ(raised.size(), c.announced ? 1u : 0u);
        EXPECT_EQ(Flushes(), c.announced ? 1 : 0);
    }
}

TEST_F(WalletTest, EventListenersSeeTheNewBalanceBeforeTheSave) {
    // Starting at -1, which no expectation uses, makes a listener that was never called fail the
    // test.
    int seen = -1;
    int flushesSeen = -1;
    EventBus::CurrencyAmountChanged().Add(&seen, [&](ECurrencyType c) {
        seen = Record().CurrenciesData().GetAmount(c);
        flushesSeen = Flushes();
    });
    Record().CurrenciesData().Add(ECurrencyType::Hard, 7);
    EXPECT_EQ(seen, 7);
    // No flush inside the listener and one after Add returns fixes the order: balance, event,
    // save.
    EXPECT_EQ(flushesSeen, 0);
    EXPECT_EQ(Flushes(), 1);
}

TEST_F(WalletTest, BlueprintCounterAddsSpendsAndSpendingNeverLowersTheReceivedTotal) {
    auto& counter = Record().InventoryBlueprintsData();
    const auto gun = InventoryItemBlueprint::Gun_Blueprint;
    EXPECT_FALSE(counter.Spend(gun, 0));  // no row yet: nothing saved
    EXPECT_EQ(Flushes(), 0);
    counter.Add(gun, 2);
    counter.Add(gun, 3);
    EXPECT_EQ(counter.GetAll().size(), 1u);
    EXPECT_EQ(counter.GetAmount(gun), 5);
    EXPECT_EQ(counter.ReceivedBlueprints(), 5);
    EXPECT_TRUE(counter.Spend(gun, 4));
    EXPECT_EQ(counter.GetAmount(gun), 1);
    EXPECT_EQ(counter.ReceivedBlueprints(), 5);
    EXPECT_FALSE(counter.Spend(gun, 2));
    EXPECT_FALSE(counter.Spend(gun, -1));
    EXPECT_TRUE(counter.Spend(gun, 1));
    EXPECT_TRUE(counter.Spend(gun, 0));  // the row exists at 0
    // The five are two Adds and the spends of 4, 1 and 0; the three refused spends flushed
    // nothing.
    EXPECT_EQ(Flushes(), 5);
    counter.Add(gun, -3);  // added as it stands, like the wallet's Add: row and total go down
    EXPECT_EQ(counter.GetAmount(gun), -3);
    EXPECT_EQ(counter.ReceivedBlueprints(), 2);
    EXPECT_EQ(Flushes(), 6);
    // Blueprint changes do not raise the currency event.
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(counter.GetAmount(InventoryItemBlueprint::Armor_Blueprint), 0);
    EXPECT_EQ(counter.GetAll().size(), 1u);  // a read creates no row
}

TEST_F(WalletTest, BlueprintCountsSaturate) {
    auto& counter = Record().TurretsBlueprintsData();
    counter.Add(3, INT_MAX);
    counter.Add(3, 5);
    // The row and the received total are capped separately, and neither wraps to a negative
    // number.
    EXPECT_EQ(counter.GetAmount(3), INT_MAX);
    EXPECT_EQ(counter.ReceivedBlueprints(), INT_MAX);
    EXPECT_NE(Stored().find(R"("turretsBlueprintsData":{"entries":[{"key":3,"amount":2147483647}],"receivedBlueprints":2147483647})"),
              std::string::npos);
}

}  // namespace
}  // namespace Corvane::testing
