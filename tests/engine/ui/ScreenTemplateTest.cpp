// A screen made only of designer data: a fade group, an animator with Show and Hide, a button and a
// text. It animates on real time while the game is paused and takes taps only once shown.
#include "UiTestFixture.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

// Opens the fade group's input gate when the Show clip has ended, closes it when Hide starts.
class InputAfterShow : public Component {
public:
    // The type name is spelled out by hand here, and GetTypeName must return the same text.
    static constexpr std::string_view TypeName = "InputAfterShow";
    std::string_view GetTypeName() const override { return TypeName; }
    int shownCount = 0, hiddenCount = 0;

    void Hide() {
        // Input is closed before the trigger is set, so a tap made before the next frame is
        // already refused.
        GetComponent<FadeGroup>()->SetBlocksRaycasts(false);
        GetComponent<Animator>()->SetTrigger("Hide");
    }

protected:
    // The subscription is keyed by this object and removed again in OnDeactivated. Without that
    // pairing the animator would keep a pointer to a component that may be gone.
    void OnActivated() override { GetComponent<Animator>()->StateEnded().Add(this, &InputAfterShow::OnStateEnded); }
    void OnDeactivated() override { GetComponent<Animator>()->StateEnded().RemoveAll(this); }

private:
    void OnStateEnded(std::string_view state) {
        // Acts on the end of the state, so input stays closed for the whole Show clip. Other state
        // names are ignored.
        if (state == "Show") {
            ++shownCount;
            GetComponent<FadeGroup>()->SetBlocksRaycasts(true);
        } else if (state == "Hide") {
            ++hiddenCount;
        }
    }
};

class ScreenTemplateTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterAnimTypes();
        // Registered before the screen template is instantiated, so the component is known by
        // then.
        ComponentRegistry::Register<InputAfterShow>();
    }
};

TEST_F(ScreenTemplateTest, AnimatesOnRealTimeWhilePausedAndTakesTapsOnlyAfterItsShowClip) {
    LogCapture log;
    Time::SetTimeScale(0.f);
    GameObject* root = MakeCanvas("Root");
    GameObject* screen = Instantiate(Resources::Load<Template>("UI/Screen"), root->GetTransform());
    ASSERT_NE(screen, nullptr);
    // The streamed text is evaluated only when the check fails, so front() isn't called on an
    // empty log.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << log.Lines().front().text;
    int clicks = 0;
    auto* button = UiDriver::Find("Screen/Panel/Continue")->GetGameObject()->GetComponent<Button>();
    // The listener captures a local by reference, so it is valid only while this test body runs.
    button->Clicked.Add(this, [&clicks] { ++clicks; });
    auto* gate = screen->GetComponent<InputAfterShow>();
    auto* fade = screen->GetComponent<FadeGroup>();

    // Few enough frames to catch the clip part way, with alpha strictly between 0 and 1.
    Frames(3);
    EXPECT_GT(fade->Alpha(), 0.f) << "the show clip runs although the time scale is 0";
    EXPECT_LT(fade->Alpha(), 1.f);
    UiDriver::Tap("Screen/Panel/Continue");
    // A tap needs a frame to be handled, so the click count is read only after one has run.
    Frames(1);
    EXPECT_EQ(clicks, 0) << "no taps while the show clip plays";

    Frames(15);
    EXPECT_EQ(gate->shownCount, 1);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.f);
    UiDriver::Tap("Screen/Panel/Continue");
    Frames(1);
    EXPECT_EQ(clicks, 1);
    bool titleDrawn = false;
    // Looks for the title in the last draw list, which shows that the text was really drawn and
    // not merely present in the tree.
    for (const auto& c : UiSystem::LastDrawList().Commands()) {
        titleDrawn = titleDrawn || (c.type == UiCommandType::Text && UiSystem::LastDrawList().Text(c) == "Paused");
    }
    EXPECT_TRUE(titleDrawn);

    gate->Hide();
    // Tapped with no frame after Hide, while the panel is still fully visible: the closed gate has
    // to stop it, not the fade.
    UiDriver::Tap("Screen/Panel/Continue");
    Frames(20);
    EXPECT_EQ(clicks, 1) << "no taps once the hide has started";
    EXPECT_EQ(gate->hiddenCount, 1);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.f);
}

}  // namespace
}  // namespace engine::testing
