// Every screen and popup, posed with a stocked record on the shipped content, at phone, tablet and
// desktop window sizes: its buttons lie in the safe area, take a tap at their centre, do not
// overlap; its labels hold their text and its scroll views show their first cell.
#include "LayoutChecks.h"
#include "LayoutWorld.h"

#include "Foundation/Global.h"
#include "UI/UIGlobal.h"
#include "UI/ButtonUI.h"
#include "UI/UIController.h"
#include "Progression/InventoryManager.h"
#include "Progression/ProgressionGlobal.h"
#include "UI/InStockItemsGridUI.h"
#include "UI/InventoryItemUI.h"
#include "UI/InventoryPage.h"
#include "UI/Screens/InventoryItemPopupUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/SettingsPopupUI.h"
#include "support/UiDriver.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace Corvane::testing {
namespace {

const ScreenSize kSizes[] = {
    {"phone 1080x2340 with a notch", 1080, 2340, 100, 60},
    {"phone 1170x2532", 1170, 2532, 0, 0},
    {"tall phone 9:21", 1080, 2520, 0, 0},
    {"tablet 1536x2048", 1536, 2048, 0, 0},
    {"default window 450x975", 450, 975, 0, 0},
    {"landscape window 1280x720", 1280, 720, 0, 0},
};

class ScreenLayoutTest : public LayoutWorld, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(ScreenLayoutTest, EveryScreenFitsAndEveryButtonTakesATap) {
    StartAt(GetParam());
    int poses = 0;
    PoseEveryScreen([&](const std::string& pose, engine::GameObject* root) {
        ++poses;
        for (const std::string& fault : LayoutFaults(root, pose)) ADD_FAILURE() << fault;
    });
    EXPECT_EQ(poses, 15);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The stock grid of a large inventory runs below its viewport; a drag up brings its last cell into
// view, where a tap on it opens the item popup.
TEST_F(LayoutWorld, TheStockGridScrollsToItsLastCellWhichTakesATap) {
    StartAt(kSizes[0]);
    for (int i = 0; i < 30; ++i) Global::InventoryManager()->Receive(1, Inventory::RarityType::Normal);
    auto* lobby = Global::UIController()->ShowScreen<UI::Screens::LobbyScreenUI>();
    ASSERT_NE(lobby, nullptr);
    lobby->ShowPage(UI::Screens::PageType::Inventory);
    engine::testing::UiDriver::Frames(30);
    const auto& cells = lobby->InventoryPage()->InStockItemsGridUI()->ItemUIs();
    ASSERT_GT(cells.size(), 10u);
    auto rectOf = [](const engine::Component* c) { return c->GetGameObject()->GetComponent<engine::RectTransform>(); };
    const engine::UiRect view = engine::testing::UiDriver::Find("Pages/Inventory/Stock")->ScreenRect();
    auto lastInView = [&] {
        engine::UiSystem::UpdateLayout();
        const engine::UiRect r = rectOf(cells.back().Get())->ScreenRect();
        return r.y >= view.y && r.Bottom() <= view.Bottom();
    };
    EXPECT_FALSE(lastInView());
    const glm::vec2 middle{view.x + view.width * 0.5f, view.y + view.height * 0.5f};
    engine::testing::UiDriver::DragAt(middle, {0.f, -view.height}, 8);
    EXPECT_EQ(Global::UIController()->GetScreen<UI::Screens::InventoryItemPopupUI>(), nullptr);  // a drag is no tap
    ASSERT_TRUE(lastInView());
    const engine::UiRect last = rectOf(cells.back().Get())->ScreenRect();
    engine::testing::UiDriver::TapAt({last.x + last.width * 0.5f, last.y + last.height * 0.5f});
    engine::testing::UiDriver::Frames(30);
    auto* popup = Global::UIController()->GetScreen<UI::Screens::InventoryItemPopupUI>();
    ASSERT_NE(popup, nullptr);
}

// The checks themselves: a button planted below the screen of the settings popup, and one planted
// over another button, are both reported.
TEST_F(LayoutWorld, PlantedOffScreenAndOverlappingButtonsAreReported) {
    StartAt(kSizes[0]);
    auto* popup = Global::UIController()->ShowScreen<UI::Screens::SettingsPopupUI>();
    ASSERT_NE(popup, nullptr);
    engine::testing::UiDriver::Frames(20);
    EXPECT_EQ(LayoutFaults(popup->GetGameObject(), "clean"), std::vector<std::string>{});
    auto plant = [&](const char* name, glm::vec2 position) {
        engine::GameObject* go = engine::GameObject::CreateUI(name, popup->GetGameObject()->GetTransform());
        auto* rect = static_cast<engine::RectTransform*>(go->GetTransform());
        rect->SetSizeDelta({200, 120});
        rect->SetAnchoredPosition(position);
        go->AddComponent<engine::UiImage>();
        go->AddComponent<UI::ButtonUI>();
    };
    plant("Below", {0, -2000});
    plant("OnTop", {0, 0});
    plant("OnTopToo", {50, 30});
    const std::vector<std::string> faults = LayoutFaults(popup->GetGameObject(), "planted");
    auto reported = [&](const std::string& fragment) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(reported("SettingsPopupUI/Below at")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(reported("outside the safe area"));
    EXPECT_TRUE(reported("SettingsPopupUI/OnTop (")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(reported("a tap at the centre of Screens/SettingsPopupUI/OnTop hits Screens/SettingsPopupUI/OnTopToo"));
}

}  // namespace
}  // namespace Corvane::testing
