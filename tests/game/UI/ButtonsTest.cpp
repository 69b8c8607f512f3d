/*
 * Drives one on-screen button with simulated taps, presses and moves, and checks what its click
 * event, its state event, its look objects, its sound and its scale do. SetUp builds the panel and
 * hooks two listeners that fill clicks and states, which the tests then read. The button, a state
 * switcher and a toggle sit on the same object, so a single tap reaches the click counter and the
 * toggle together. Look objects are checked by child index on the panel, so their order in the
 * template matters.
 */
#include "game/UI/GameUiFixture.h"

#include "UI/AnimatedButtonUI.h"
#include "UI/ButtonUI.h"
#include "UI/ButtonUIStateSwitcher.h"
#include "UI/ToggleUI.h"

#include "Battle/BattleTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

#include <vector>

namespace Corvane::UI::testing {
namespace {

using engine::testing::UiDriver;

// A canvas with one 200 x 200 button "Panel/Button" at its centre, a state switcher and a toggle
// on it, and their look objects.
class ButtonsTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        auto t = std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Test/Buttons", R"({
            "type": "Template", "name": "Panel", "rect": {},
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
            "children": [
              {"name": "Button", "rect": {"sizeDelta": [200, 200]},
               "components": [{"type": "Image"}, {"type": "AnimatedButtonUI"},
                              {"type": "ButtonUIStateSwitcher", "button": "@Button", "activeState": "@On", "inactiveState": "@Off"},
                              {"type": "ToggleUI", "button": "@Button", "activeState": "@ToggleOn", "inactiveState": "@ToggleOff"}]},
              {"name": "On", "rect": {}}, {"name": "Off", "rect": {}},
              {"name": "ToggleOn", "rect": {}}, {"name": "ToggleOff", "rect": {}}]})"));
        panel = engine::Instantiate(t);
        engine::GameObject* go = panel->GetTransform()->GetChild(0)->GetGameObject();
        button = go->GetComponent<ButtonUI>();
        toggle = go->GetComponent<ToggleUI>();
        // Both listeners are added after Instantiate, so nothing raised during creation is
        // counted. The button is passed as the listener's owner, which is the key
        // RemoveAll(button) uses later to drop the click counter.
        button->Clicked.Add(button, [this] { ++clicks; });
        button->StateChanged.Add(button, [this](bool v) { states.push_back(v); });
    }
    // Index 0 is the button, 1 and 2 are the switcher's On and Off, 3 and 4 are ToggleOn and
    // ToggleOff. Reordering the template's children breaks the checks that use these numbers.
    engine::GameObject* Child(int i) const { return panel->GetTransform()->GetChild(size_t(i))->GetGameObject(); }
    glm::vec2 Center() const { return UiDriver::CenterOf("Panel/Button"); }

    engine::GameObject* panel = nullptr;
    ButtonUI* button = nullptr;
    ToggleUI* toggle = nullptr;
    int clicks = 0;
    std::vector<bool> states;
};

TEST_F(ButtonsTest, EveryClickPlaysTheClickSoundAlsoWithoutListeners) {
    RegisterBattleTypes();
    ASSERT_TRUE(engine::AudioDevice::OpenLoopback({44100, 1}));
    // 4410 mono samples at 44100 Hz make 0.1 s of sound.
    engine::Resources::Add("Audio/Tick", engine::AudioClip::FromSamples("Tick", std::vector<int16_t>(4410, 1000), 1, 44100));
    engine::Resources::LoadFromText("DataBanks/AudioBank",
                                    R"({"type": "AudioBank", "items": [{"id": 1, "name": "Tick", "soundList": ["Audio/Tick"]}]})");
    engine::Resources::LoadFromText("Parameters/GeneralParameters",
                                    R"({"type": "GeneralParameters", "clickButtonSound": {"id": 1}})");
    engine::Instantiate(std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText(
        "Test/Audio", R"({"type": "Template", "name": "Audio", "components": [{"type": "AudioManager"}]})")));
    // Counts the live audio sources in the scene, so the expected 1 and then 2 mean one new source
    // for each tap.
    auto sources = [] { return engine::FindObjectsOfType<engine::AudioSource>().size(); };

    UiDriver::Tap("Panel/Button");
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sources(), 1u);
    // Takes away the click counter, so the second sound cannot depend on a listener being there.
    button->Clicked.RemoveAll(button);
    UiDriver::Tap("Panel/Button");
    Frames(1);
    EXPECT_EQ(sources(), 2u);
}

TEST_F(ButtonsTest, PressesFollowTheInteractableFlagAndLeavingCancels) {
    UiDriver::Tap("Panel/Button");
    EXPECT_EQ(clicks, 1);

    // Press, drag off, drag back, release: cancelled for good.
    UiDriver::PressAt(Center());
    // The button reaches 100 units from its centre, so 400 to the right is well outside it.
    UiDriver::MoveTo(Center() + glm::vec2(400, 0));
    UiDriver::MoveTo(Center());
    UiDriver::ReleaseAt(Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());

    // A press under way still clicks after the button is made non-interactable.
    UiDriver::PressAt(Center());
    button->SetInteractable(false);
    UiDriver::ReleaseAt(Center());
    EXPECT_EQ(clicks, 2);

    // While non-interactable, taps do nothing.
    UiDriver::Tap("Panel/Button");
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(true);
    UiDriver::Tap("Panel/Button");
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonsTest, EveryAssignmentOfInteractableIsRaisedAndRedrawn) {
    EXPECT_TRUE(Child(1)->ActiveSelf());  // drawn at creation
    EXPECT_FALSE(Child(2)->ActiveSelf());
    button->SetInteractable(false);
    EXPECT_FALSE(Child(1)->ActiveSelf());
    EXPECT_TRUE(Child(2)->ActiveSelf());
    Child(1)->SetActive(true);  // stray change of the look, undone by an assignment of the same value
    button->SetInteractable(false);
    EXPECT_FALSE(Child(1)->ActiveSelf());
    // Two assignments of false give two entries: the event reports assignments, not changes of
    // value.
    EXPECT_EQ(states, (std::vector<bool>{false, false}));
}

TEST_F(ButtonsTest, TheToggleFlipsOnClicksAndSetsSilently) {
    std::vector<bool> raised;
    toggle->StateChanged.Add(toggle, [&](bool v) { raised.push_back(v); });
    EXPECT_TRUE(Child(3)->ActiveSelf());  // the template's look stays until the first draw
    EXPECT_TRUE(Child(4)->ActiveSelf());
    // SetState changes the state and redraws at once, hiding ToggleOff, but raises no event.
    toggle->SetState(true);
    EXPECT_TRUE(toggle->State());
    EXPECT_FALSE(Child(4)->ActiveSelf());
    EXPECT_TRUE(raised.empty());
    // The tap flips true to false, swaps the two looks and raises the new value exactly once.
    UiDriver::Tap("Panel/Button");
    EXPECT_FALSE(toggle->State());
    EXPECT_FALSE(Child(3)->ActiveSelf());
    EXPECT_TRUE(Child(4)->ActiveSelf());
    EXPECT_EQ(raised, (std::vector<bool>{false}));
}

TEST_F(ButtonsTest, TheAnimatedButtonShrinksWhilePressedAndEndsAtFullSizeWhileTimeStands) {
    // With the time scale at 0, the shrinking and growing can only finish if they run on unscaled
    // time.
    engine::Time::SetTimeScale(0.f);
    engine::Transform* t = button->GetGameObject()->GetTransform();
    UiDriver::PressAt(Center());
    // Four frames are 4/60 s, about 0.067 s, by which time the scale must have settled.
    UiDriver::Frames(4);
    EXPECT_NEAR(t->LocalScale().x, AnimatedButtonUI::ScaleMultiplier, 1e-4f);
    UiDriver::ReleaseAt(Center());
    UiDriver::Frames(4);
    EXPECT_NEAR(t->LocalScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(t->LocalScale().y, 1.f, 1e-4f);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Corvane::UI::testing
