#include "ContentCheck.h"
#include "Startup/GameTypes.h"

#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Sprite.h"
#include "game/Battle/Cards/CardConfig.h"
#include "game/Battle/Cards/CardsParameters.h"
#include "game/Progression/InventoryBank.h"
#include "game/Progression/InventoryParameters.h"
#include "game/Progression/TurretsBank.h"

namespace {

class ShippedContent : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::UseMemoryStore();
        Corvane::RegisterGameTypes();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Preferences::Reset();
    }
};

TEST_F(ShippedContent, EveryAssetTemplateAndSceneLoadsWithoutAProblem) {
    const auto report = corvane_tools::CheckContent(engine::testing::ShippedContentDir());
    EXPECT_GT(report.scenes, 2);
    EXPECT_GT(report.templates + report.assets, 20);
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
}

TEST_F(ShippedContent, ABrokenEditIsReported) {
    const auto report = corvane_tools::CheckContent(engine::testing::FixturesDir());
    EXPECT_FALSE(report.problems.empty()) << "the fixtures hold broken files on purpose";
}

// Icons are named by plain resource paths, which the loader cannot check: a typo would show an
// empty image. Every one the shipped definitions name must be a drawn picture.
TEST_F(ShippedContent, EveryIconTheDefinitionsNameIsADrawnPicture) {
    using engine::Resources;
    Resources::SetContentRoot(engine::testing::ShippedContentDir());
    std::vector<std::string> paths;
    for (const auto& t : Resources::Load<Corvane::Turrets::TurretsBank>("DataBanks/TurretsBank")->Items()) {
        paths.push_back(t->Icon());
        paths.push_back(t->SimpleIcon());
    }
    for (const auto& item : Resources::Load<Corvane::Inventory::InventoryBank>("DataBanks/InventoryBank")->Items())
        paths.push_back(item->Icon());
    const auto slots = Resources::Load<Corvane::Inventory::InventoryParameters>("Parameters/InventoryParameters");
    for (const auto& slot : slots->ItemTypeIcons()) paths.push_back(slot.Icon);
    EXPECT_EQ(slots->ItemTypeIcons().size(), 6u);
    for (const auto& path : paths) {
        const auto sprite = Resources::Load<engine::Sprite>(path);
        EXPECT_TRUE(sprite && sprite->IsVector() && !sprite->IsPlaceholder()) << "'" << path << "'";
    }
    for (const auto& card : Resources::Load<Corvane::Cards::CardsParameters>("Parameters/CardsParameters")->Cards()) {
        const auto& icon = card->Icon();
        EXPECT_TRUE(icon && icon->IsVector() && !icon->IsPlaceholder()) << card->Name();
    }
}

}  // namespace
