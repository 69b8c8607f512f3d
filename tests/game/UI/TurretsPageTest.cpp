/*
 * Drives the shipped turrets page on a lobby canvas and checks what a player would see: cell
 * order, lock and progress drawing, upgrade badges and the popup behind a cell. Tests that need
 * currencies or blueprints add them first, then call Open, which sets the completed stages and
 * builds the page and a tab badge together. Cells are read by child path, and taps land at screen
 * positions, so layout and hit testing take part in the result.
 */
#include "game/UI/PopupsFixture.h"

#include "UI/AlertTemplateUI.h"
#include "UI/ButtonUI.h"
#include "UI/Screens/TurretItemPopupUI.h"
#include "UI/TurretItemUI.h"
#include "UI/TurretTabButton.h"
#include "UI/TurretsGridUI.h"
#include "UI/TurretsPage.h"

#include "engine/ui/Slider.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace Corvane::UI::testing {
namespace {

using engine::testing::UiDriver;

// The shipped turrets page and a turrets tab badge on a lobby canvas, over the fixture's turret
// bank (unlock stages 1, 3, 2 in bank order).
class TurretsPageTest : public PopupsTest {
protected:
    // Call this after the blueprints and levels are in place, since the tests read the cells
    // straight after it. The completed stages are set before the page is built because they decide
    // which kinds are unlocked: with 1 completed, the kinds opening at stages 1 and 2 are unlocked
    // and the stage 3 kind stays locked.
    void Open(int completedStages) {
        Record().SetCompletedLevels(completedStages);
        lobby = MakeCanvas("Lobby");
        auto pageTemplate = engine::Resources::Load<engine::Template>("Templates/UI/TurretsPage");
        ASSERT_NE(pageTemplate, nullptr);
        page = engine::Instantiate<TurretsPage>(pageTemplate, lobby->GetTransform());
        ASSERT_NE(page, nullptr);
        auto tabTemplate = std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Test/TurretTab", R"({
            "type": "Template", "name": "Tab", "rect": {},
            "components": [{"type": "AlertTemplateUI", "alertPoint": "@Badge"},
                           {"type": "TurretTabButton", "alertPoint": "@:AlertTemplateUI"}],
            "children": [{"name": "Badge", "rect": {}, "active": false}]})"));
        // The badge is the template's single child and starts inactive, so finding it active later
        // means the tab's alert switched it on.
        tabBadge = engine::Instantiate(tabTemplate, lobby->GetTransform())->GetTransform()->GetChild(0)->GetGameObject();
        UiDriver::Frames(1);
    }
    // Whatever the player reports becomes a non-fatal test failure, so the rest of the test still
    // runs.
    Corvane::testing::ScriptedPlayer player{[](const std::string& m) { ADD_FAILURE() << m; }};
    // The index is the place in the grid, with unlocked kinds first, not the place in the bank.
    TurretItemUI* Cell(size_t i) const { return page->TurretsGridUI()->TurretItems().at(i).Get(); }
    // Follows slash-separated child names down from the cell; a name without a match gives null.
    // For "Lock/Text" the first pass takes characters 0 to 3, the second starts at 5 and runs to
    // the end, and start then becomes 10, past the length of 9, which ends the loop. Inactive
    // children are found too, as the checks on hidden parts need.
    static engine::GameObject* Child(TurretItemUI* cell, std::string_view path) {
        engine::Transform* t = cell->GetTransform();
        size_t start = 0;
        while (t && start <= path.size()) {
            // For the last name find returns npos, which min cuts down to the path's length.
            const size_t end = std::min(path.find('/', start), path.size());
            engine::Transform* next = nullptr;
            for (size_t k = 0; k < t->ChildCount(); ++k) {
                if (t->GetChild(k)->GetGameObject()->Name() == path.substr(start, end - start)) next = t->GetChild(k);
            }
            t = next;
            start = end + 1;
        }
        return t ? t->GetGameObject() : nullptr;
    }
    static std::string CellText(TurretItemUI* cell, std::string_view path) {
        engine::GameObject* go = Child(cell, path);
        return go && go->GetComponent<engine::Text>() ? go->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    static bool Badge(TurretItemUI* cell) { return Child(cell, "Alert/Badge")->ActiveSelf(); }
    // Runs a frame and updates the layout first, because the tap goes to the centre of the cell's
    // screen rectangle and a stale rectangle would send it elsewhere.
    static void TapCell(TurretItemUI* cell) {
        UiDriver::Frames(1);
        engine::UiSystem::UpdateLayout();
        const engine::UiRect r = static_cast<engine::RectTransform*>(cell->GetTransform())->ScreenRect();
        UiDriver::TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    engine::GameObject* lobby = nullptr;
    TurretsPage* page = nullptr;
    engine::GameObject* tabBadge = nullptr;
};

TEST_F(TurretsPageTest, UnlockedKindsComeFirstAndLockedOnesShowTheirStage) {
    Open(1);  // the next stage is 2
    ASSERT_EQ(page->TurretsGridUI()->TurretItems().size(), 3u);
    EXPECT_EQ(Cell(0)->turretItem()->ID, 1);
    EXPECT_EQ(Cell(1)->turretItem()->ID, 3);
    EXPECT_EQ(Cell(2)->turretItem()->ID, 2);
    EXPECT_TRUE(Cell(1)->turretItem()->isUnlocked);  // the cell's test is stored in the record

    TurretItemUI* locked = Cell(2);
    EXPECT_EQ(CellText(locked, "Lock/Text"), "Unlock at LV.3");
    EXPECT_EQ(CellText(locked, "Title"), "Laser");
    EXPECT_TRUE(Child(locked, "Lock")->ActiveSelf());
    EXPECT_FALSE(Child(locked, "UnlockElements")->ActiveSelf());
    EXPECT_FALSE(Child(locked, "Icon")->ActiveSelf());
    EXPECT_FALSE(locked->Button()->Interactable());
    EXPECT_FALSE(locked->turretItem()->isUnlocked);
    // Tapping the position instead of calling the button shows that a locked cell opens nothing;
    // the frames after it give a popup time to appear if one had been asked for.
    TapCell(locked);
    UiDriver::Frames(kShowFrames);
    EXPECT_EQ(ScreenCount(), 0);

    EXPECT_FALSE(Child(Cell(0), "Lock")->ActiveSelf());
    EXPECT_TRUE(Child(Cell(0), "Icon")->ActiveSelf());
    EXPECT_EQ(CellText(Cell(0), "UnlockElements/Level"), "1");
}

TEST_F(TurretsPageTest, ProgressCountsBlueprintsTowardTheNextStepOrTheLastOne) {
    AddTurretBlueprints(3, 1);
    // Level counts from 0 while the label counts from 1, so level 2 is drawn as "3" at the end of
    // this test.
    Global::TurretsManager()->GetTurretItem(*Global::TurretsBank()->GetItem(1))->Level = 2;  // last level
    AddTurretBlueprints(1, 1);
    Open(1);
    struct Case {
        size_t cell;
        const char* text;
        float value;
        bool fill;
    };
    const Case cases[] = {
        {0, "1/3", 1.f / 3.f, true},  // at the last level: against the last step's need
        {1, "1/4", 0.25f, true},
        {2, "0/1", 0.f, false},  // none owned: an empty bar without a fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TurretItemUI* cell = Cell(c.cell);
        EXPECT_EQ(CellText(cell, "UnlockElements/Progress/Text"), c.text);
        auto* bar = Child(cell, "UnlockElements/Progress")->GetComponent<engine::Slider>();
        EXPECT_FLOAT_EQ(bar->Value(), c.value);
        EXPECT_EQ(Child(cell, "UnlockElements/Progress/Fill")->ActiveSelf(), c.fill);
    }
    EXPECT_EQ(CellText(Cell(0), "UnlockElements/Level"), "3");
}

TEST_F(TurretsPageTest, BadgesFollowEveryUpgradeRequestWhileEnabled) {
    // The first upgrade of kind 1 costs 10 hard and 2 blueprints, so this pays for exactly one.
    AddHard(10);
    AddTurretBlueprints(1, 2);
    AddTurretBlueprints(2, 5);  // locked kind: its badge is never set
    Open(1);
    EXPECT_TRUE(Badge(Cell(0)));
    EXPECT_FALSE(Badge(Cell(1)));
    EXPECT_FALSE(Badge(Cell(2)));
    EXPECT_TRUE(tabBadge->ActiveSelf());

    // The wallet empties without an event; an upgrade that cannot be paid still redraws.
    Record().CurrenciesData().Spend(ECurrencyType::Hard, 10);
    EXPECT_TRUE(Badge(Cell(0)));
    // Kind 3 has no blueprints, so its level stays 0, yet the request makes the grid and the tab
    // look at the wallet again.
    Global::TurretsManager()->UpgradeTurret(Cell(1)->turretItem());
    EXPECT_EQ(Cell(1)->turretItem()->Level, 0);
    EXPECT_FALSE(Badge(Cell(0)));
    EXPECT_FALSE(tabBadge->ActiveSelf());

    // A hidden page's grid stops listening; the tab badge goes on.
    page->Hide();
    // Kind 1 can be paid for again, so the two badges now differ: the hidden grid keeps its old
    // answer while the tab shows the new one.
    AddHard(10);
    Global::TurretsManager()->UpgradeTurret(Cell(1)->turretItem());
    EXPECT_FALSE(Badge(Cell(0)));
    EXPECT_TRUE(tabBadge->ActiveSelf());
}

TEST_F(TurretsPageTest, TheCellOpensThePopupWhichRedrawsItAfterAnUpgrade) {
    AddHard(25);
    AddTurretBlueprints(1, 5);
    Open(1);
    TapCell(Cell(0));
    auto* popup = controller->GetScreen<Screens::TurretItemPopupUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Item(), Cell(0)->turretItem());
    UiDriver::Frames(kShowFrames);
    player.TapButton(popup->UpgradeButton());
    EXPECT_EQ(CellText(Cell(0), "UnlockElements/Level"), "2");
    EXPECT_EQ(CellText(Cell(0), "UnlockElements/Progress/Text"), "3/3");
    EXPECT_TRUE(Badge(Cell(0)));  // 15 hard and 3 blueprints pay the next level

    // The lobby may go while the popup is up: the callback finds no cell and does nothing.
    engine::Destroy(lobby);
    // Lets the destruction take effect before the next tap.
    UiDriver::Frames(1);
    player.TapButton(popup->UpgradeButton());
    // The level is read through the popup because the cells went with the lobby. It rose from 1 to
    // 2, so the upgrade itself does not depend on the cell.
    EXPECT_EQ(popup->Item()->Level, 2);
}

}  // namespace
}  // namespace Corvane::UI::testing
