// The scripted player on the shipped screens: it finds buttons by path or label and taps them
// through the real routing, refuses (and names the screen and the button) what a person could not
// press, and steers the hero by dragging.
#include "WholeGameFixture.h"

#include "Battle/Heroes/HeroController.h"
#include "UI/InventoryPage.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/SettingsPopupUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Corvane::testing {
namespace {

using UI::Screens::LobbyScreenUI;

class ScriptedPlayerTest : public WholeGameTest {
protected:
    // A returning player in the lobby, its show ended.
    void BootToLobby() {
        StoreRecord(R"({"completedLevels": 3, "isFirstLevelCompleted": true})");
        Boot();
        ASSERT_TRUE(WaitSettled());
        ASSERT_TRUE(ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<LobbyScreenUI>() != nullptr; }, 120));
    }
    std::vector<std::string> failures;
    ScriptedPlayer quiet{[this](const std::string& m) { failures.push_back(m); }};
};

TEST_F(ScriptedPlayerTest, TapsAButtonFoundByPathOrByLabel) {
    BootToLobby();
    EXPECT_TRUE(player.Tap("Panel/Settings"));
    ASSERT_TRUE(ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::SettingsPopupUI>() != nullptr; }, 60));
    EXPECT_TRUE(player.Tap("SettingsPopupUI/Panel/Close"));
    ASSERT_TRUE(ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::SettingsPopupUI>() == nullptr; }, 60));
    EXPECT_TRUE(player.Tap("Inventory"));  // the tab's label
    ScriptedPlayer::Frames(1);
    EXPECT_TRUE(LobbyScreenUI::Instance()->InventoryPage()->GetGameObject()->ActiveInHierarchy());
}

// What a person could not press is not tapped, and the failure names the screen and the button.
TEST_F(ScriptedPlayerTest, RefusesWhatAPersonCouldNotPressAndSaysWhy) {
    BootToLobby();
    struct Case {
        const char* query;
        std::vector<const char*> said;
    };
    ASSERT_TRUE(player.Tap("Panel/Pages/Battle/Right"));  // stage 5: locked, Fight refuses presses
    ASSERT_TRUE(player.TapWhenReady("Panel/Settings"));
    ASSERT_TRUE(ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::SettingsPopupUI>() != nullptr; }, 60));
    for (const Case& c : {Case{"Pages/Battle/Fight", {"LobbyScreenUI: cannot tap 'Pages/Battle/Fight'", "not interactable"}},
                          Case{"Tabs/Turrets", {"LobbyScreenUI", "Tabs/Turrets", "reaches", "of SettingsPopupUI"}},
                          Case{"No/Such/Button", {"no button has this path or label"}}}) {
        SCOPED_TRACE(c.query);
        failures.clear();
        EXPECT_FALSE(quiet.Tap(c.query));
        ASSERT_EQ(failures.size(), 1u);
        for (const char* part : c.said) EXPECT_NE(failures[0].find(part), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find("screens up: LobbyScreenUI, SettingsPopupUI"), std::string::npos) << failures[0];
    }
    ScriptedPlayer::Frames(30);
    EXPECT_TRUE(HeadlessGame::ShownScreen<UI::Screens::SettingsPopupUI>() != nullptr);  // nothing was tapped
}

TEST_F(ScriptedPlayerTest, DragsOnTheStageToSteerTheHero) {
    Boot();
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::GameplayScreenUI>() != nullptr; }, 120));
    auto* hero = Heroes::HeroController::Current();
    ASSERT_NE(hero, nullptr);
    const float x0 = hero->GetTransform()->Position().x;
    ASSERT_TRUE(player.Steer(300.f, 20));
    ScriptedPlayer::Frames(10);
    const float x1 = hero->GetTransform()->Position().x;
    ASSERT_TRUE(player.Steer(-300.f, 20));
    ScriptedPlayer::Frames(10);
    EXPECT_GT(x1, x0 + 0.1f);
    EXPECT_LT(hero->GetTransform()->Position().x, x1 - 0.1f);
}

}  // namespace
}  // namespace Corvane::testing
