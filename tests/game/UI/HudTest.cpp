// The in-stage HUD on the real engine: the drag input, the speed button, the boss bar, the
// floating numbers and the damage flash.
#include "GameUiFixture.h"

#include "Foundation/EventBus.h"
#include "Foundation/FoundationTypes.h"
#include "Battle/GeneralParameters.h"
#include "Progression/SavesManager.h"
#include "UI/ButtonUI.h"
#include "UI/DamageScreen.h"
#include "UI/FloatingText.h"
#include "UI/FloatingTextCreator.h"
#include "UI/HealthBarHUD.h"
#include "Battle/Heroes/InputController.h"
#include "UI/SpeedButton.h"
#include "UI/StageHealthBarHUD.h"

#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Corvane::UI::testing {
namespace {

using engine::PlatformEvent;
using engine::PlatformEventType;

// Shared base of the HUD tests. It resets the static state that outlives a single scene (the
// foundation state, the input area's press, the platform input) before each test, so a press or a
// saved level from one test cannot leak into the next.
class HudTest : public GameUiTest {
protected:
    void SetUp() override {
        ResetFoundationState();  // before the fixture's screen controller registers itself
        InputController::Release();
        engine::Input::Reset();
        engine::Preferences::UseMemoryStore();
        GameUiTest::SetUp();
    }
    void TearDown() override {
        // The scene goes first and the preferences last, so anything read or written during the
        // teardown still meets the memory store.
        GameUiTest::TearDown();
        ResetFoundationState();
        engine::Preferences::Reset();
    }

    // Loads the JSON as a template under the given path and instantiates it under the parent, or
    // under the HUD layer when none is given. The component is looked up on the root object only;
    // the result is null if the instantiation gives no object or the root lacks a T, so callers
    // check it before use.
    template <class T>
    T* Spawn(const std::string& path, const std::string& json, engine::Transform* parent = nullptr) {
        auto t = std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText(path, json));
        engine::GameObject* go = engine::Instantiate(t, parent ? parent : controller->HUDLayer());
        return go ? go->GetComponent<T>() : nullptr;
    }

    // The platform pointer (read by the input area) and the UI's routing move together.
    static void Pointer(PlatformEventType type, glm::vec2 p) {
        engine::Input::InjectEvent(PlatformEvent::Pointer(type, 0, p.x, p.y));
        if (type == PlatformEventType::PointerDown) engine::UiSystem::PointerDown(0, p);
        if (type == PlatformEventType::PointerMove) engine::UiSystem::PointerMove(0, p);
        if (type == PlatformEventType::PointerUp) engine::UiSystem::PointerUp(0, p);
        // One frame for each event, because the input area reports movement per frame. Two moves
        // within one frame could not be told apart by the checks.
        Frames(1);
    }

    // The anchors run from 0 to 1 with no extra size, so the area covers its whole parent and the
    // pointer positions used in the drag test land on it.
    static constexpr const char* kInputArea = R"({"type": "Template", "name": "Input",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image"}, {"type": "InputController"}]})";
};

TEST_F(HudTest, DragsAreMeasuredInReferencePixelsAndClearOnReleaseAndDisable) {
    struct Case {
        int screenWidth;
        float expected;
    };
    // A drag is scaled by 1920 / screen width. 96 pixels on a 960 wide screen count as 96 * 1920 /
    // 960 = 192, and on a 1920 wide screen they stay 96. The height is the same in both cases, so
    // the width alone makes the difference.
    for (const Case& c : {Case{960, 192.f}, Case{1920, 96.f}}) {
        SCOPED_TRACE(c.screenWidth);
        engine::Screen::SetSize(c.screenWidth, 1080);
        auto* area = Spawn<InputController>("Test/Input", kInputArea);
        ASSERT_NE(area, nullptr);
        const glm::vec2 start{c.screenWidth * 0.5f, 540.f};
        Pointer(PlatformEventType::PointerDown, start);
        EXPECT_TRUE(InputController::IsPressed());
        // A press without movement steers nothing, wherever on the area it lands.
        EXPECT_FLOAT_EQ(InputController::Horizontal(), 0.f);
        Pointer(PlatformEventType::PointerMove, start + glm::vec2(96.f, 0.f));
        EXPECT_FLOAT_EQ(InputController::Horizontal(), c.expected);
        Frames(1);  // held still
        EXPECT_FLOAT_EQ(InputController::Horizontal(), 0.f);
        EXPECT_TRUE(InputController::IsPressed());
        Pointer(PlatformEventType::PointerMove, start);
        // The value is the movement since the previous frame, not the distance from the press.
        // Back at the start point the distance would be 0, but the step is the full drag with its
        // sign reversed.
        EXPECT_FLOAT_EQ(InputController::Horizontal(), -c.expected);
        // A disabled area forgets the press, so nothing stays steering the hero.
        area->GetGameObject()->SetActive(false);
        EXPECT_FALSE(InputController::IsPressed());
        EXPECT_FLOAT_EQ(InputController::Horizontal(), 0.f);
        area->GetGameObject()->SetActive(true);
        // Ends the press that was interrupted by the disabling, so the next PointerDown starts a
        // new one. The short drag of 10 that follows must leave no movement behind once it is
        // released.
        Pointer(PlatformEventType::PointerUp, start);
        Pointer(PlatformEventType::PointerDown, start);
        Pointer(PlatformEventType::PointerMove, start + glm::vec2(10.f, 0.f));
        Pointer(PlatformEventType::PointerUp, start + glm::vec2(10.f, 0.f));
        EXPECT_FALSE(InputController::IsPressed());
        EXPECT_FLOAT_EQ(InputController::Horizontal(), 0.f);
        engine::Destroy(area->GetGameObject());
        Frames(1);
    }
}

class SpeedButtonTest : public HudTest {
protected:
    // The label starts as "x1" and the tip starts inactive, so a test that finds either one
    // changed knows that a click did it. The "@" for the button refers to the object that carries
    // the SpeedButton itself.
    SpeedButton* MakeButton() {
        return Spawn<SpeedButton>("Test/Speed", R"({"type": "Template", "name": "Speed", "rect": {"sizeDelta": [200, 100]},
            "components": [{"type": "Image"}, {"type": "ButtonUI"},
                           {"type": "SpeedButton", "timeText": "@Label", "button": "@", "tip": "@Tip"}],
            "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "x1"}]},
                         {"name": "Tip", "active": false, "rect": {}}]})");
    }
    // A tap that the scripted player cannot carry out fails the test here, and the player's own
    // message is added as a failure through the callback given below.
    void Click(SpeedButton* b) { EXPECT_TRUE(player.TapButton(b->GetGameObject()->GetComponent<ButtonUI>())); }
    Corvane::testing::ScriptedPlayer player{[](const std::string& m) { ADD_FAILURE() << m; }};
    static std::string Label(SpeedButton* b) {
        return b->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>()->GetText();
    }
    static engine::GameObject* Tip(SpeedButton* b) { return b->GetTransform()->Find("Tip")->GetGameObject(); }
};

TEST_F(SpeedButtonTest, BeforeStageFiveAClickShowsTheTipInUnscaledTimeAndKeepsTheSpeed) {
    // Three completed levels put the player on stage four, one short of the stage at which the
    // speed can be changed.
    Saves::SavesManager::Instance().SetCompletedLevels(3);
    SpeedButton* button = MakeButton();
    ASSERT_NE(button, nullptr);
    Click(button);
    EXPECT_TRUE(Tip(button)->ActiveSelf());
    // The button's own static speed and the engine's time scale are separate values, so both are
    // checked to be still at 1.
    EXPECT_FLOAT_EQ(SpeedButton::CurrentTimeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(Label(button), "x1");
    // The tip plays out while the game time stands (0.35 s in, 2 s shown, 0.35 s out).
    engine::Time::SetTimeScale(0.f);
    // The tip lasts 0.35 + 2 + 0.35 = 2.7 s. The second click comes after 2 s, while it is still
    // up. At 4 s from the first click the tip would be long gone without a restart, so finding it
    // active proves one. The last 60 frames reach 3 s after the second click, past the new end.
    Frames(60 * 2);
    Click(button);  // a click during the tip restarts it
    Frames(60 * 2);
    EXPECT_TRUE(Tip(button)->ActiveSelf());
    Frames(60);
    EXPECT_FALSE(Tip(button)->ActiveSelf());
    // Once hidden, the tip is back at scale 1, also after an animation that was cut short by a
    // restart.
    EXPECT_EQ(Tip(button)->GetTransform()->LocalScale(), glm::vec3(1.f));
}

TEST_F(SpeedButtonTest, FromStageFiveClicksAlternateAndANewButtonStartsAtNormalSpeed) {
    // Four completed levels make stage five the current one, the first on which a click changes
    // the speed.
    Saves::SavesManager::Instance().SetCompletedLevels(4);
    SpeedButton* button = MakeButton();
    Click(button);
    EXPECT_EQ(Label(button), "x1.5");
    EXPECT_FLOAT_EQ(SpeedButton::CurrentTimeScale(), 1.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    EXPECT_FALSE(Tip(button)->ActiveSelf());
    Click(button);
    EXPECT_EQ(Label(button), "x1");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    // Leaves the speed at 1.5, so that the return to 1 below has to come from the new button. The
    // speed is static and would otherwise carry over from one button to the next.
    Click(button);
    // The next stage's screen brings its own button: speed 1 whatever the last stage ended at.
    MakeButton();
    EXPECT_FLOAT_EQ(SpeedButton::CurrentTimeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
}

// Each layer is a tenth of the maximum. The label is the number of layers left, rounded up and at
// least 1; the front slider shows what remains of the current layer, and the back slider is full
// while another layer lies under it. For 950 of 1000 a layer is 100, so 9.5 layers read x10, with
// the front at 0.5 and the back at 1. At exactly 900 the label is already x9, the front is empty
// and the back is full.
TEST_F(HudTest, TheBossBarSplitsHealthIntoTenLayersWithAlternatingSliders) {
    auto* bar = Spawn<StageHealthBarHUD>("Test/BossBar", R"({"type": "Template", "name": "Boss", "rect": {},
        "components": [{"type": "StageHealthBarHUD", "titleText": "@Title", "stageText": "@Stage",
                        "slider1": "@S1", "slider2": "@S2"}],
        "children": [{"name": "Title", "rect": {}, "components": [{"type": "Text"}]},
                     {"name": "Stage", "rect": {}, "components": [{"type": "Text"}]},
                     {"name": "S1", "rect": {}, "components": [{"type": "Slider"}]},
                     {"name": "S2", "rect": {}, "components": [{"type": "Slider"}]}]})");
    ASSERT_NE(bar, nullptr);
    auto child = [bar](const char* n) { return bar->GetTransform()->Find(n)->GetGameObject(); };
    auto* s1 = child("S1")->GetComponent<engine::Slider>();
    auto* s2 = child("S2")->GetComponent<engine::Slider>();
    bar->SetName("Golem");
    EXPECT_EQ(child("Title")->GetComponent<engine::Text>()->GetText(), "Golem");

    // A full bar reads full whatever the maximum (the float remainder of 7 by 0.7 is not 0); a
    // health past the maximum is full; no maximum or no number reads x1 and empty.
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float health, maximum;
        const char* label;
        float front, back;
    };
    const Case cases[] = {{1000, 1000, "x10", 1, 1}, {950, 1000, "x10", 0.5f, 1}, {900, 1000, "x9", 0, 1},
                          {50, 1000, "x1", 0.5f, 0},   {0, 1000, "x1", 0, 0},       {7, 7, "x10", 1, 1},
                          {1234.5f, 1234.5f, "x10", 1, 1}, {3.5f, 7, "x5", 0, 1},  {2500, 1000, "x10", 1, 1},
                          {-40, 1000, "x1", 0, 0},     {10, 0, "x1", 0, 0},         {10, -5, "x1", 0, 0},
                          {nan, 1000, "x1", 0, 0},     {inf, 1000, "x1", 0, 0},     {500, inf, "x1", 0, 0},
                          {500, nan, "x1", 0, 0}};
    // One bar goes through all cases in order, so each case starts from the layer and the slider
    // order the one before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.health << " of " << c.maximum);
        // Read before SetValue, since the swap is judged against the previous layer. A change of
        // layer swaps the sliders once, however many layers it skips: from 900 to 50 the label
        // drops from x9 to x1 with a single swap.
        const int stageBefore = bar->LastStage();
        const bool topBefore = bar->IsSlider1OnTop();
        bar->SetValue(c.health, c.maximum);
        EXPECT_EQ(child("Stage")->GetComponent<engine::Text>()->GetText(), c.label);
        engine::Slider* front = bar->IsSlider1OnTop() ? s1 : s2;
        engine::Slider* back = bar->IsSlider1OnTop() ? s2 : s1;
        EXPECT_NEAR(front->Value(), c.front, 1e-4f);
        EXPECT_NEAR(back->Value(), c.back, 1e-4f);
        // A new layer brings the other slider to the front, drawn last.
        EXPECT_EQ(bar->IsSlider1OnTop(), stageBefore == bar->LastStage() ? topBefore : !topBefore);
        // The bar has four children, so index 3 is the last one. Bringing a slider to the front
        // changes the sibling order, which is why the children are looked up by name.
        EXPECT_EQ(front->GetTransform()->SiblingIndex(), 3);
    }
}

class FloatingTextTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The parameters below refer to the number's template by the path it is loaded under here,
        // so the two strings must stay the same. The text is green in the template, which makes it
        // possible to tell an untouched colour from the red set for the hero.
        engine::Resources::LoadFromText("Test/FloatingText", R"({"type": "Template", "name": "Number",
            "rect": {"sizeDelta": [100, 40]},
            "components": [{"type": "FadeGroup"},
                           {"type": "FloatingText", "canvasGroup": "@", "valueText": "@Value",
                            "valueTextFormat": "-{0}"}],
            "children": [{"name": "Value", "rect": {}, "components": [{"type": "Text", "color": [0, 1, 0, 1]}]}]})");
        engine::Resources::LoadFromText("Parameters/GeneralParameters",
                                        R"({"type": "GeneralParameters", "floatingTextTemplate": "Test/FloatingText"})");
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->AddComponent<engine::Camera>()->SetTag("MainCamera");
        // The world origin, where the numbers below appear, is then 10 units ahead of the camera
        // and 5 below it.
        cam->GetTransform()->SetPosition({0, 5, -10});
    }
};

TEST_F(FloatingTextTest, NumbersAreTruncatedAtLeastOneRedOnlyForTheHeroAndLiveHalfASecondOfGameTime) {
    struct Case {
        float damage;
        bool red;
        const char* text;
    };
    // The minus sign comes from the template's format "-{0}", not from the damage. 7.9 is cut to
    // 7; 0.4 is cut to 0 and raised to 1; a negative damage or one that is not a number also gives
    // 1; infinity is held at the largest int, 2147483647.
    const Case cases[] = {{0.4f, false, "-1"},
                          {7.9f, true, "-7"},
                          {-3.f, false, "-1"},
                          {std::numeric_limits<float>::infinity(), false, "-2147483647"},
                          {std::numeric_limits<float>::quiet_NaN(), false, "-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        FloatingText* number = FloatingTextCreator::Create(c.damage, {0, 0, 0}, c.red);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetTransform()->Parent(), controller->HUDLayer());
        EXPECT_EQ(number->ValueText()->GetText(), c.text);
        EXPECT_EQ(number->ValueText()->Color(), c.red ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
        // The number destroys itself, so a raw pointer would dangle by the end of the case. The
        // Ref turns false instead, which is how the end of its life is seen.
        engine::Ref<engine::GameObject> object(number->GetGameObject());
        // 60 frames are a full second of real time, twice the number's life, yet it must survive
        // them because its clock is the game time.
        engine::Time::SetTimeScale(0.f);
        Frames(60);
        EXPECT_TRUE(object);
        engine::Time::SetTimeScale(1.f);
        // Half a second is 30 frames: after 27 (0.45 s) the number is still there, and after 33
        // (0.55 s) it is gone.
        Frames(27);
        EXPECT_TRUE(object);
        Frames(6);
        EXPECT_FALSE(object);
    }
}

// A number drifts from where it appears by (r.x * 30, |r.y| * 30) for r a random point of the unit
// disc, in 0.3 s of game time, and stands still while the time does.
TEST_F(FloatingTextTest, NumbersDriftUpAndSidewaysByUpToThirtyUnits) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // A copy of the global generator, so drawing from it leaves the global one where it was
        // and the number gets the same point. Any other global draw between this line and Create
        // would make the two differ.
        engine::Random draws = engine::Random::Global();  // the draw the number is about to make
        const glm::vec2 r = draws.InsideUnitCircle();
        FloatingText* number = FloatingTextCreator::Create(5.f, {0.5f * i, 0, 0});
        ASSERT_NE(number, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(number->GetTransform());
        // Read before any frame has run, so it is the position from which the drift starts.
        const glm::vec2 start = rect->AnchoredPosition();
        engine::Time::SetTimeScale(0.f);
        Frames(10);
        EXPECT_EQ(rect->AnchoredPosition(), start);
        engine::Time::SetTimeScale(1.f);
        // 19 frames are about 0.317 s, just past the 0.3 s drift but short of the 0.5 s life, so
        // the number still exists when its position is read.
        Frames(19);
        const glm::vec2 moved = rect->AnchoredPosition() - start;
        EXPECT_NEAR(moved.x, r.x * 30.f, 1e-3f);
        // The vertical part loses its sign: a draw of (-0.5, -0.4) moves the number by (-15, 12),
        // so it may go left or right but does not go down.
        EXPECT_NEAR(moved.y, std::abs(r.y) * 30.f, 1e-3f);
        EXPECT_GT(glm::length(moved), 0.f);
    }
}

TEST_F(HudTest, TheShippedNumberAndBarTemplatesLoadAndABarSitsOverItsTarget) {
    // Capturing starts before the content root is set, so an error logged while the shipped
    // templates load is counted by the check at the end.
    engine::LogCapture log;
    engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    engine::Resources::LoadFromText("Parameters/GeneralParameters", R"({"type": "GeneralParameters",
        "floatingTextTemplate": "Templates/UI/FloatingText", "healthBarHUDTemplate": "Templates/UI/HealthBarHUD"})");
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->AddComponent<engine::Camera>()->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 5, -10});
    FloatingText* number = FloatingTextCreator::Create(12.5f, {0, 0, 0});
    ASSERT_NE(number, nullptr);
    // 12.5 is cut to 12, and the shipped format adds no minus sign, unlike the test template's.
    EXPECT_EQ(number->ValueText()->GetText(), "12");

    engine::GameObject* target = engine::GameObject::Create("Target");
    target->GetTransform()->SetPosition({0.f, 5.f, 0.f});  // straight ahead of the camera
    engine::GameObject* go = engine::Instantiate(GeneralParameters::Instance()->HealthBarHUDTemplate(),
                                                 controller->HUDLayer());
    auto* bar = go->GetComponent<HealthBarHUD>();
    ASSERT_NE(bar, nullptr);
    // A new bar reads full until the first SetValue.
    EXPECT_FLOAT_EQ(bar->Slider()->Value(), 1.f);
    bar->SetTarget(target->GetTransform());
    bar->SetValue(0.25f);
    // The bar is placed over its target during a frame, not by SetTarget, so one frame has to pass
    // before its rectangle is read.
    Frames(1);
    const engine::UiRect r = static_cast<engine::RectTransform*>(bar->GetTransform())->ScreenRect();
    // The target is straight ahead of the camera, so the bar's centre falls on the middle of the
    // 1920 x 1080 screen.
    EXPECT_NEAR(r.x + r.width * 0.5f, 960.f, 1.f);
    EXPECT_NEAR(r.y + r.height * 0.5f, 540.f, 1.f);
    EXPECT_FLOAT_EQ(bar->Slider()->Value(), 0.25f);
    // The target moves right: the bar follows late in the frame.
    target->GetTransform()->SetPosition({1.f, 5.f, 0.f});
    Frames(1);
    EXPECT_GT(static_cast<engine::RectTransform*>(bar->GetTransform())->ScreenRect().x, r.x + 10.f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(HudTest, NoFloatingTextTemplateGivesNoNumberAndNoCrash) {
    engine::Resources::LoadFromText("Parameters/GeneralParameters", R"({"type": "GeneralParameters"})");
    // Without a template Create returns null, so its callers have to allow for getting no number.
    EXPECT_EQ(FloatingTextCreator::Create(5.f, {0, 0, 0}), nullptr);
}

TEST_F(HudTest, EachHeroHitRestartsTheFlashWhichEndsOneSecondAfterTheLastHit) {
    auto* overlay = Spawn<DamageScreen>("Test/Damage", R"({"type": "Template", "name": "Damage", "rect": {},
        "components": [{"type": "FadeGroup", "alpha": 0}, {"type": "DamageScreen", "canvasGroup": "@"}]})");
    ASSERT_NE(overlay, nullptr);
    auto* group = overlay->GetGameObject()->GetComponent<engine::FadeGroup>();
    EventBus::HeroDamaged().Raise();
    // The overlay jumps to full alpha inside Raise, with no frame in between.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    Frames(6);  // 0.1 s
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    EventBus::HeroDamaged().Raise();
    Frames(30);  // 0.5 s after the second hit: fading
    EXPECT_GT(group->Alpha(), 0.f);
    EXPECT_LT(group->Alpha(), 1.f);
    // 30 + 31 = 61 frames, just over one second since the second hit, and the overlay is fully
    // clear again.
    Frames(31);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    // Disabled, it no longer listens.
    overlay->GetGameObject()->SetActive(false);
    EventBus::HeroDamaged().Raise();
    // A listener would have set the alpha to 1 at once, as the first hit did, so 0 right after
    // Raise shows that the overlay is detached.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
}

}  // namespace
}  // namespace Corvane::UI::testing
