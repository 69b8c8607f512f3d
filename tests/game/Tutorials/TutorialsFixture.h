#pragma once
// TutorialsTest: the popups' test world (shipped screens, small item and turret banks, the
// progression in memory) with the lobby's stage list, a routines holder and the tutorials' types.
// Start(plays) sets the count of finished stage runs and initializes the manager as start-up does;
// Tap(button) is the scripted player's tap, which fails the test when a person could not hit the
// button; TapCentre taps a component's centre whatever lies there.
#include "game/UI/PopupsFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/UiDriver.h"

#include "Battle/BattleTypes.h"
#include "Battle/Levels/GameController.h"
#include "Foundation/RoutinesHolder.h"
#include "Tutorials/TutorialsGlobal.h"
#include "Tutorials/TutorialsTypes.h"
#include "UI/Screens/LobbyScreenUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace Corvane::Tutorials::testing {

using UI::Screens::LobbyScreenUI;

class TutorialsTest : public UI::testing::PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        RegisterBattleTypes();
        RegisterTutorialsTypes();
        engine::Screen::SetSize(1080, 1920);
        engine::Resources::LoadFromText("Test/Planet", R"({"type": "Template", "name": "PlanetModel"})");
        engine::Resources::LoadFromText("Test/Level", R"({"type": "LevelConfig", "title": "Alpha", "planetTemplate": "Test/Planet"})");
        engine::Resources::LoadFromText("Parameters/LevelsParameters", R"({"type": "LevelsParameters", "levels": ["Test/Level"]})");
        engine::GameObject::Create("Game")->AddComponent<GameController>()->SelectLevel(1);
        engine::GameObject::Create("Routines")->AddComponent<RoutinesHolder>();
    }
    void TearDown() override {
        LobbyScreenUI::ResetStatics();
        PopupsTest::TearDown();
        ResetTutorialsState();
    }

    static TutorialsManager& Manager() { return *Global::TutorialsManager(); }
    static void Start(int plays) {
        for (int i = 0; i < plays; ++i) Record().AddPlay();
        Manager().Initialize();
    }
    static std::optional<ETutorialType> Running() {
        TutorialFlowBase* flow = Manager().CurrentTutorial();
        return flow ? std::optional(flow->TutorialType()) : std::nullopt;
    }
    LobbyScreenUI* ShowLobby() {
        LobbyScreenUI* lobby = controller->ShowScreen<LobbyScreenUI>();
        Frames(kShowFrames);
        return lobby;
    }
    void Tap(const engine::Component* button) { player.TapButton(button); }
    static void TapCentre(const engine::Component* c) { engine::testing::UiDriver::TapOn(c); }
    // The dimming objects now under any screen.
    static int Backgrounds() {
        int n = 0;
        for (auto* rt : engine::FindObjectsOfType<engine::RectTransform>(true))
            if (rt->GetGameObject()->Name() == "TutorialBackground" && !rt->GetGameObject()->IsDestroyRequested()) ++n;
        return n;
    }
    static std::string SavedText() { return engine::Preferences::GetString("Progress", ""); }

    Corvane::testing::ScriptedPlayer player{[](const std::string& m) { ADD_FAILURE() << m; }};
};

}  // namespace Corvane::Tutorials::testing
