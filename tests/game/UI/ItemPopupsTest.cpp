/*
 * Drives the item and turret upgrade popups through simulated taps and reads the result back from
 * the drawn texts, the colours and the saved record. Two fixtures build the parameter record a
 * popup needs, show it and run its show clip to the end, and their callbacks record each reported
 * change. The tests then set balances, tap Upgrade, Equip or Close by path, and check both the
 * data and the redrawn window. Balances are mostly chosen to equal a price exactly or to miss it
 * by one, since that is where colour and button state flip.
 */
#include "game/UI/PopupsFixture.h"

#include "UI/ButtonUI.h"
#include "UI/Screens/InventoryItemPopupUI.h"
#include "UI/Screens/TurretItemPopupUI.h"

#include "Foundation/EventBus.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Corvane::UI::testing {
namespace {

using engine::testing::UiDriver;
using Inventory::InventoryItemPtr;
using Inventory::RarityType;
using Screens::InventoryItemPopupUI;
using Screens::TurretItemPopupUI;

constexpr std::string_view kItem = "InventoryItemPopupUI/Panel/Window/";
constexpr std::string_view kTurret = "TurretItemPopupUI/Panel/Window/";
// Joins without adding a separator, so the window constants keep their trailing slash: At(kItem,
// "Level") gives "InventoryItemPopupUI/Panel/Window/Level". The full path matters because both
// popups use the same child names.
std::string At(std::string_view window, std::string_view path) { return std::string(window) + std::string(path); }

class ItemPopupTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        cap = Global::InventoryManager()->Receive(1, RarityType::Rare);
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // cap without checking it.
        ASSERT_NE(cap, nullptr);
    }
    InventoryItemPopupUI* Open(const InventoryItemPtr& item) {
        auto record = std::make_shared<InventoryItemPopupUI::PopUpParameters>();
        record->item = item;
        // Records the level of cap at the moment of the call, whichever item was opened. That is
        // how a test can tell whether the callback ran before or after the level rose.
        record->onChange = [this] { changeLevels.push_back(cap->Level); };
        auto* popup = controller->ShowScreen<InventoryItemPopupUI>(record);
        // Lets the show clip finish, so that later taps reach the popup's buttons.
        UiDriver::Frames(kShowFrames);
        return popup;
    }
    // Sets exact balances rather than adding to them: whatever is owned is spent first, then the
    // wanted amount is added. This lets one test call it repeatedly, as the price table does.
    static void SetFunds(int soft, int blueprints) {
        auto& wallet = Record().CurrenciesData();
        wallet.Spend(ECurrencyType::Soft, wallet.GetAmount(ECurrencyType::Soft));
        AddSoft(soft);
        auto& kinds = Record().InventoryBlueprintsData();
        kinds.Spend(Inventory::InventoryItemBlueprint::Helmet_Blueprint,
                    kinds.GetAmount(Inventory::InventoryItemBlueprint::Helmet_Blueprint));
        AddItemBlueprints(blueprints);
    }

    InventoryItemPtr cap;
    // One entry for each callback, in call order; empty means that no change was reported.
    std::vector<int> changeLevels;
};

// Level 0 -> 1 of the cap costs 100 soft and 2 helmet blueprints.
TEST_F(ItemPopupTest, PriceColoursAndUpgradeButtonFollowTheOwnedAmounts) {
    // The two colours are judged separately, while the button needs both amounts to suffice.
    struct Case {
        int soft, blueprints;
        bool priceRed, blueprintsRed, interactable;
    };
    const Case cases[] = {
        {100, 2, false, false, true},  // exactly the price
        {99, 2, true, false, false},   // one coin short
        {100, 1, false, true, false},  // one blueprint short
        {0, 0, true, true, false},
    };
    SetFunds(0, 0);
    InventoryItemPopupUI* popup = Open(cap);
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.soft << " soft, " << c.blueprints << " blueprints");
        SetFunds(c.soft, c.blueprints);
        // The same popup stays open for all rows, so it is redrawn after each change of funds.
        popup->RefreshPopUp();
        EXPECT_EQ(TextOf(At(kItem, "Prices/Currency")), "100");
        // This text shows the owned amount, whereas Currency shows the price and so stays at 100
        // even when it turns red.
        EXPECT_EQ(TextOf(At(kItem, "Prices/BlueprintsCurrent")), std::to_string(c.blueprints));
        EXPECT_EQ(TextOf(At(kItem, "Prices/BlueprintsPrice")), "2");
        EXPECT_EQ(IsRed(At(kItem, "Prices/Currency")), c.priceRed);
        EXPECT_EQ(IsRed(At(kItem, "Prices/BlueprintsCurrent")), c.blueprintsRed);
        EXPECT_EQ(popup->UpgradeButton()->Interactable(), c.interactable);
    }
}

TEST_F(ItemPopupTest, UpgradeClickPaysThenCallsBackThenRedrawsTheNextLevel) {
    // Enough for exactly two upgrades: 350 - 100 leaves 250 and 5 - 2 leaves 3, which are the next
    // level's prices.
    SetFunds(350, 5);
    Open(cap);
    // The label counts from 1 while the stored Level counts from 0.
    EXPECT_EQ(TextOf(At(kItem, "Level")), "Level: 1");
    EXPECT_EQ(TextOf(At(kItem, "Title")), "Cap");
    EXPECT_EQ(TextOf(At(kItem, "Stat/StatName")), "Health");
    EXPECT_EQ(TextOf(At(kItem, "Stat/From")), "30");
    EXPECT_EQ(TextOf(At(kItem, "Stat/To")), "31");
    EXPECT_TRUE(ActiveAt(At(kItem, "Rarities/Rare")));
    EXPECT_FALSE(ActiveAt(At(kItem, "Rarities/Normal")));

    UiDriver::Tap(At(kItem, "Upgrade"));
    EXPECT_EQ(cap->Level, 1);
    EXPECT_EQ(changeLevels, std::vector<int>{1});  // the callback runs after the purchase
    EXPECT_EQ(Record().CurrenciesData().GetAmount(ECurrencyType::Soft), 250);
    EXPECT_EQ(TextOf(At(kItem, "Level")), "Level: 2");
    EXPECT_EQ(TextOf(At(kItem, "Stat/From")), "31");
    EXPECT_EQ(TextOf(At(kItem, "Stat/To")), "32");
    // This 250 is the price of the next level, not the remaining balance, which happens to be
    // equal. Owning exactly the price is enough, so it is not red.
    EXPECT_EQ(TextOf(At(kItem, "Prices/Currency")), "250");
    EXPECT_EQ(TextOf(At(kItem, "Prices/BlueprintsCurrent")), "3");
    EXPECT_EQ(TextOf(At(kItem, "Prices/BlueprintsPrice")), "3");
    EXPECT_FALSE(IsRed(At(kItem, "Prices/Currency")));

    // The redraw showed the popup again; one close tap still hides it once.
    int hides = 0;
    EventBus::ScreenHide().Add(this, [&hides](ScreenUI*) { ++hides; });
    UiDriver::Frames(kShowFrames);
    UiDriver::Tap(At(kItem, "Close"));
    // Checked before any frame runs, so the event has to come when hiding starts; the screen
    // itself is gone only after the hide clip.
    EXPECT_EQ(hides, 1);
    UiDriver::Frames(kShowFrames);
    EXPECT_EQ(ScreenCount(), 0);
    // The handler holds a reference to the local counter, so it must be removed before the test
    // returns.
    EventBus::ScreenHide().RemoveAll(this);
}

TEST_F(ItemPopupTest, LastLevelShowsMaxAndHidesThePriceButEquipStillWorks) {
    // Ample funds, so only the reached level can be what disables the button.
    SetFunds(1000, 10);
    // Set before opening, so the first drawing already shows the last of the levels 0, 1 and 2.
    cap->SetNeededLevel(2);
    InventoryItemPopupUI* popup = Open(cap);
    EXPECT_EQ(TextOf(At(kItem, "Upgrade/Label")), "Max LVL");
    EXPECT_FALSE(popup->UpgradeButton()->Interactable());
    EXPECT_FALSE(ActiveAt(At(kItem, "Prices")));
    EXPECT_FALSE(ActiveAt(At(kItem, "Stat/Arrow")));
    EXPECT_FALSE(ActiveAt(At(kItem, "Stat/To")));
    EXPECT_EQ(TextOf(At(kItem, "Stat/From")), "32");
    EXPECT_EQ(TextOf(At(kItem, "Equip/Label")), "Equip");

    UiDriver::Tap(At(kItem, "Equip"));
    EXPECT_TRUE(cap->isEquipped);
    // Read right after the tap, while the popup is still in its hide clip and the pointer is
    // valid.
    EXPECT_TRUE(popup->IsHiding());
    EXPECT_TRUE(changeLevels.empty());  // the page redraws from the manager's equip event
}

TEST_F(ItemPopupTest, UnEquipMovesTheItemToTheEndOfTheStockAndCloses) {
    // Received after the cap, so the stock starts as cap, gun. Equipping takes the cap out and
    // unequipping appends it, giving gun, cap; a return to its old place would put it first.
    auto gun = Global::InventoryManager()->Receive(2, RarityType::Normal);
    Global::InventoryManager()->EquipItem(cap);
    Open(cap);
    EXPECT_EQ(TextOf(At(kItem, "Equip/Label")), "UnEquip");
    UiDriver::Tap(At(kItem, "Equip"));
    EXPECT_FALSE(cap->isEquipped);
    const auto& stock = Global::InventoryManager()->GetInStockItems();
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(stock.front(), gun);
    EXPECT_EQ(stock.back(), cap);
    UiDriver::Frames(kShowFrames);
    EXPECT_EQ(ScreenCount(), 0);
}

TEST_F(ItemPopupTest, AnItemMissingFromTheBankIsReportedAndCannotBeUpgraded) {
    // Built by hand, because the manager is not involved in making an item without a definition.
    auto stray = std::make_shared<Inventory::InventoryItem>();
    stray->ID = 99;
    SetFunds(1000, 10);
    // Has to exist before the popup opens, as the report is made while it is shown. The count of
    // one also rules out repeated reports.
    engine::LogCapture log;
    InventoryItemPopupUI* popup = Open(stray);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(log.CountContaining("no item definition with ID 99"), 1u);
    EXPECT_FALSE(popup->UpgradeButton()->Interactable());
    EXPECT_EQ(TextOf(At(kItem, "Upgrade/Label")), "Max LVL");
}

class TurretPopupTest : public PopupsTest {
protected:
    TurretItemPopupUI* Open(int id) {
        // The result is dereferenced below without a check, so the id must be in the bank.
        auto definition = Global::TurretsBank()->GetItem(id);
        auto record = std::make_shared<TurretItemPopupUI::PopUpParameters>();
        record->item = Global::TurretsManager()->GetTurretItem(*definition);
        record->turretConfig = definition;
        record->onChange = [this] { ++changes; };
        auto* popup = controller->ShowScreen<TurretItemPopupUI>(record);
        UiDriver::Frames(kShowFrames);
        return popup;
    }
    int changes = 0;
};

TEST_F(TurretPopupTest, UpgradesToTheLastLevelWhichShowsTheCurrentAttackOnly) {
    int updates = 0;
    // Counts the manager's own event next to the popup's callback; both must fire once per
    // purchase, giving 2 and 2 at the end.
    Global::TurretsManager()->OnUpdate.Add(this, [&updates] { ++updates; });
    // One short of the price of 10, while the 5 blueprints cover the 2 needed, so the currency
    // alone blocks the upgrade.
    AddHard(9);
    AddTurretBlueprints(1, 5);
    TurretItemPopupUI* popup = Open(1);
    EXPECT_EQ(TextOf(At(kTurret, "Level")), "Level: 1");
    EXPECT_EQ(TextOf(At(kTurret, "Description")), "Shoots.");
    EXPECT_EQ(TextOf(At(kTurret, "Prices/Currency")), "10");
    EXPECT_TRUE(IsRed(At(kTurret, "Prices/Currency")));
    EXPECT_EQ(TextOf(At(kTurret, "Prices/BlueprintsCurrent")), "5");
    EXPECT_FALSE(IsRed(At(kTurret, "Prices/BlueprintsCurrent")));
    EXPECT_EQ(TextOf(At(kTurret, "Prices/BlueprintsPrice")), "2");
    EXPECT_FALSE(popup->UpgradeButton()->Interactable());

    // Brings the balance to 25. The first upgrade leaves 15, exactly the second price, so the next
    // tap can go through without more funds.
    AddHard(16);
    popup->RefreshPopUp();
    EXPECT_FALSE(IsRed(At(kTurret, "Prices/Currency")));
    UiDriver::Tap(At(kTurret, "Upgrade"));
    EXPECT_EQ(popup->Item()->Level, 1);
    EXPECT_EQ(Record().CurrenciesData().GetAmount(ECurrencyType::Hard), 15);
    EXPECT_EQ(TextOf(At(kTurret, "Level")), "Level: 2");
    EXPECT_EQ(TextOf(At(kTurret, "Stat/From")), "15");
    EXPECT_EQ(TextOf(At(kTurret, "Stat/To")), "18");
    EXPECT_EQ(TextOf(At(kTurret, "Prices/Currency")), "15");
    EXPECT_EQ(TextOf(At(kTurret, "Prices/BlueprintsCurrent")), "3");
    EXPECT_TRUE(popup->UpgradeButton()->Interactable());

    UiDriver::Tap(At(kTurret, "Upgrade"));
    EXPECT_EQ(popup->Item()->Level, 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(TextOf(At(kTurret, "Upgrade/Label")), "Max LVL");
    EXPECT_FALSE(popup->UpgradeButton()->Interactable());
    EXPECT_EQ(TextOf(At(kTurret, "Stat/From")), "18");
    EXPECT_FALSE(ActiveAt(At(kTurret, "Stat/To")));
    EXPECT_FALSE(ActiveAt(At(kTurret, "Stat/Arrow")));
    EXPECT_FALSE(ActiveAt(At(kTurret, "Prices")));
    // Ends the subscription before the local counter it refers to goes out of scope.
    Global::TurretsManager()->OnUpdate.RemoveAll(this);
}

}  // namespace
}  // namespace Corvane::UI::testing
