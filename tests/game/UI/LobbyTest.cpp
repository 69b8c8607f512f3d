// The lobby on its shipped templates: page switching by the tabs, the battle page's stage choice,
// the new-turret rule at the end of the show and the popup's flight into the turrets tab, the
// settings switches, the profile bar, and the main menu's planet of the selected stage.
#include "game/UI/GameUiFixture.h"

#include "Audio/AudioManager.h"
#include "Battle/BattleTypes.h"
#include "Battle/Levels/LobbyPlanet.h"
#include "Battle/Levels/GameController.h"
#include "Progression/InventoryGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "Progression/SavesManager.h"
#include "Progression/InventoryManager.h"
#include "Progression/ProgressionTypes.h"
#include "Progression/TurretsManager.h"
#include "UI/ButtonUI.h"
#include "UI/InventoryPage.h"
#include "UI/LobbyPageButton.h"
#include "UI/PageUI.h"
#include "UI/ProfilePanelUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/NewTurretPopupUI.h"
#include "UI/Screens/SettingsPopupUI.h"
#include "UI/ToggleUI.h"
#include "UI/TurretsPage.h"

#include "support/UiDriver.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace Corvane::UI::testing {
namespace {

using Screens::LobbyScreenUI;
using Screens::NewTurretPopupUI;
using Screens::SettingsPopupUI;
using Driver = engine::testing::UiDriver;

constexpr int kShowFrames = 14;  // the plain screen clips last 0.2 s

class LobbyTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        RegisterProgressionTypes();
        RegisterBattleTypes();
        engine::Preferences::UseMemoryStore();
        engine::Screen::SetSize(1080, 1920);
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
        engine::Resources::LoadFromText("Test/Planet", R"({"type": "Template", "name": "PlanetModel"})");
        engine::Resources::LoadFromText("Test/LevelA", R"({"type": "LevelConfig", "title": "Alpha", "planetTemplate": "Test/Planet"})");
        engine::Resources::LoadFromText("Test/LevelB", R"({"type": "LevelConfig", "title": "Beta", "planetTemplate": "Test/Planet"})");
        engine::Resources::LoadFromText("Parameters/LevelsParameters",
                                        R"({"type": "LevelsParameters", "levels": ["Test/LevelA", "Test/LevelB"]})");
        game = engine::GameObject::Create("Game")->AddComponent<GameController>();
        game->SelectLevel(1);
    }
    void TearDown() override {
        GameUiTest::TearDown();
        ResetFoundationState();
        engine::Preferences::Reset();
    }

    static void SetProgress(int completed, int selected) {
        Saves::SavesManager::Instance().SetCompletedLevels(completed);
        GameController::Instance()->SelectLevel(selected);
    }
    // Turret kinds by their unlock stage, in bank order, titled T0, T1, ...
    static void Turrets(const std::vector<int>& unlockLevels) {
        std::string items;
        int i = 0;
        for (int level : unlockLevels) {
            items += fmt::format(R"({}{{"id": {}, "title": "T{}", "unlockLvl": {}}})", i ? "," : "", i + 1, i, level);
            ++i;
        }
        engine::Resources::LoadFromText("DataBanks/TurretsBank", R"({"type": "TurretsBank", "items": [)" + items + "]}");
    }
    // As at start-up; after any test bank is in place, since the banks are read once.
    static void InitializeManagers() {
        Global::InventoryManager()->Initialize();
        Global::TurretsManager()->Initialize();
    }
    LobbyScreenUI* ShowLobby() {
        InitializeManagers();
        LobbyScreenUI* lobby = controller->ShowScreen<LobbyScreenUI>();
        Frames(kShowFrames);
        return lobby;
    }
    template <class T> static T* At(std::string_view path) {
        engine::RectTransform* rect = Driver::Find(path);
        return rect ? rect->GetGameObject()->GetComponent<T>() : nullptr;
    }
    static bool Active(std::string_view path) {
        engine::RectTransform* rect = Driver::Find(path);
        return rect && rect->GetGameObject()->ActiveInHierarchy();
    }
    // The picture a switch shows: the sprite of whichever of its two looks is visible.
    static std::string SwitchLook(const std::string& row) {
        std::string shown;
        for (const char* look : {"/Switch/On", "/Switch/Off"}) {
            if (!Active(row + look)) continue;
            auto* image = At<engine::UiImage>(row + look);
            shown += image && image->GetSprite() ? image->GetSprite()->Name() : std::string("<no picture>");
        }
        return shown;
    }
    static std::string TextAt(std::string_view path) {
        engine::Text* t = At<engine::Text>(path);
        return t ? t->GetText() : "<none>";
    }

    GameController* game = nullptr;
};

// Each row: completed stages, selected stage, and what the battle page shows.
TEST_F(LobbyTest, BattlePageKeepsTheChoiceWithinTheStagesWonTheNextAndOneLockedStage) {
    struct Row {
        int completed, selected;
        bool left, right, fight, unlock;
        const char* unlockText;
    };
    const Row rows[] = {
        {0, 1, false, true, true, false, ""},
        {0, 2, true, false, false, true, "Complete stage 1 to unlock"},
        {3, 4, true, true, true, false, ""},  // the next stage is playable and the locked one still reachable
        {3, 5, true, false, false, true, "Complete stage 4 to unlock"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(fmt::format("completed {} selected {}", r.completed, r.selected));
        SetProgress(r.completed, r.selected);
        ShowLobby();
        EXPECT_EQ(Active("Battle/Left"), r.left);
        EXPECT_EQ(Active("Battle/Right"), r.right);
        EXPECT_EQ(At<ButtonUI>("Battle/Fight")->Interactable(), r.fight);
        EXPECT_EQ(Active("Battle/Unlock"), r.unlock);
        if (r.unlock) EXPECT_EQ(TextAt("Battle/Unlock"), r.unlockText);
        EXPECT_EQ(TextAt("Battle/Number"), fmt::format("Stage {}", r.selected));
        EXPECT_EQ(TextAt("Battle/Name"), r.selected % 2 ? "Alpha" : "Beta");
        controller->HideScreen<LobbyScreenUI>();
        Frames(kShowFrames);
    }
}

// The arrows step the selection and the page redraws from LevelSelected; the second lobby's
// unlock text still has its designer format after the first lobby formatted its own copy.
TEST_F(LobbyTest, ArrowsStepTheStageAndThePageRedraws) {
    SetProgress(0, 1);
    ShowLobby();
    Driver::Tap("Battle/Right");
    EXPECT_EQ(game->SelectedLevelNumber(), 2);
    EXPECT_FALSE(Active("Battle/Right"));
    EXPECT_FALSE(At<ButtonUI>("Battle/Fight")->Interactable());
    EXPECT_EQ(TextAt("Battle/Unlock"), "Complete stage 1 to unlock");
    Driver::Tap("Battle/Left");
    EXPECT_EQ(game->SelectedLevelNumber(), 1);
    EXPECT_FALSE(Active("Battle/Left"));
    EXPECT_TRUE(At<ButtonUI>("Battle/Fight")->Interactable());
}

TEST_F(LobbyTest, TabsSwitchThePagesAndOnlyTheChosenTabOpens) {
    SetProgress(0, 1);
    LobbyScreenUI* lobby = ShowLobby();
    ASSERT_EQ(LobbyScreenUI::Instance(), lobby);
    EXPECT_TRUE(Active("Pages/Battle"));  // the page opened on start
    EXPECT_FALSE(Active("Pages/Inventory"));
    EXPECT_FALSE(Active("Pages/Turrets"));
    EXPECT_FALSE(At<engine::Button>("Tabs/Shop")->Interactable());  // a tab without a page
    EXPECT_EQ(lobby->InventoryPageButton()->PageType(), Screens::PageType::Inventory);
    EXPECT_EQ(lobby->TurretsPageButton()->PageType(), Screens::PageType::Turret);
    ASSERT_NE(lobby->InventoryPage(), nullptr);
    ASSERT_NE(lobby->TurretsPage(), nullptr);

    Driver::Tap("Tabs/Inventory");
    EXPECT_TRUE(lobby->InventoryPage()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Active("Pages/Battle"));

    Driver::Tap("Tabs/Turrets");
    Frames(30);  // the 0.4 s tab tweens end
    EXPECT_TRUE(Active("Pages/Turrets"));
    EXPECT_FALSE(Active("Pages/Battle"));
    EXPECT_TRUE(Active("Tabs/Turrets/Name"));
    EXPECT_FALSE(Active("Tabs/Battle/Name"));
    // The shipped tab widths: 270 open, 180 closed.
    EXPECT_FLOAT_EQ(Driver::Find("Tabs/Turrets")->SizeDelta().x, 270.f);
    EXPECT_FLOAT_EQ(Driver::Find("Tabs/Battle")->SizeDelta().x, 180.f);
    // Selecting it again replays the open look from where it stands: scale 0.7 of the recorded one.
    Driver::Tap("Tabs/Turrets");
    Frames(30);
    EXPECT_NEAR(Driver::Find("Tabs/Turrets/Icon")->LocalScale().x, 0.7f, 1e-4f);

    lobby->ShowPage(Screens::PageType::None);
    Frames(30);
    for (const char* page : {"Pages/Inventory", "Pages/Battle", "Pages/Turrets"}) EXPECT_FALSE(Active(page)) << page;
    EXPECT_FALSE(Active("Tabs/Turrets/Name"));
}

// A lobby whose lists are shorter than the positions the tutorials read is reported, and the
// positions read as none.
TEST_F(LobbyTest, ShortPageAndTabListsAreReportedAndReadAsNone) {
    engine::LogCapture log;
    auto t = std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Test/ShortLobby", R"({
        "type": "Template", "name": "ShortLobby", "rect": {},
        "components": [{"type": "LobbyScreenUI", "pages": ["@Page:PageUI"], "pageButtons": []},
                       {"type": "FadeGroup"}, {"type": "Animator", "controller": "Animations/PlainScreenController"}],
        "children": [{"name": "Page", "rect": {}, "components": [{"type": "PageUI", "pageType": 1}]}]})"));
    auto* lobby = engine::Instantiate<LobbyScreenUI>(t, controller->ScreensRoot());
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(lobby->InventoryPageButton(), nullptr);
    EXPECT_EQ(lobby->TurretsPageButton(), nullptr);
    EXPECT_EQ(lobby->TurretsPage(), nullptr);
    EXPECT_EQ(lobby->InventoryPage(), nullptr);  // a plain page is not the inventory page
    lobby->ShowPage(Screens::PageType::Battle);
    EXPECT_FALSE(lobby->PageAt(0)->GetGameObject()->ActiveSelf());
}

TEST_F(LobbyTest, FirstLiveLobbyStaysTheInstanceUntilDestroyed) {
    LobbyScreenUI* first = ShowLobby();
    auto* other = engine::Instantiate<LobbyScreenUI>(engine::Resources::Load<engine::Template>("Screens/LobbyScreenUI"));
    EXPECT_EQ(LobbyScreenUI::Instance(), first);
    engine::Destroy(first->GetGameObject());
    Frames(1);
    EXPECT_EQ(LobbyScreenUI::Instance(), nullptr);  // never cleared, but a destroyed lobby counts as none
    engine::Destroy(other->GetGameObject());
    Frames(1);
    LobbyScreenUI* next = ShowLobby();
    EXPECT_EQ(LobbyScreenUI::Instance(), next);
}

// Each case: the flag, completed stages, the bank's unlock stages, and the title presented (or none).
struct NewTurretCase {
    bool flag;
    int completed;
    std::vector<int> unlocks;
    const char* presented;
};

class NewTurretRuleTest : public LobbyTest, public ::testing::WithParamInterface<NewTurretCase> {};

TEST_P(NewTurretRuleTest, AtTheEndOfTheShow) {
    const NewTurretCase& c = GetParam();
    Turrets(c.unlocks);
    SetProgress(c.completed, c.completed + 1);
    LobbyScreenUI::ShowNewTurret = c.flag;
    InitializeManagers();
    controller->ShowScreen<LobbyScreenUI>();
    EXPECT_EQ(LobbyScreenUI::ShowNewTurret, c.flag);  // kept until the show ends
    Frames(kShowFrames);
    EXPECT_FALSE(LobbyScreenUI::ShowNewTurret);
    auto* popup = controller->GetScreen<NewTurretPopupUI>();
    ASSERT_EQ(popup != nullptr, c.presented != nullptr);
    if (popup) EXPECT_EQ(TextAt("NewTurretPopupUI/Panel/Title"), c.presented);
}

INSTANTIATE_TEST_SUITE_P(Lobby, NewTurretRuleTest,
                         ::testing::Values(NewTurretCase{true, 1, {1, 2, 2}, "T1"},  // first of stage 2 in bank order
                                           NewTurretCase{true, 1, {1, 3}, nullptr},  // nothing unlocks at stage 2
                                           NewTurretCase{true, 0, {1, 1}, nullptr},  // stage 1 kinds exist from the start
                                           NewTurretCase{false, 1, {1, 2}, nullptr}));  // a replayed win sets no flag

// Closing the popup sends its icon from the screens root into the turrets tab, where it fades and
// goes; a second close while hiding does not send it twice.
TEST_F(LobbyTest, ClosedNewTurretPopupFliesItsIconIntoTheTurretsTab) {
    Turrets({1, 2});
    SetProgress(1, 2);
    LobbyScreenUI::ShowNewTurret = true;
    ShowLobby();
    Frames(kShowFrames);
    auto* popup = controller->GetScreen<NewTurretPopupUI>();
    ASSERT_NE(popup, nullptr);
    engine::RectTransform* icon = Driver::Find("NewTurretPopupUI/Panel/Icon");
    ASSERT_NE(icon, nullptr);
    engine::Ref<engine::GameObject> flying = icon->GetGameObject();
    Driver::Tap("NewTurretPopupUI/Panel/Claim");
    popup->Hide();
    EXPECT_EQ(icon->Parent(), controller->ScreensRoot());
    Frames(int((0.3f + 0.75f) * 60) + 2);  // delay and jump
    const glm::vec3 target = Driver::Find("Tabs/Turrets")->Position();
    ASSERT_TRUE(flying);
    EXPECT_NEAR(icon->Position().x, target.x, 1.f);
    EXPECT_NEAR(icon->Position().y, target.y, 1.f);
    EXPECT_NEAR(icon->LocalScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(controller->GetScreen<NewTurretPopupUI>(), nullptr);  // the popup went long ago
    Frames(25);  // the fade
    EXPECT_FALSE(flying);
}

// Fight tapped while a popup of the lobby is still in its show clip (taps then reach the lobby
// below): the popup goes with the lobby instead of staying under the gameplay screen, and the
// new-turret icon goes with its popup instead of flying to a tab that is going away.
TEST_F(LobbyTest, FightDuringAPopupsShowTakesThePopupAlong) {
    Turrets({1, 2});
    SetProgress(1, 2);
    for (const bool newTurret : {true, false}) {
        SCOPED_TRACE(newTurret ? "new-turret popup" : "settings popup");
        LobbyScreenUI::ShowNewTurret = newTurret;
        ShowLobby();
        if (!newTurret) Driver::Tap("LobbyScreenUI/Panel/Settings");
        ScreenUI* popup = newTurret ? static_cast<ScreenUI*>(controller->GetScreen<NewTurretPopupUI>())
                                    : controller->GetScreen<SettingsPopupUI>();
        ASSERT_NE(popup, nullptr);
        ASSERT_FALSE(popup->IsShown());
        engine::Ref<engine::GameObject> icon =
            newTurret ? Driver::Find("NewTurretPopupUI/Panel/Icon")->GetGameObject() : nullptr;
        Driver::Tap("Battle/Fight");
        EXPECT_TRUE(popup->IsHiding());
        if (icon) EXPECT_NE(icon->GetTransform()->Parent(), controller->ScreensRoot());
        Frames(kShowFrames);
        EXPECT_EQ(controller->GetScreen<NewTurretPopupUI>(), nullptr);
        EXPECT_EQ(controller->GetScreen<SettingsPopupUI>(), nullptr);
        EXPECT_EQ(controller->GetScreen<LobbyScreenUI>(), nullptr);
        EXPECT_FALSE(icon);
        controller->HideScreen<Screens::LoadingScreenUI>();
        Frames(kShowFrames);
    }
}

TEST_F(LobbyTest, SettingsSwitchesStartFromTheSettingsAndPassChangesOn) {
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<Audio::AudioManager>();
    audio->SetMusicEnabled(false);
    Saves::SavesManager::Instance().SetVibrationEnabled(true);
    ShowLobby();
    Driver::Tap("LobbyScreenUI/Panel/Settings");
    Frames(kShowFrames);
    ASSERT_NE(controller->GetScreen<SettingsPopupUI>(), nullptr);
    EXPECT_TRUE(At<ToggleUI>("Sounds/Switch")->State());
    EXPECT_FALSE(At<ToggleUI>("Music/Switch")->State());
    EXPECT_TRUE(At<ToggleUI>("Vibration/Switch")->State());
    EXPECT_EQ(SwitchLook("Sounds"), "ToggleOn");
    EXPECT_EQ(SwitchLook("Music"), "ToggleOff");

    Driver::Tap("Sounds/Switch");
    Driver::Tap("Vibration/Switch");
    EXPECT_EQ(SwitchLook("Sounds"), "ToggleOff");
    EXPECT_EQ(SwitchLook("Vibration"), "ToggleOff");
    EXPECT_FALSE(audio->IsSoundsEnabled());
    EXPECT_FALSE(Saves::SavesManager::Instance().IsVibrationEnabled());
    Saves::SavesManager::ResetInstance();  // saved at once: a reload finds the change
    EXPECT_FALSE(Saves::SavesManager::Instance().IsVibrationEnabled());
}

TEST_F(LobbyTest, ProfileBarIsTheShareOfTheLevelsThresholdAndFullAtTheLastLevel) {
    struct Row {
        int level, experience;
        std::vector<int> levels;
        float share;
    };
    const Row rows[] = {
        {1, 50, {0, 100, 200}, 0.5f},
        {2, 0, {0, 100, 200}, 0.f},
        {3, 10, {0, 100, 200}, 1.f},  // the level equals the array's length
        {2, 5, {0, 100, 0}, 1.f},     // a threshold of 0 does not divide
        {1, 5, {}, 1.f},
        {0, 50, {0, 100, 200}, 0.f},  // stored levels below 1 read as empty
        {-3, 50, {0, 100, 200}, 0.f},
    };
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(Profile::ProfilePanelUI::ExperienceShare(r.level, r.experience, r.levels), r.share) << r.level;

    Saves::SavesManager::Instance().PlayerProfileData().AddExperience(0);
    ShowLobby();
    EXPECT_EQ(TextAt("Profile/Level"), "lvl 1");
    controller->HideScreen<LobbyScreenUI>();
    Frames(kShowFrames);

    // A stored level of 0 shows an empty bar; the label and the record keep the stored level.
    engine::Preferences::SetString("Progress", R"({"playerProfileData":{"level":0,"experience":40}})");
    Saves::SavesManager::ResetInstance();
    ShowLobby();
    EXPECT_EQ(TextAt("Profile/Level"), "lvl 0");
    EXPECT_FLOAT_EQ(At<engine::Slider>("Profile/Bar")->Value(), 0.f);
    EXPECT_EQ(Saves::SavesManager::Instance().PlayerProfileData().Level(), 0);
}

// Each row: completed stages, selected stage, whether a planet stands; a new selection replaces it.
TEST_F(LobbyTest, MenuPlanetShowsThePlayableSelectedStage) {
    SetProgress(1, 1);
    auto* holder = engine::GameObject::Create("Planet")->AddComponent<Levels::LobbyPlanet>();
    engine::Ref<engine::GameObject> first = holder->CurrentPlanet();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTransform()->Parent(), holder->GetTransform());
    struct Row {
        int selected;
        bool shown;
    };
    for (const Row r : {Row{2, true}, Row{3, false}, Row{1, true}}) {
        game->SelectLevel(r.selected);
        EXPECT_EQ(holder->CurrentPlanet() != nullptr, r.shown) << r.selected;
    }
    Frames(1);
    EXPECT_FALSE(first);  // the earlier model went
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 1u);
}

}  // namespace
}  // namespace Corvane::UI::testing
