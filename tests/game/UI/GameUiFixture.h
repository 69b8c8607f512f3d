#pragma once
// GameUiTest: a UI test world with the game's UI types and a base-scene screen controller: a
// canvas "UI" holding the controller, its screens root "UI/Screens" and its HUD layer "UI/HUD".
// The test screen types below have templates in the fixtures' Screens folder, animated by 0.1 s
// "Show" and "Hide" clips (six frames each) whose ends call the screen's end operations.
#include "engine/ui/UiTestFixture.h"

#include "Battle/BattleTypes.h"
#include "Foundation/FoundationTypes.h"
#include "UI/GameUiTypes.h"
#include "UI/LoadingScreenUI.h"
#include "UI/PopupUI.h"
#include "UI/UIController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace Corvane::UI::testing {

class TestScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(TestScreenUI)
public:
    int shows = 0;
    ScreenParametersPtr lastRecord;
    void Show(ScreenParametersPtr record) override {
        ++shows;
        lastRecord = record;
        ScreenUI::Show(std::move(record));
    }
};
class OtherScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(OtherScreenUI)
};
class TestPopupUI : public PopupUI {
    ENGINE_TYPE_NAME(TestPopupUI)
};
// Their templates lack the fade group, or the animator.
class NoFadeScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(NoFadeScreenUI)
};
class NoAnimatorScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(NoAnimatorScreenUI)
};
// No template at all.
class MissingScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(MissingScreenUI)
};

class GameUiTest : public engine::testing::UiTest {
protected:
    static constexpr int kClipFrames = 7;  // 0.1 s of clip on 1/60 s steps, with a frame to spare

    void SetUp() override {
        UiTest::SetUp();
        engine::RegisterAnimTypes();
        RegisterFoundationTypes();
        RegisterBattleTypes();  // the layer under the UI: the general tuning, the stage flow
        RegisterGameUiTypes();
        engine::ComponentRegistry::Register<TestScreenUI>();
        engine::ComponentRegistry::Register<OtherScreenUI>();
        engine::ComponentRegistry::Register<TestPopupUI>();
        engine::ComponentRegistry::Register<NoFadeScreenUI>();
        engine::ComponentRegistry::Register<NoAnimatorScreenUI>();
        auto base = std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Test/BaseUI", R"({
            "type": "Template", "name": "UI",
            "rect": {},
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                           {"type": "UIController", "screensRoot": "@Screens", "hudLayer": "@HUD"}],
            "children": [
              {"name": "Screens", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
              {"name": "HUD", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]})"));
        engine::Instantiate(base);
        controller = UIController::Instance();
        ASSERT_NE(controller, nullptr);
    }

    static int ScreenCount() { return int(UIController::Instance()->ScreensRoot()->ChildCount()); }

    UIController* controller = nullptr;
};

}  // namespace Corvane::UI::testing
