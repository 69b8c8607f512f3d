/*
 * Checks the shipped game data itself: the item bank with its price and rarity tables, the turret
 * bank and the profile levels. The two bank tests open a log capture before they fetch their first
 * asset and end by requiring that nothing at Warning or above was logged, so a loading problem
 * fails them even when the values look right. The last test runs the managers' start-up on the
 * same data and reads the saved text. Five turret kinds are expected in two places, so a new kind
 * means changing both.
 */
#include "game/Progression/ProgressionFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Corvane::testing {
namespace {

using Inventory::ItemTypeCount;
using Inventory::RarityCount;

class ShippedContentTest : public ProgressionTest {
protected:
    // Missing assets, wrong-typed or unknown fields and unknown ids are errors and warnings of the loader.
    static void ExpectNoContentProblems(const engine::LogCapture& log) {
        // EXPECT rather than ASSERT, so one run reports each offending line with its own text.
        for (const auto& line : log.Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }
    void SetUp() override {
        ProgressionTest::SetUp();
        // Assets now come from the shipped files, where the neighbouring suites register small
        // JSON texts through Asset().
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    }
};

TEST_F(ShippedContentTest, ItemsCoverEverySlotAndRarityAndEveryLevelHasAPrice) {
    engine::LogCapture log;
    const auto* bank = Global::InventoryBank();
    const auto* parameters = Global::InventoryParameters();
    ASSERT_TRUE(bank);
    ASSERT_TRUE(parameters);
    // Declared outside the slot loop, so an id has to be unique in the whole bank, not just within
    // its slot.
    std::set<int> ids;
    for (int slot = 0; slot < ItemTypeCount; ++slot) {
        SCOPED_TRACE(slot);
        size_t mostSteps = 0;
        for (const auto& item : bank->Items()) {
            ASSERT_TRUE(item);
            if (static_cast<int>(item->ItemType()) != slot) continue;
            EXPECT_TRUE(ids.insert(item->ID()).second) << "duplicate id " << item->ID();
            EXPECT_FALSE(item->Title().empty());
            EXPECT_FALSE(item->Name().empty());
            EXPECT_EQ(static_cast<int>(item->Blueprint()), slot);
            ASSERT_FALSE(item->UpgradeSteps().empty());
            // The longest item decides how far the slot's price row must reach: items of 3 and 5
            // steps need a row of at least 5 entries.
            mostSteps = std::max(mostSteps, item->UpgradeSteps().size());
            for (const auto& step : item->UpgradeSteps()) {
                for (int r = 0; r < RarityCount; ++r) EXPECT_GT(step.GetValue(static_cast<Inventory::RarityType>(r)), 0);
            }
        }
        ASSERT_GT(mostSteps, 0u) << "no item for this slot";
        const auto& rows = parameters->ItemUpgradePrices();
        // Takes the first row of the slot, the same one the price lookup reads when a type is
        // listed twice.
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return static_cast<int>(r.Type) == slot; });
        ASSERT_NE(row, rows.end());
        EXPECT_GE(row->prices.size(), mostSteps);
        EXPECT_GE(row->blueprintPrices.size(), mostSteps);
        // Entry i is the cost of reaching level i. Entry 0 is left out because items start at
        // level 0 and nobody pays for it.
        for (size_t i = 1; i < mostSteps; ++i) {
            EXPECT_GT(row->prices[i], 0);
            EXPECT_GE(row->blueprintPrices[i], 0);
        }
    }
    std::set<int> rarities;
    int weightSum = 0;
    for (const auto& w : parameters->RarityWeights()) {
        EXPECT_GE(w.Weight, 0);
        rarities.insert(static_cast<int>(w.Rarity));
        weightSum += w.Weight;
    }
    // The set drops repeats, so two weights for one rarity cannot hide that another has none.
    EXPECT_EQ(rarities.size(), static_cast<size_t>(RarityCount));
    EXPECT_GT(weightSum, 0);
    EXPECT_GT(parameters->KillsForItem(), 0);
    EXPECT_GT(parameters->KillsForBlueprint(), 0);
    for (const auto& initial : parameters->InitialItems()) EXPECT_TRUE(initial.GetItem()) << initial.Item;
    ExpectNoContentProblems(log);
}

TEST_F(ShippedContentTest, FiveTurretKindsWithCompleteSteps) {
    engine::LogCapture log;
    const auto* bank = Global::TurretsBank();
    const auto* parameters = Global::TurretsParameters();
    ASSERT_TRUE(bank);
    ASSERT_TRUE(parameters);
    ASSERT_EQ(bank->Items().size(), 5u);
    std::set<int> ids;
    int previousUnlock = 0;
    for (const auto& turret : bank->Items()) {
        SCOPED_TRACE(turret->Name());
        EXPECT_TRUE(ids.insert(turret->ID()).second);
        // Bank order must also be unlock order: a turret may share its predecessor's unlock level
        // but not come below it.
        EXPECT_GE(turret->UnlockLvl(), std::max(previousUnlock, 1));
        previousUnlock = turret->UnlockLvl();
        ASSERT_GE(turret->UpgradeSteps().size(), 2u);
        int attack = 0;
        for (size_t i = 0; i < turret->UpgradeSteps().size(); ++i) {
            const auto& step = turret->UpgradeSteps()[i];
            EXPECT_GE(step.attack, attack);
            attack = step.attack;
            EXPECT_GE(step.price, 0);
            EXPECT_GE(step.blueprint, 0);
            // The first step is the starting level and may be free. A later one must cost
            // something, though either part may be zero.
            if (i > 0) {
                EXPECT_GT(step.price + step.blueprint, 0);
            }
        }
    }
    EXPECT_EQ(bank->Items().front()->UnlockLvl(), 1);  // a new player has a turret from the first stage
    EXPECT_GT(parameters->KillsForBlueprint(), 0);
    EXPECT_EQ(parameters->InitialBlueprints().size(), parameters->InitialBlueprintIds().size());
    ExpectNoContentProblems(log);
}

TEST_F(ShippedContentTest, ProfileThresholdsArePositive) {
    const auto* parameters = Global::ProfileParameters();
    ASSERT_TRUE(parameters);
    ASSERT_GE(parameters->Levels().size(), 2u);
    for (size_t i = 1; i < parameters->Levels().size(); ++i) EXPECT_GT(parameters->Levels()[i], 0);
}

// The start-up fill on the shipped bank: one record per turret kind in the first saved text.
TEST_F(ShippedContentTest, StartUpFillWritesARecordPerTurretKind) {
    Global::InventoryManager()->Initialize();
    Global::TurretsManager()->Initialize();
    EXPECT_EQ(Record().TurretsData().Turrets().size(), 5u);
    // The trailing comma shows that another record follows. The flag is saved as false even for a
    // turret that unlocks at level 1.
    EXPECT_NE(Stored().find(R"("turretsData":{"turrets":[{"ID":1,"Level":0,"isUnlocked":false},)"), std::string::npos);
}

}  // namespace
}  // namespace Corvane::testing
