/*
 * Runs the shipped inventory page against a test inventory and checks what it draws after items
 * are gained, equipped, upgraded or deleted. Each test fills the inventory, builds the page with
 * MakePage and then changes items through the manager or through taps; a visible page redraws from
 * the manager's events, while a hidden one keeps its last drawing. Cells, Child and SlotCell read
 * the result from the live objects, so they are called again after every change rather than kept.
 */
#include "game/UI/InventoryUiFixture.h"

#include "Battle/Heroes/HeroParameters.h"
#include "UI/ButtonUI.h"
#include "UI/EquippedItemUI.h"
#include "UI/EquippedItemsGridUI.h"
#include "UI/InStockItemsGridUI.h"
#include "UI/InventoryItemMergeScreenUI.h"
#include "UI/InventoryPage.h"
#include "UI/Screens/InventoryItemPopupUI.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "support/ScriptedPlayer.h"

namespace Corvane::UI::testing {
namespace {

class InventoryPageTest : public InventoryUiTest {
protected:
    // The shipped page, active from the start as the lobby's first page is.
    InventoryPage* MakePage() {
        // The page is parented to the screens root so that it lies on the canvas, where taps can
        // reach it. The frame that follows gives it time to start and fill before anything is
        // read.
        page = engine::Instantiate<InventoryPage>(
            engine::Resources::Load<engine::Template>("Templates/UI/InventoryPage"), controller->ScreensRoot());
        EXPECT_NE(page, nullptr);
        Frames(1);
        return page;
    }
    // Returns the grid's own list by reference. A rebuild changes that list, so an element taken
    // from it should not be held across an inventory change.
    const std::vector<engine::Ref<InventoryItemUI>>& Cells() const { return page->InStockItemsGridUI()->ItemUIs(); }
    EquippedItemUI* SlotCell(ItemTypes slot) const {
        for (const auto& cell : page->EquippedItemsGrid()->EquippedItemsSlots())
            if (cell->ItemType() == slot) return cell.Get();
        return nullptr;
    }
    // Walks a path such as "Info/Level" one name at a time through direct children. Going through
    // the transforms also finds inactive objects, which many checks here need. If siblings share a
    // name the last one wins, and a name that is not found gives null, which ends the walk.
    static engine::GameObject* Child(EquippedItemUI* cell, const std::string& path) {
        engine::Transform* t = cell->GetTransform();
        size_t start = 0;
        while (t && start <= path.size()) {
            const size_t end = path.find('/', start);
            // On the last part end is npos, and the huge length that results makes substr take the
            // rest of the string. The check below has to leave the loop before end + 1 wraps round
            // to 0.
            const std::string name = path.substr(start, end - start);
            engine::Transform* next = nullptr;
            for (size_t i = 0; i < t->ChildCount(); ++i)
                if (t->GetChild(i)->GetGameObject()->Name() == name) next = t->GetChild(i);
            t = next;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return t ? t->GetGameObject() : nullptr;
    }
    InventoryPage* page = nullptr;
    Corvane::testing::ScriptedPlayer player{[](const std::string& m) { ADD_FAILURE() << m; }};
};

TEST_F(InventoryPageTest, StockIsShownRarestFirstInStockOrderAndBadgesTheBestCandidatePerSlot) {
    auto a = Own(kBlaster, RarityType::Rare), b = Own(kRay, RarityType::Normal), c = Own(kCap, RarityType::Rare),
         d = Own(kRay, RarityType::Epic), e = Own(kBlaster, RarityType::Epic);
    MakePage();
    // The two Epic guns come first, d before e because d was gained earlier; then the Rare a and c
    // in the same way, and the Normal b last.
    EXPECT_EQ(ItemsOf(Cells()), (std::vector{d, e, a, c, b}));
    // Nothing equipped: per slot, the first cell of the highest rarity (d of the guns, c of the helmets).
    EXPECT_EQ(BadgesOf(Cells()), (std::vector<bool>{true, false, false, true, false}));

    // An Epic gun equipped: no stock gun is worth it any more; the grid rebuilds without it.
    Manager().EquipItem(e);
    // The equipped e leaves the stock grid. The other Epic gun d loses its badge, since a
    // candidate has to be of a higher rarity than the worn item, not an equal one.
    EXPECT_EQ(ItemsOf(Cells()), (std::vector{d, a, c, b}));
    EXPECT_EQ(BadgesOf(Cells()), (std::vector<bool>{false, false, true, false}));
    // A Legendary gun arrives: it leads the grid and carries the badge.
    auto legend = Own(kRay, RarityType::Legendary);
    EXPECT_EQ(ItemsOf(Cells()).front(), legend);
    EXPECT_EQ(BadgesOf(Cells()), (std::vector<bool>{true, false, false, true, false}));
}

TEST_F(InventoryPageTest, APageKeptInactiveInItsParentFillsWhenFirstShown) {
    auto gun = Equipped(kBlaster, RarityType::Good);
    auto cap = Own(kCap, RarityType::Normal);
    auto* lobby = engine::Instantiate(
        std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Test/Lobby", R"({
        "type": "Template", "name": "Lobby", "rect": {},
        "children": [{"name": "Inventory", "active": false, "template": "Templates/UI/InventoryPage"}]})")),
        controller->ScreensRoot());
    // The argument true makes the search include inactive objects; the page is inactive at this
    // point.
    page = lobby->GetComponentInChildren<InventoryPage>(true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PageType(), Screens::PageType::Inventory);
    Own(kRay, RarityType::Normal);  // while inactive: nothing listens yet
    page->Show();
    Frames(1);
    // The cap and the gun gained while the page was inactive are both listed, since the first
    // showing reads the whole stock. The equipped gun is not part of it, and the Normal gun gets
    // no badge against the worn Good one.
    EXPECT_EQ(ItemsOf(Cells()).size(), 2u);
    EXPECT_EQ(BadgesOf(Cells()), (std::vector<bool>{true, false}));  // the cap, for the empty helmet slot
    EXPECT_EQ(SlotCell(ItemTypes::Gun)->inventoryItem(), gun);
}

TEST_F(InventoryPageTest, EquippedCellsShowTheirSlotAndTheUpgradeBadge) {
    auto gun = Equipped(kBlaster, RarityType::Rare);
    auto stockGun = Own(kRay, RarityType::Normal);
    MakePage();

    EquippedItemUI* empty = SlotCell(ItemTypes::Helmet);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isEquipped());
    EXPECT_FALSE(empty->Button()->Interactable());
    EXPECT_TRUE(Child(empty, "Slot")->ActiveSelf());
    EXPECT_TRUE(Child(empty, "Empty")->ActiveSelf());
    EXPECT_FALSE(Child(empty, "Info")->ActiveSelf());
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(Child(empty, "Frames/R" + std::to_string(r))->ActiveSelf());

    EquippedItemUI* filled = SlotCell(ItemTypes::Gun);
    EXPECT_EQ(filled->inventoryItem(), gun);
    EXPECT_TRUE(filled->Button()->Interactable());
    EXPECT_FALSE(Child(filled, "Empty")->ActiveSelf());
    // There is one frame object for each of the five rarities, and Rare has index 2, so only R2 is
    // on.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Child(filled, "Frames/R" + std::to_string(r))->ActiveSelf(), r == 2);
    EXPECT_FALSE(filled->IsAlertShown());  // the next level is not affordable

    // Funds arrive: the badge follows the next redraw (an equip event), and after the paid upgrade
    // every gun cell, stock and equipped, shows level 2; at the last level the badge goes.
    Record().CurrenciesData().Add(ECurrencyType::Soft, 1000);
    Record().InventoryBlueprintsData().Add(Inventory::InventoryItemBlueprint::Gun_Blueprint, 10);
    Manager().OnEquip.Raise();
    EXPECT_TRUE(filled->IsAlertShown());
    Manager().UpgradeInventoryItem(gun);
    EXPECT_EQ(Child(filled, "Info/Level")->GetComponent<engine::Text>()->GetText(), "2");
    ASSERT_EQ(ItemsOf(Cells()), (std::vector{stockGun}));
    // The upgrade level belongs to the slot, not to the item: the stock gun's own Level stays 1
    // although its cell shows the raised level.
    EXPECT_EQ(stockGun->Level, 1);
    EXPECT_TRUE(filled->IsAlertShown());
    Manager().UpgradeInventoryItem(gun);
    EXPECT_EQ(Child(filled, "Info/Level")->GetComponent<engine::Text>()->GetText(), "3");
    EXPECT_FALSE(filled->IsAlertShown());
}

TEST_F(InventoryPageTest, AHiddenPageIgnoresTheInventoryAndIsNotRedrawnWhenShownAgain) {
    Own(kBlaster, RarityType::Normal);
    Own(kBlaster, RarityType::Normal);
    MakePage();
    auto* fuseBadge = page->FuseButton()->GetTransform()->GetChild(1)->GetGameObject();
    // The badge is taken by child index, so its name is checked first; a reordered template then
    // fails here and not in a later, less obvious check.
    ASSERT_EQ(fuseBadge->Name(), "Alert");
    EXPECT_FALSE(fuseBadge->ActiveSelf());
    Own(kBlaster, RarityType::Normal);  // a third: the fuse badge comes on
    EXPECT_EQ(Cells().size(), 3u);
    EXPECT_TRUE(fuseBadge->ActiveSelf());

    page->Hide();
    Own(kRay, RarityType::Good);
    // Behind the hidden page one gun is added and one blaster deleted, which leaves two blasters
    // and nothing to fuse. The page still shows its three old cells and the badge after Show. The
    // next event brings it up to date: 3 + 1 - 1 + 1 = 4 cells, and the badge goes off.
    Manager().Delete(Manager().GetInStockItems().front());
    page->Show();
    EXPECT_EQ(Cells().size(), 3u);
    EXPECT_TRUE(fuseBadge->ActiveSelf());
    Own(kCap, RarityType::Normal);  // listening again
    EXPECT_EQ(Cells().size(), 4u);
    EXPECT_FALSE(fuseBadge->ActiveSelf());
}

// The stats are the hero's tuned base values plus the equipment's totals.
TEST_F(InventoryPageTest, StatsAndTheTabBadgeFollowEquipsAndUpgrades) {
    // The type has to be registered before the text below is loaded, as the JSON names it.
    engine::AssetRegistry::Register<HeroParameters>();
    engine::Resources::LoadFromText("Parameters/HeroParameters",
                                    R"({"type": "HeroParameters", "initialDamage": 12.5, "initialHealth": 100})");
    auto* tab =
        engine::Instantiate(std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Test/Tab", R"({
        "type": "Template", "name": "Tab", "rect": {},
        "components": [{"type": "AlertTemplateUI", "alertPoint": "@Alert"}, {"type": "InventoryTabButton", "alertPoint": "@:AlertTemplateUI"}],
        "children": [{"name": "Alert", "active": false, "rect": {}}]})")),
                            controller->ScreensRoot());
    engine::GameObject* tabBadge = tab->GetTransform()->GetChild(0)->GetGameObject();
    MakePage();
    auto text = [](const char* path) {
        return engine::testing::UiDriver::Find(path)->GetGameObject()->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(text("Stats/Damage"), "12.5");
    EXPECT_EQ(text("Stats/Health"), "100");
    EXPECT_FALSE(tabBadge->ActiveSelf());

    auto gun = Own(kBlaster, RarityType::Rare);  // worth equipping
    EXPECT_TRUE(tabBadge->ActiveSelf());
    // Equipping the only stock item leaves nothing worth equipping, and there are no funds for an
    // upgrade yet, so the tab badge goes off.
    Manager().EquipItem(gun);
    EXPECT_EQ(text("Stats/Damage"), "42.5");  // a Rare blaster adds 30
    EXPECT_EQ(text("Stats/Health"), "100");
    EXPECT_FALSE(tabBadge->ActiveSelf());
    Record().CurrenciesData().Add(ECurrencyType::Soft, 1000);
    Record().InventoryBlueprintsData().Add(Inventory::InventoryItemBlueprint::Gun_Blueprint, 10);
    Manager().UpgradeInventoryItem(gun);
    // Level 2 of the Rare blaster adds 31 instead of 30: 12.5 + 31 = 43.5.
    EXPECT_EQ(text("Stats/Damage"), "43.5");
    EXPECT_TRUE(tabBadge->ActiveSelf());  // the next level is affordable too
}

TEST_F(InventoryPageTest, CellsOpenTheItemPopupAndAnUpgradeThereRedrawsTheSlot) {
    auto worn = Equipped(kBlaster, RarityType::Rare);
    auto spare = Own(kRay, RarityType::Normal);
    Record().CurrenciesData().Add(ECurrencyType::Soft, 1000);
    Record().InventoryBlueprintsData().Add(Inventory::InventoryItemBlueprint::Gun_Blueprint, 10);
    MakePage();
    TapOn(SlotCell(ItemTypes::Helmet)->Button());  // an empty slot opens nothing
    EXPECT_EQ(controller->GetScreen<Screens::InventoryItemPopupUI>(), nullptr);

    player.TapButton(Cells()[0]->Button());
    auto* popup = controller->GetScreen<Screens::InventoryItemPopupUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Item(), spare);
    controller->HideScreen<Screens::InventoryItemPopupUI>();
    // Waits out the hiding of the first popup, so that the popup found after the next tap is the
    // one that tap opened.
    Frames(kScreenFrames);

    player.TapButton(SlotCell(ItemTypes::Gun)->Button());
    popup = controller->GetScreen<Screens::InventoryItemPopupUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Item(), worn);
    Frames(kScreenFrames);
    player.TapButton(popup->UpgradeButton());
    EXPECT_EQ(Child(SlotCell(ItemTypes::Gun), "Info/Level")->GetComponent<engine::Text>()->GetText(), "2");
    EXPECT_EQ(Cells()[0]->inventoryItem(), spare);
    // The spare gun was not upgraded itself, but its cell shows level 2 as well, because the level
    // is shared by the whole gun slot.
    EXPECT_EQ(Cells()[0]->GetTransform()->GetChild(2)->GetGameObject()->GetComponent<engine::Text>()->GetText(), "2");
}

// A stored item whose ID no definition has and one whose rarity no picture has stay owned and
// listed with a placeholder (no icon, no rarity frame); each fault is logged once, however often
// they redraw, and both are saved back as they were.
TEST_F(InventoryPageTest, UnknownItemIdAndRarityShowPlaceholdersLogOnceAndStay) {
    // Capturing starts before the page exists, so the first drawing is counted along with the
    // later redraws.
    engine::LogCapture log;
    auto lost = OwnUndefined(99, ItemTypes::Gun, RarityType::Epic);
    // The rarities run from 0 to 4, so 9 is a stored value that matches none of them.
    auto odd = Equipped(kCap, static_cast<RarityType>(9));
    MakePage();
    ASSERT_EQ(ItemsOf(Cells()), (std::vector{lost}));
    EXPECT_EQ(Cells()[0]->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::UiImage>()->GetSprite(), nullptr);
    EquippedItemUI* helmet = SlotCell(ItemTypes::Helmet);
    EXPECT_EQ(helmet->inventoryItem(), odd);
    EXPECT_TRUE(Child(helmet, "Info")->ActiveSelf());
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(Child(helmet, "Frames/R" + std::to_string(r))->ActiveSelf()) << r;

    // Its popup draws what it can and sells nothing; equipping it still works and redraws the page.
    TapOn(Cells()[0].Get());
    auto* popup = controller->GetScreen<Screens::InventoryItemPopupUI>();
    ASSERT_NE(popup, nullptr);
    Frames(kScreenFrames);
    EXPECT_FALSE(popup->UpgradeButton()->Interactable());
    // Only the item's type decides the slot, so an item without a definition can still be equipped
    // as a gun.
    TapOn(popup->EquipButton());
    EXPECT_TRUE(lost->isEquipped);
    EXPECT_EQ(SlotCell(ItemTypes::Gun)->inventoryItem(), lost);
    TapOn(helmet->Button());  // the odd rarity's popup
    ASSERT_NE(controller->GetScreen<Screens::InventoryItemPopupUI>(), nullptr);

    // The page, the popup and the redraw after equipping have all drawn the item by now, yet one
    // log entry is expected for each fault.
    EXPECT_EQ(log.CountContaining(" 99"), 1u);
    EXPECT_EQ(log.CountContaining("rarity 9"), 1u);
    EXPECT_TRUE(Owned(lost));
    EXPECT_TRUE(Owned(odd));
    const std::string stored = engine::Preferences::GetString("Progress", "");
    // The saved text must hold the values as they came in, the ID 99 and below it the rarity 9,
    // and not a corrected or default value.
    EXPECT_NE(stored.find(R"({"ID":99,"ItemType":4,"Rarity":3,)"), std::string::npos);
    EXPECT_NE(stored.find(R"("ItemType":0,"Rarity":9,)"), std::string::npos);
}

TEST_F(InventoryPageTest, TheFuseButtonOpensTheMergeScreen) {
    MakePage();
    Frames(1);
    // The tap goes by object path, so renaming the page or its Fuse child breaks this test. A
    // frame is run before the merge screen is looked for.
    engine::testing::UiDriver::Tap("InventoryPage/Fuse");
    Frames(1);
    EXPECT_NE(controller->GetScreen<InventoryItemMergeScreenUI>(), nullptr);
}

}  // namespace
}  // namespace Corvane::UI::testing
