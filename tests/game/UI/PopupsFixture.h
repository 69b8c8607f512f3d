#pragma once
// PopupsTest: the game UI test world on the shipped screen templates, with the progression in
// memory: a saved record in a memory store, a small item bank and a small turret bank made from
// text, and both managers initialized. Fund and Show helpers keep the tests to what they check.
#include "game/UI/GameUiFixture.h"

#include "Progression/InventoryGlobal.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "Progression/ProgressionTypes.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Corvane::UI::testing {

// Helmet 1 (health, three levels) and gun 2 (attack, two levels).
inline constexpr std::string_view kItemBank = R"({"type":"InventoryBank","items":[
  {"id":1,"name":"Cap","itemType":0,"title":"Cap","upgradingCharacteristics":1,"blueprint":0,"upgradeSteps":[
    {"rarityValues":[{"rarity":2,"value":30}]},{"rarityValues":[{"rarity":2,"value":31}]},
    {"rarityValues":[{"rarity":2,"value":32}]}]},
  {"id":2,"name":"Blaster","itemType":4,"title":"Blaster","upgradingCharacteristics":0,"blueprint":4,"upgradeSteps":[
    {"rarityValues":[{"rarity":0,"value":5}]},{"rarityValues":[{"rarity":0,"value":6}]}]}]})";
// Helmet level L -> L + 1 costs prices[L + 1] soft and blueprintPrices[L + 1] helmet blueprints.
inline constexpr std::string_view kItemParameters = R"({"type":"InventoryParameters","itemUpgradePrices":[
  {"Type":0,"prices":[0,100,250],"blueprintPrices":[0,2,3]},{"Type":4,"prices":[0,40],"blueprintPrices":[0,1]}]})";
// Turrets of unlock stages 1, 3 and 2, in that bank order; kind 1 has three levels.
inline constexpr std::string_view kTurretBank = R"({"type":"TurretsBank","items":[
  {"id":1,"name":"Gun","title":"Gun","description":"Shoots.","unlockLvl":1,"upgradeSteps":[
    {"attack":12,"price":0,"blueprint":0},{"attack":15,"price":10,"blueprint":2},{"attack":18,"price":15,"blueprint":3}]},
  {"id":2,"name":"Laser","title":"Laser","unlockLvl":3,"upgradeSteps":[{"attack":5},{"attack":7,"price":5,"blueprint":1}]},
  {"id":3,"name":"Rocket","title":"Rocket","unlockLvl":2,"upgradeSteps":[{"attack":20},{"attack":25,"price":8,"blueprint":4}]}]})";

class PopupsTest : public GameUiTest {
protected:
    static constexpr int kShowFrames = 14;  // the shipped 0.2 s clips, with a frame to spare

    void SetUp() override {
        GameUiTest::SetUp();
        RegisterProgressionTypes();
        engine::Preferences::UseMemoryStore();
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
        engine::Resources::LoadFromText("DataBanks/InventoryBank", kItemBank);
        engine::Resources::LoadFromText("Parameters/InventoryParameters", kItemParameters);
        engine::Resources::LoadFromText("DataBanks/TurretsBank", kTurretBank);
        Global::InventoryManager()->Initialize();
        Global::TurretsManager()->Initialize();
        engine::Screen::SetSize(1080, 1920);  // the portrait reference the shipped screens are laid out for
    }
    void TearDown() override {
        GameUiTest::TearDown();
        ResetFoundationState();
        engine::Preferences::Reset();
    }

    static Saves::SavesManager& Record() { return Global::SavesManager(); }
    static void AddSoft(int amount) { Record().CurrenciesData().Add(ECurrencyType::Soft, amount); }
    static void AddHard(int amount) { Record().CurrenciesData().Add(ECurrencyType::Hard, amount); }
    static void AddItemBlueprints(int amount) {
        Record().InventoryBlueprintsData().Add(Inventory::InventoryItemBlueprint::Helmet_Blueprint, amount);
    }
    static void AddTurretBlueprints(int turretId, int amount) { Record().TurretsBlueprintsData().Add(turretId, amount); }

    // The text and colour of the label at `path` below the screens root.
    static engine::Text* Label(std::string_view path) {
        engine::RectTransform* rt = engine::testing::UiDriver::Find(path);
        return rt ? rt->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    }
    static std::string TextOf(std::string_view path) {
        engine::Text* t = Label(path);
        return t ? t->GetText() : "<none>";
    }
    static bool IsRed(std::string_view path) {
        engine::Text* t = Label(path);
        return t && t->Color() == glm::vec4(1, 0, 0, 1);
    }
    static bool ActiveAt(std::string_view path) {
        engine::RectTransform* rt = engine::testing::UiDriver::Find(path);
        return rt && rt->GetGameObject()->ActiveInHierarchy();
    }
};

}  // namespace Corvane::UI::testing
