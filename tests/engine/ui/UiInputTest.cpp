/*
 * Sends taps, presses and drags through the UI and checks which object answers, using click
 * counters on buttons and a component that stores the pointer callbacks it gets. The scenes
 * overlap objects on purpose: boxes sit at their parent's centre unless moved, so a tap at (960,
 * 540) has several candidates and the result shows which rule decided. Tests that loop over a flag
 * rebuild the world in each round, so both rounds start from the same state.
 */
#include "UiTestFixture.h"

#include "engine/ui/FadeGroup.h"

namespace engine::testing {
namespace {

// Records the pointer events its object hears, in order.
class EventLog : public Component, public PointerHandler {
public:
    static constexpr std::string_view TypeName = "EventLog";
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
};

TEST_F(UiTest, OverrideSortingWinsOverSiblingOrder) {
    for (bool override : {true, false}) {
        FrameLoop::ResetWorld();
        RegisterUiTypes();
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* dim = MakeBox("Dim", canvas, {1920, 1080});
        int raised = 0, cover = 0;
        // The raised button comes first in sibling order, under a later full-screen cover.
        GameObject* holder = MakeBox("Holder", canvas, {300, 300});
        holder->SetActive(true);
        Button* button = MakeButton("Raised", holder, {200, 100}, raised);
        GameObject* nested = button->GetGameObject();
        nested->AddComponent<Canvas>();
        nested->GetComponent<Canvas>()->SetOverrideSorting(override);
        // Both rounds set the same order and differ only in the override flag, so the round with
        // false shows that a high order alone does not lift the button above Cover.
        nested->GetComponent<Canvas>()->SetSortingOrder(10005);
        nested->AddComponent<GraphicRaycaster>();
        MakeButton("Cover", canvas, {1920, 1080}, cover);
        // Moving Holder and then Dim to index 0 leaves Dim first, Holder second and Cover last. In
        // the opposite order Holder would end up beneath Dim.
        holder->GetTransform()->SetSiblingIndex(0);
        dim->GetTransform()->SetSiblingIndex(0);

        UiDriver::Tap("Canvas/Holder/Raised");
        SCOPED_TRACE(override);
        EXPECT_EQ(raised, override ? 1 : 0);
        EXPECT_EQ(cover, override ? 0 : 1);
        // Drawing order matches: the raised quad is last only with override sorting.
        const auto& cmds = UiSystem::LastDrawList().Commands();
        // One quad for each image: Dim, Holder, Raised and Cover. A width of 200 in the last one
        // means Raised, 1920 means Cover.
        ASSERT_EQ(cmds.size(), 4u);
        EXPECT_EQ(cmds.back().rect.width, override ? 200.f : 1920.f);
    }
}

TEST_F(UiTest, FadeGroupThatDoesNotBlockPassesInputBelow) {
    for (bool blocks : {false, true}) {
        FrameLoop::ResetWorld();
        RegisterUiTypes();
        GameObject* canvas = MakeCanvas("Canvas");
        int back = 0, front = 0;
        MakeButton("Back", canvas, {400, 400}, back);
        GameObject* screen = MakeBox("Screen", canvas, {1920, 1080});
        auto* group = screen->AddComponent<FadeGroup>();
        group->SetBlocksRaycasts(blocks);
        group->SetAlpha(0.5f);
        MakeButton("Front", screen, {100, 100}, front);
        // Front now spans x 1410..1510, clear of Back at 760..1160, so a tap on it that passes
        // through the group cannot reach Back and raise its count to 2.
        RectOf(screen->GetTransform()->Find("Front")->GetGameObject())->SetAnchoredPosition({500, 0});

        UiDriver::Tap("Canvas/Back");
        UiDriver::Tap("Canvas/Screen/Front");
        SCOPED_TRACE(blocks);
        EXPECT_EQ(back, blocks ? 0 : 1);
        EXPECT_EQ(front, blocks ? 1 : 0);  // nothing inside a non-blocking group takes hits
        // The group's alpha multiplies into every graphic below it.
        EXPECT_FLOAT_EQ(UiSystem::LastDrawList().Commands().back().color.a, 0.5f);
    }
}

TEST_F(UiTest, NonInteractableGroupOrButtonRefusesClicks) {
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* button = MakeButton("Ok", canvas, {200, 100}, clicks);
    auto* group = canvas->AddComponent<FadeGroup>();
    group->SetInteractable(false);
    // The first two taps switch off one flag each, the group's and then the button's, so a count
    // still at zero shows that either is enough to refuse the click.
    UiDriver::Tap("Ok");
    group->SetInteractable(true);
    button->SetInteractable(false);
    UiDriver::Tap("Ok");
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    UiDriver::Tap("Ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TapDeliversEventsInOrderAndDragCancelsTheClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = MakeBox("Box", canvas, {400, 400});
    auto* log = box->AddComponent<EventLog>();
    UiDriver::Tap("Box");
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    struct Case { float distance; bool clicks; };
    // The click limit lies somewhere from 5 to 30 pixels. Even 30 pixels stays inside the 400 wide
    // box, so the click is lost to the drag and not to leaving the object.
    for (Case c : {Case{5.f, true}, Case{30.f, false}}) {
        log->events.clear();
        const glm::vec2 center = UiDriver::CenterOf("Box");
        UiDriver::PressAt(center);
        UiDriver::MoveTo(center + glm::vec2(c.distance, 0));
        UiDriver::ReleaseAt(center);  // back where it began: still no click after a drag
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "click"), c.clicks ? 1 : 0);
        EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "up"), 1);
    }
}

TEST_F(UiTest, PressThatLeavesTheObjectGetsExitAndNoClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = MakeBox("Box", canvas, {100, 100});
    auto* log = box->AddComponent<EventLog>();
    UiDriver::Press("Box");
    // The box covers 910..1010 by 490..590, so this point is outside it. The pressed object still
    // hears the release, after its exit.
    UiDriver::MoveTo({10, 10});
    UiDriver::ReleaseAt({10, 10});
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "exit", "up"}));
}

TEST_F(UiTest, CanvasWithoutRaycasterIsNeverHit) {
    // The last argument leaves out the GraphicRaycaster; the button itself is built as in the
    // other tests.
    GameObject* canvas = MakeCanvas("Canvas", nullptr, false);
    int clicks = 0;
    MakeButton("Ok", canvas, {200, 100}, clicks);
    UiDriver::Tap("Ok");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UiSystem::HitTest({960, 540}), nullptr);
}

}  // namespace
}  // namespace engine::testing
