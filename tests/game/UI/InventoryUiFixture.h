#pragma once
// InventoryUiTest: the UI test world over the shipped content (screens, the item cell and the
// inventory page templates) with a small item bank and slot prices made from text, the
// progression in a fresh saved record kept in memory, and helpers to own and equip items.
#include "game/UI/GameUiFixture.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

#include "Foundation/FoundationTypes.h"
#include "Progression/SavesManager.h"
#include "Progression/ProgressionGlobal.h"
#include "Progression/ProgressionTypes.h"
#include "UI/InventoryItemUI.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Screen.h"

#include <string>
#include <vector>

namespace Corvane::UI::testing {

using Inventory::InventoryItemPtr;
using Inventory::ItemTypes;
using Inventory::RarityType;

// Guns 1 "Blaster" and 2 "Ray", helmet 3 "Cap"; three levels each, a value for every rarity
// (value = 10 * (rarity + 1) + level).
inline std::string InventoryBankText() {
    auto steps = [] {
        std::string s;
        for (int level = 0; level < 3; ++level) {
            s += level ? "," : "";
            s += R"({"rarityValues":[)";
            for (int r = 0; r < 5; ++r)
                s += (r ? "," : "") + std::string(R"({"rarity":)") + std::to_string(r) + R"(,"value":)" +
                     std::to_string(10 * (r + 1) + level) + "}";
            s += "]}";
        }
        return s;
    }();
    return R"({"type":"InventoryBank","items":[
      {"id":1,"name":"Blaster","itemType":4,"title":"Blaster","upgradingCharacteristics":0,"blueprint":4,"upgradeSteps":[)" +
           steps + R"(]},
      {"id":2,"name":"Ray","itemType":4,"title":"Ray","upgradingCharacteristics":0,"blueprint":4,"upgradeSteps":[)" +
           steps + R"(]},
      {"id":3,"name":"Cap","itemType":0,"title":"Cap","upgradingCharacteristics":1,"blueprint":0,"upgradeSteps":[)" +
           steps + "]}]}";
}

class InventoryUiTest : public GameUiTest {
protected:
    static constexpr int kScreenFrames = 14;  // the shipped 0.2 s show and hide clips, and a frame to spare
    static constexpr int kBlaster = 1, kRay = 2, kCap = 3;

    void SetUp() override {
        ResetFoundationState();  // before the fixture's screen controller registers itself
        GameUiTest::SetUp();
        RegisterProgressionTypes();
        engine::Preferences::UseMemoryStore();
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
        engine::Resources::LoadFromText("DataBanks/InventoryBank", InventoryBankText());
        engine::Resources::LoadFromText("Parameters/InventoryParameters", R"({"type":"InventoryParameters",
            "itemUpgradePrices":[{"Type":4,"prices":[0,100,200],"blueprintPrices":[0,2,2]},
                                 {"Type":0,"prices":[0,100,200],"blueprintPrices":[0,2,2]}]})");
        Manager().Initialize();
        engine::Screen::SetSize(1080, 1920);  // the portrait reference the shipped screens are laid out for
    }
    void TearDown() override {
        GameUiTest::TearDown();
        ResetFoundationState();
        engine::Preferences::Reset();
    }

    static Inventory::InventoryManager& Manager() { return *Global::InventoryManager(); }
    static Saves::SavesManager& Record() { return Saves::SavesManager::Instance(); }
    static InventoryItemPtr Own(int id, RarityType rarity) { return Manager().Receive(id, rarity); }
    static InventoryItemPtr Equipped(int id, RarityType rarity) {
        InventoryItemPtr item = Own(id, rarity);
        Manager().EquipItem(item);
        return item;
    }
    static std::vector<InventoryItemPtr> ItemsOf(const std::vector<engine::Ref<InventoryItemUI>>& cells) {
        std::vector<InventoryItemPtr> items;
        for (const auto& cell : cells) items.push_back(cell.Get() ? cell->inventoryItem() : nullptr);
        return items;
    }
    static std::vector<bool> BadgesOf(const std::vector<engine::Ref<InventoryItemUI>>& cells) {
        std::vector<bool> badges;
        for (const auto& cell : cells) badges.push_back(cell.Get() && cell->IsAlertShown());
        return badges;
    }
    // A tap at the centre of a UI object, through the pointer routing.
    static void TapOn(const engine::Component* target) { engine::testing::UiDriver::TapOn(target); }
    // An item whose definition has left the bank, put in the stock as a stored record holds it.
    static InventoryItemPtr OwnUndefined(int id, ItemTypes slot, RarityType rarity) {
        auto item = std::make_shared<Inventory::InventoryItem>();
        item->ID = id;
        item->ItemType = slot;
        item->Rarity = rarity;
        Manager().GetInStockItems().push_back(item);
        return item;
    }
    static bool Owned(const InventoryItemPtr& item) {
        for (auto* list : {&Manager().GetInStockItems(), &Manager().GetEquippedItems()})
            for (const auto& owned : *list)
                if (owned == item) return true;
        return false;
    }
};

}  // namespace Corvane::UI::testing
