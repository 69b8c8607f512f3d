#include "game/UI/InventoryUiFixture.h"

#include "UI/ButtonUI.h"
#include "UI/InStockItemsForMergeUI.h"
#include "UI/InventoryItemMergeAllResultPopUPUI.h"
#include "UI/InventoryItemMergeResultPopUPUI.h"
#include "UI/InventoryItemMergeScreenUI.h"
#include "UI/MergeScreenItemHolder.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <functional>
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace Corvane::UI::testing {
namespace {

class MergeScreenTest : public InventoryUiTest {
protected:
    void SetUp() override {
        InventoryUiTest::SetUp();
        engine::Screen::SetSize(1080, 2340);  // a tall phone
    }
    InventoryItemMergeScreenUI* Open() {
        screen = controller->ShowScreen<InventoryItemMergeScreenUI>();
        EXPECT_NE(screen, nullptr);
        Frames(kScreenFrames);
        return screen;
    }
    const std::vector<engine::Ref<InventoryItemUI>>& Cells() const { return screen->ItemsForMerge()->ItemUIs(); }
    // A tap on the list cell of the item, a frame after the last change as a player's would be (the
    // cells a rebuild replaced leave the grid at the end of the frame).
    void Click(const InventoryItemPtr& item) {
        Frames(1);
        for (const auto& cell : Cells())
            if (cell->inventoryItem() == item) return TapOn(cell.Get());
        ADD_FAILURE() << "no cell for the item";
    }
    // A tap on the cell of the holder at `index`, which empties it.
    void TapHolder(size_t index) { TapOn(screen->ItemHolders()[index]->CurrentItemUI()); }
    // Closes the screen and its result popup and gives every item away, between the cases of a table.
    void CloseAndEmpty() {
        controller->HideScreen<InventoryItemMergeResultPopUPUI>();
        controller->HideScreen<InventoryItemMergeScreenUI>();
        Frames(kScreenFrames);
        for (auto* list : {&Manager().GetInStockItems(), &Manager().GetEquippedItems()})
            while (!list->empty()) Manager().Delete(list->front());
    }
    std::vector<InventoryItemPtr> Held() const {
        std::vector<InventoryItemPtr> held;
        for (const auto& holder : screen->ItemHolders()) held.push_back(holder->CurrentItem());
        return held;
    }
    std::vector<bool> Locks() const {
        std::vector<bool> locks;
        for (const auto& cell : Cells()) locks.push_back(cell->IsLocked());
        return locks;
    }
    InventoryItemMergeScreenUI* screen = nullptr;
};

TEST_F(MergeScreenTest, ListPutsFusableGroupsFirstAndLocksOtherGroupsWhileOneIsHeld) {
    auto a1 = Own(kBlaster, RarityType::Rare), b1 = Own(kRay, RarityType::Rare), a2 = Own(kBlaster, RarityType::Rare),
         c1 = Own(kCap, RarityType::Rare), a3 = Own(kBlaster, RarityType::Rare);
    auto b2 = Equipped(kRay, RarityType::Rare);
    // Never listed: Legendary items, even three of a title; three of a title over two rarities form no group.
    for (int i = 0; i < 3; ++i) Own(kCap, RarityType::Legendary);
    auto g1 = Own(kRay, RarityType::Good), g2 = Own(kRay, RarityType::Good), n1 = Own(kRay, RarityType::Normal);
    Open();
    EXPECT_EQ(ItemsOf(Cells()), (std::vector{a1, a2, a3, b1, c1, g1, g2, n1, b2}));
    EXPECT_EQ(BadgesOf(Cells()), (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
    EXPECT_FALSE(screen->FuseButton()->Interactable());
    EXPECT_TRUE(screen->FuseAllButton()->Interactable());

    Click(a3);
    EXPECT_EQ(Held(), (std::vector<InventoryItemPtr>{a3, nullptr, nullptr}));
    EXPECT_EQ(ItemsOf(Cells()), (std::vector{a1, a2, b1, c1, g1, g2, n1, b2}));
    EXPECT_EQ(BadgesOf(Cells()), (std::vector<bool>{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false, true, true, true, true, true, true}));
    EXPECT_FALSE(Cells()[2]->Button()->Interactable());

    // Emptying the first of two holders filters by the one still held; emptying all unlocks.
    Click(a1);
    TapHolder(0);
    EXPECT_EQ(Held(), (std::vector<InventoryItemPtr>{nullptr, a1, nullptr}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false, true, true, true, true, true, true}));
    // A rebuild from an inventory event (an item arrives, an item is equipped) keeps the filter.
    auto b3 = Own(kRay, RarityType::Rare);  // B becomes a group of three
    EXPECT_EQ(ItemsOf(Cells()), (std::vector{a2, a3, b1, b3, b2, c1, g1, g2, n1}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false, true, true, true, true, true, true, true}));
    Manager().EquipItem(b1);  // b2 goes back to the stock
    EXPECT_EQ(ItemsOf(Cells()), (std::vector{a2, a3, b3, b2, b1, c1, g1, g2, n1}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false, true, true, true, true, true, true, true}));
    Click(b3);  // locked: nothing is put
    EXPECT_EQ(Held(), (std::vector<InventoryItemPtr>{nullptr, a1, nullptr}));
    TapHolder(1);
    EXPECT_EQ(Locks(), std::vector<bool>(10, false));
}

TEST_F(MergeScreenTest, FuseRaisesTheEquippedItemElseTheLastHoldersAndDeletesTheOthers) {
    struct Case {
        const char* name;
        std::vector<int> equipped;  // indices of the equipped items
        std::vector<int> fill;      // the order in which the three items are tapped
        int survivor;               // index of the item that must survive
    };
    const Case cases[] = {
        {"second holder equipped", {1}, {0, 1, 2}, 1},
        {"stock only, filled in order", {}, {0, 1, 2}, 2},
        {"stock only, filled backwards", {}, {2, 1, 0}, 0},
        {"equipped in the first holder", {0}, {0, 1, 2}, 0},
        // Two equipped items of one group (a title shared across slots, or a stored record): only
        // the first held one rises; three Epics make one Legendary.
        {"two equipped, the first held survives", {1, 2}, {0, 2, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<InventoryItemPtr> items;
        for (int i = 0; i < 3; ++i) {
            items.push_back(Own(kRay, RarityType::Epic));
            if (std::find(c.equipped.begin(), c.equipped.end(), i) == c.equipped.end()) continue;
            // Worn beside any other: moved into the equipped list as a stored record may hold it.
            std::erase(Manager().GetInStockItems(), items.back());
            Manager().GetEquippedItems().push_back(items.back());
            items.back()->isEquipped = true;
        }
        auto spare = Own(kRay, RarityType::Epic);
        Open();
        for (int i : c.fill) Click(items[i]);
        EXPECT_TRUE(screen->FuseButton()->Interactable());
        // A fourth of the group while all holders are full changes nothing.
        Click(spare);
        EXPECT_EQ(Held(), (std::vector{items[c.fill[0]], items[c.fill[1]], items[c.fill[2]]}));

        TapOn(screen->FuseButton());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Owned(items[i]), i == c.survivor) << i;
        const InventoryItemPtr& raised = items[c.survivor];
        EXPECT_EQ(raised->Rarity, RarityType::Legendary);
        EXPECT_EQ(raised->isEquipped, !c.equipped.empty());
        EXPECT_EQ(Held(), std::vector<InventoryItemPtr>(3, nullptr));
        EXPECT_EQ(ItemsOf(Cells()), (std::vector{spare}));
        EXPECT_FALSE(screen->FuseButton()->Interactable());
        auto* result = controller->GetScreen<InventoryItemMergeResultPopUPUI>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->ResultItemUI()->inventoryItem(), raised);
        CloseAndEmpty();
    }
}

// Holders that hold anything but one fusing group below Legendary do not fuse: the button stays
// off and a tap on it changes nothing. Such items are put straight into the holders here, as
// nothing in the list lets a player do it; the last three kinds never fuse at all.
TEST_F(MergeScreenTest, OnlyOneFusingGroupBelowLegendaryInTheHoldersFuses) {
    struct Case {
        const char* name;
        std::function<InventoryItemPtr(int)> make;  // the item of holder i
    };
    const Case cases[] = {
        {"two titles", [](int i) { return Own(i < 2 ? kBlaster : kRay, RarityType::Epic); }},
        {"Legendary", [](int) { return Own(kBlaster, RarityType::Legendary); }},
        {"rarity out of range", [](int) { return Own(kBlaster, static_cast<RarityType>(7)); }},
        {"negative rarity", [](int) { return Own(kBlaster, static_cast<RarityType>(-1)); }},
        {"no definition", [](int) { return OwnUndefined(99, ItemTypes::Gun, RarityType::Epic); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<InventoryItemPtr> items;
        for (int i = 0; i < 3; ++i) items.push_back(c.make(i));
        std::vector<RarityType> rarities;
        for (const auto& item : items) rarities.push_back(item->Rarity);
        EXPECT_FALSE(Manager().HasMergeableItems());
        Open();
        EXPECT_FALSE(screen->FuseAllButton()->Interactable());
        for (int i = 0; i < 3; ++i) screen->ItemHolders()[size_t(i)]->SetNewItem(items[size_t(i)]);
        EXPECT_FALSE(screen->FuseButton()->Interactable());
        TapOn(screen->FuseButton());
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Owned(items[size_t(i)])) << i;
            EXPECT_EQ(items[size_t(i)]->Rarity, rarities[size_t(i)]) << i;
        }
        EXPECT_EQ(controller->GetScreen<InventoryItemMergeResultPopUPUI>(), nullptr);
        TapOn(screen->FuseAllButton());
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Owned(items[size_t(i)])) << i;
        CloseAndEmpty();
    }
}

TEST_F(MergeScreenTest, ListCellsLieInsideTheListAndATapOnOneMovesItsItemIntoAHolder) {
    auto a1 = Own(kBlaster, RarityType::Rare), a2 = Own(kBlaster, RarityType::Rare), b1 = Own(kRay, RarityType::Rare);
    Open();
    ASSERT_EQ(Cells().size(), 3u);
    engine::UiSystem::UpdateLayout();
    const engine::UiRect list = engine::testing::UiDriver::Find("Panel/Window/List")->ScreenRect();
    for (const auto& cell : Cells()) {
        const engine::UiRect r = cell->GetGameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(r.x >= list.x && r.Right() <= list.Right() && r.y >= list.y && r.Bottom() <= list.Bottom())
            << "cell at " << r.x << "," << r.y << " outside the list at " << list.x << "," << list.y;
    }
    const engine::UiRect first = Cells()[0]->GetGameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::testing::UiDriver::TapAt({first.x + first.width * 0.5f, first.y + first.height * 0.5f});
    EXPECT_EQ(Held(), (std::vector<InventoryItemPtr>{a1, nullptr, nullptr}));
    EXPECT_EQ(ItemsOf(Cells()), (std::vector{a2, b1}));
}

TEST_F(MergeScreenTest, FuseResultShowsTheStatBeforeAndAfterTheRise) {
    auto item = Own(kBlaster, RarityType::Normal);
    item->Level = 1;
    Manager().UpgradeInventoryItemRarity(item);
    auto record = std::make_shared<InventoryItemMergeResultPopUPUI::PopUpParameters>();
    record->item = item;
    auto* popup = controller->ShowScreen<InventoryItemMergeResultPopUPUI>(record);
    ASSERT_NE(popup, nullptr);
    auto text = [&](const char* name) {
        return engine::testing::UiDriver::Find(std::string("Window/") + name)
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(text("From"), "11");  // Normal at level 1
    EXPECT_EQ(text("To"), "21");    // Good at level 1

    // Its OK control closes it.
    Frames(kScreenFrames);
    engine::testing::UiDriver::Tap("InventoryItemMergeResultPopUPUI/Panel/Window/Close");
    Frames(kScreenFrames);
    EXPECT_EQ(controller->GetScreen<InventoryItemMergeResultPopUPUI>(), nullptr);
}

// Fuse All runs on a pool of stock then equipped items; `pool` lists what to own, in that order.
TEST_F(MergeScreenTest, FuseAllFusesGroupAfterGroupUntilNoneIsLeft) {
    // Five Normal blasters: A and B are deleted, C rises to Good, D and E stay.
    {
        std::vector<InventoryItemPtr> v;
        for (int i = 0; i < 5; ++i) v.push_back(Own(kBlaster, RarityType::Normal));
        Open();
        TapOn(screen->FuseAllButton());
        EXPECT_FALSE(Owned(v[0]));
        EXPECT_FALSE(Owned(v[1]));
        EXPECT_EQ(v[2]->Rarity, RarityType::Good);
        EXPECT_EQ(v[3]->Rarity, RarityType::Normal);
        EXPECT_EQ(v[4]->Rarity, RarityType::Normal);
        auto* result = controller->GetScreen<InventoryItemMergeAllResultPopUPUI>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(ItemsOf(result->ItemUIs()), (std::vector{v[2]}));
        EXPECT_FALSE(v[2]->PreviousLevelWasMerged);
        EXPECT_FALSE(screen->FuseAllButton()->Interactable());
        EXPECT_EQ(Cells().size(), 3u);
    }
}

TEST_F(MergeScreenTest, FuseAllOfNineEpicsGivesThreeLegendariesAndStops) {
    std::vector<InventoryItemPtr> v;
    for (int i = 0; i < 9; ++i) v.push_back(Own(kRay, RarityType::Epic));
    Open();
    TapOn(screen->FuseAllButton());
    EXPECT_EQ(Manager().GetInStockItems(), (std::vector{v[2], v[5], v[8]}));
    for (int i : {2, 5, 8}) EXPECT_EQ(v[i]->Rarity, RarityType::Legendary);
    auto* result = controller->GetScreen<InventoryItemMergeAllResultPopUPUI>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(ItemsOf(result->ItemUIs()), (std::vector{v[2], v[5], v[8]}));
    EXPECT_TRUE(Cells().empty());
}

TEST_F(MergeScreenTest, FuseAllLeavesAnEquippedMemberAfterThreeStockOnesAndListsEarlierSingleFuses) {
    // An earlier single fuse raised `single` (Normal to Good); it is still owned and gets listed.
    auto single = Own(kCap, RarityType::Normal);
    Manager().UpgradeInventoryItemRarity(single);
    auto s1 = Own(kBlaster, RarityType::Rare), s2 = Own(kBlaster, RarityType::Rare),
         s3 = Own(kBlaster, RarityType::Rare);
    auto worn = Equipped(kBlaster, RarityType::Rare);
    Open();
    TapOn(screen->FuseAllButton());
    EXPECT_FALSE(Owned(s1));
    EXPECT_FALSE(Owned(s2));
    EXPECT_EQ(s3->Rarity, RarityType::Epic);
    EXPECT_EQ(worn->Rarity, RarityType::Rare);
    EXPECT_TRUE(worn->isEquipped);
    auto* result = controller->GetScreen<InventoryItemMergeAllResultPopUPUI>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(ItemsOf(result->ItemUIs()), (std::vector{single, s3}));
    // The cleared flags reach the stored record at once.
    const std::string stored = engine::Preferences::GetString("Progress", "");
    EXPECT_NE(stored.find("\"PreviousLevelWasMerged\":false"), std::string::npos);
    EXPECT_EQ(stored.find("\"PreviousLevelWasMerged\":true"), std::string::npos);
}

}  // namespace
}  // namespace Corvane::UI::testing
