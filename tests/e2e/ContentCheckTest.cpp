/*
 * Runs the content checks and the resource loader over the shipped content, with the game's types
 * registered and preferences held in memory. Some tests expect the content to pass as it stands;
 * others feed in broken content and expect the problem to be named. The edits are made on parsed
 * JSON and loaded from text, so the files on disk keep their contents. Tests that load by resource
 * path set the content root first, because the fixture does not.
 */
#include "ContentCheck.h"
#include "FirstHourCheck.h"
#include "Startup/GameTypes.h"

#include "support/EngineFixture.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // The lower bounds keep the test from passing on a folder where little or nothing was found,
    // which would also report no problems.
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
    // The slot icons join the same list as the turret and item icons, so one loop below checks
    // them all.
    for (const auto& slot : slots->ItemTypeIcons()) paths.push_back(slot.Icon);
    EXPECT_EQ(slots->ItemTypeIcons().size(), 6u);
    for (const auto& path : paths) {
        const auto sprite = Resources::Load<engine::Sprite>(path);
        // A loaded sprite is not enough: it must also be vector and not the placeholder. The
        // quotes in the message make an empty path visible.
        EXPECT_TRUE(sprite && sprite->IsVector() && !sprite->IsPlaceholder()) << "'" << path << "'";
    }
    // A card hands out its sprite rather than a path, so a failure is reported by the card's name.
    for (const auto& card : Resources::Load<Corvane::Cards::CardsParameters>("Parameters/CardsParameters")->Cards()) {
        const auto& icon = card->Icon();
        EXPECT_TRUE(icon && icon->IsVector() && !icon->IsPlaceholder()) << card->Name();
    }
}

// A designer's edit of one shipped file (read, changed, put in place of the file's asset).
void Edit(const std::string& path, const std::function<void(nlohmann::json&)>& change) {
    std::ifstream in(engine::testing::ShippedContentDir() + "/" + path + ".json");
    // A file that is missing or malformed makes the parse throw, so a mistyped path in a case
    // fails the test instead of editing an empty document.
    nlohmann::json doc = nlohmann::json::parse(in);
    change(doc);
    // Loaded under the same path that the game uses, so later loads see the change. The content
    // root must be set before this, as setting it belongs to the fresh start of each case.
    engine::Resources::LoadFromText(path, doc.dump());
}

// Each edit breaks one promise of the first hour; the check names that promise and where to mend it.
TEST_F(ShippedContent, FirstHourEditsThatBreakAPromiseAreNamedWithTheirFileAndField) {
    // One edit and what the check must say about it. Indexes in the files count from 0 and runs
    // and stages from 1: difficulty[3] is stage 4, and definedRewards[2] is run 3.
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        std::vector<std::string> told;  // fragments of the first problem reported
        size_t problems = 1;             // a broken run can break the promises of later runs too
    };
    const Case cases[] = {
        {"Parameters/LevelsParameters",  // run 1 without its item blueprint
         [](auto& d) { d["definedRewards"][0]["rewards"].erase(1); },
         {"Parameters/LevelsParameters: definedRewards[0]", "after run 1 the first stock item", "1 Gun blueprints"}},
        {"Parameters/LevelsParameters", [](auto& d) { d["definedRewards"][0]["rewards"] = nlohmann::json::array(); },
         {"definedRewards[0]", "run 1 gives no item"}, 3},
        {"Parameters/InventoryParameters",  // the third helmet rare
         [](auto& d) { d["initialItems"][3]["Rarity"] = 2; },
         {"definedRewards[0..2]", "three equal items", "Parameters/InventoryParameters initialItems"}},
        {"Parameters/TurretsParameters", [](auto& d) { d["initialBlueprints"][1] = 2; },
         {"after run 2 the first turret", "Shooting Turret", "Parameters/TurretsParameters initialBlueprints"}},
        {"Parameters/LevelsParameters", [](auto& d) { d["definedRewards"].erase(2); },
         {"definedRewards[2]: run 3 has no scripted rewards"}},
        {"Parameters/LevelsParameters", [](auto& d) { d["difficulty"][3]["damageMultiplier"] = 0.5; },
         {"difficulty[3]: stage 4 is easier than stage 3"}},
        {"Levels/Level4", [](auto& d) { d.erase("planetTemplate"); }, {"Levels/Level4: planetTemplate: stage 4"}},
        {"Levels/Level2", [](auto& d) { d["actions"] = nlohmann::json::array(); },
         {"Levels/Level2: actions: stage 2 spawns no enemy"}},
        {"Parameters/CardsParameters",
         [](auto& d) {
             // The card is found by its path, not by a fixed index, so reordering the pool does
             // not matter. It must be in the pool, since erase needs a real element and not end().
             auto& pool = d["cards"];
             pool.erase(std::find(pool.begin(), pool.end(), "Cards/BuildTesla"));
         },
         {"Parameters/CardsParameters: cards: the turret Tesla", "no build card"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told.front());
        // Takes the engine down and up again so that no edit of the previous case remains. The
        // pair stays balanced with the framework's own SetUp before the loop and TearDown after
        // it.
        TearDown();
        SetUp();
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
        Edit(c.file, c.change);
        const auto problems = corvane_tools::CheckFirstHour();
        // An exact count, so an edit that sets off unrelated problems fails too. Each case expects
        // at least one, which makes front() valid in the loop below.
        ASSERT_EQ(problems.size(), c.problems) << (problems.empty() ? "" : problems.front() + " ...");
        for (const auto& fragment : c.told) {
            EXPECT_NE(problems.front().find(fragment), std::string::npos) << problems.front();
        }
    }
}

// Everything a copy holds: names, flags, layers, components and every field they write, depth first.
std::string Describe(const engine::GameObject* go) {
    // Name, active flag and layer open the text of each object, so two copies can be compared as
    // plain strings and a mismatch shows where they differ.
    std::string text = go->Name() + (go->ActiveSelf() ? " on" : " off") + " layer " + std::to_string(go->Layer()) + "\n";
    for (const auto& c : go->Components()) {
        text += "  " + std::string(c->GetTypeName()) + (c->Enabled() ? " " : " disabled ");
        // The component's own BindFields does the writing, so a field that it does not bind is not
        // compared.
        text += engine::WriteJsonText([&c](engine::FieldBinder& b) { c->BindFields(b); }) + "\n";
    }
    // Children follow in their order under the parent, so a copy with the same children in another
    // order counts as different.
    for (const engine::Transform* child : go->GetTransform()->Children()) text += Describe(child->GetGameObject());
    return text;
}

// The first copy of a template is built from its JSON and prepares the template; later copies are
// built from the preparation and must hold the same, for every shipped template.
TEST_F(ShippedContent, EveryShippedTemplateCopiesAlikeFromItsPreparation) {
    const std::string root = engine::testing::ShippedContentDir();
    engine::Resources::SetContentRoot(root);
    engine::LogCapture quiet;
    int templates = 0;
    for (const std::string& path : engine::Resources::ListAll()) {
        // Only paths with a JSON file of their own under the content root are tried.
        if (!std::filesystem::exists(root + "/" + path + ".json")) continue;
        auto templ = engine::Resources::Load<engine::Template>(path);
        // A path that does not load as a Template is passed over here, not counted as a failure.
        if (!templ) continue;
        SCOPED_TRACE(path);
        // The order matters: this call takes the JSON route and the next one the prepared route.
        // Swapping in a copy made earlier would compare two prepared copies.
        engine::GameObject* first = templ->BuildCopy();
        engine::GameObject* second = templ->BuildCopy();
        EXPECT_EQ(Describe(second), Describe(first));
        // Both copies go before the next template is built, so they do not pile up in the scene.
        engine::DestroyImmediate(first);
        engine::DestroyImmediate(second);
        ++templates;
    }
    // Guards against the skips above leaving the loop with little to compare.
    EXPECT_GT(templates, 30);
}

}  // namespace
