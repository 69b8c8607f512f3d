/*
 * Drives a controller through showing, hiding and re-showing small test screens, and checks which
 * callbacks and bus events fire, in what order and at which frame. A test starts a show or hide,
 * steps frames past the animation clip, then compares the lines a Journal gathered with an exact
 * expected list. When the Journal is created matters: events raised earlier are absent from its
 * list. Later tests tap buttons to see which screen takes input, and cover sibling order,
 * templates that cannot be shown and the shipped loading screen.
 */
#include "game/UI/GameUiFixture.h"

#include "Foundation/EventBus.h"
#include "UI/ButtonUI.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace Corvane::UI::testing {
namespace {

using engine::testing::UiDriver;

// Every screen event of the bus, and any callback, as one ordered list of lines.
struct Journal {
    // Order is the point of the single list: a callback and a bus event can be compared only
    // because both append here.
    std::vector<std::string> lines;
    // Only its address is used, as the key that ties the four subscriptions to one Journal.
    int owner = 0;
    // The handlers capture `this`, so a Journal must stay where it was built while it is
    // subscribed.
    Journal() {
        EventBus::ScreenShow().Add(&owner, [this](ScreenUI* s) { Log("ScreenShow", s); });
        EventBus::ScreenShown().Add(&owner, [this](ScreenUI* s) { Log("ScreenShown", s); });
        EventBus::ScreenHide().Add(&owner, [this](ScreenUI* s) { Log("ScreenHide", s); });
        // The suffix is taken while the event is being delivered, so it shows that destruction had
        // already been requested when ScreenHidden was raised.
        EventBus::ScreenHidden().Add(&owner, [this](ScreenUI* s) {
            Log("ScreenHidden", s);
            if (s->GetGameObject()->IsDestroyRequested()) lines.back() += " (destroying)";
        });
    }
    // Bus subscriptions would outlive the test's local Journal, and the next screen event would
    // then write into a dead object.
    ~Journal() {
        EventBus::ScreenShow().RemoveAll(&owner);
        EventBus::ScreenShown().RemoveAll(&owner);
        EventBus::ScreenHide().RemoveAll(&owner);
        EventBus::ScreenHidden().RemoveAll(&owner);
    }
    void Log(const std::string& what, ScreenUI* s) { lines.push_back(what + " " + std::string(s->GetTypeName())); }
    // The line is copied into the callback but the Journal is held by pointer, so the Journal must
    // still exist when the callback runs.
    std::function<void()> Note(std::string line) {
        return [this, line] { lines.push_back(line); };
    }
};

struct OtherRecord : ScreenParameters {};

TEST_F(GameUiTest, ShowRunsItsCallbackAndEventsAtTheEndOfTheShowClip) {
    Journal j;
    TestScreenUI* s = controller->ShowScreen<TestScreenUI>(std::make_shared<OtherRecord>(), j.Note("onShown"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetGameObject()->GetTransform()->Parent(), controller->ScreensRoot());
    EXPECT_EQ(s->shows, 1);
    EXPECT_FALSE(s->IsShown());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"ScreenShow TestScreenUI"}));
    // Subscribing after ShowScreen returns is early enough, as Shown is raised only when the clip
    // ends. The expected order there is the caller's callback, then Shown subscribers, then the
    // bus event.
    s->Shown().Add(s, j.Note("Shown subscriber"));

    Frames(kClipFrames);
    EXPECT_TRUE(s->IsShown());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"ScreenShow TestScreenUI", "onShown", "Shown subscriber",
                                                 "ScreenShown TestScreenUI"}));
    EXPECT_EQ(controller->GetScreen<TestScreenUI>(), s);
    EXPECT_EQ(controller->GetScreen<OtherScreenUI>(), nullptr);
}

// No frame is stepped between the second ShowScreen and the checks, so the callback has to run
// inside that call. The record passed with it does not reach the screen: `shows` stays 1 and
// `lastRecord` stays null.
TEST_F(GameUiTest, ShowingAScreenThatIsUpOnlyRunsTheCallback) {
    // Also while the first show animation still runs: the callback runs before the screen is interactive.
    for (int framesFirst : {2, kClipFrames}) {
        TestScreenUI* s = controller->ShowScreen<TestScreenUI>();
        Frames(framesFirst);
        Journal j;
        TestScreenUI* again = controller->ShowScreen<TestScreenUI>(std::make_shared<OtherRecord>(), j.Note("onShown"));
        EXPECT_EQ(again, s);
        EXPECT_EQ(s->shows, 1);
        EXPECT_EQ(s->lastRecord, nullptr);
        EXPECT_EQ(j.lines, (std::vector<std::string>{"onShown"}));
        EXPECT_EQ(ScreenCount(), 1);
        // Clears the screen away so that the second pass starts with none up; otherwise its first
        // ShowScreen would find the old instance.
        controller->HideScreen<TestScreenUI>();
        Frames(kClipFrames);
        EXPECT_EQ(ScreenCount(), 0);
    }
}

// Lookup by type yields the oldest instance even while it is hiding. With the first one hiding, a
// hide therefore joins it and leaves the second alone, and a further show makes a third instance
// although the second is on its way up. Once the first is destroyed, lookup moves on to the
// second.
TEST_F(GameUiTest, AShowWhileTheOnlyInstanceHidesMakesANewOneAndHidesStillReachTheOldOne) {
    TestScreenUI* first = controller->ShowScreen<TestScreenUI>();
    Frames(kClipFrames);
    controller->HideScreen<TestScreenUI>();
    Journal j;
    TestScreenUI* second = controller->ShowScreen<TestScreenUI>(j.Note("second shown"));
    ASSERT_NE(second, first);
    EXPECT_EQ(ScreenCount(), 2);
    EXPECT_EQ(controller->GetScreen<TestScreenUI>(), first);

    controller->HideScreen<TestScreenUI>(j.Note("hide reached"));
    EXPECT_FALSE(second->IsHiding());
    TestScreenUI* third = controller->ShowScreen<TestScreenUI>();
    EXPECT_NE(third, second);
    EXPECT_EQ(ScreenCount(), 3);

    // The raw pointer dangles once the screen is destroyed; the Ref turns false instead and can be
    // tested safely.
    engine::Ref<TestScreenUI> firstRef(first);
    Frames(kClipFrames);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(controller->GetScreen<TestScreenUI>(), second);
    // The first hide is missing because it came before the Journal. The lone ScreenHide line
    // belongs to the second hide call, which raises the event again for a screen already hiding.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"ScreenShow TestScreenUI", "ScreenHide TestScreenUI",
                                                 "ScreenShow TestScreenUI", "hide reached",
                                                 "ScreenHidden TestScreenUI (destroying)", "second shown",
                                                 "ScreenShown TestScreenUI", "ScreenShown TestScreenUI"}));
}

TEST_F(GameUiTest, TwoHidesRunBothCallbacksInOrderBeforeTheDestructionAndTheHiddenEvent) {
    TestScreenUI* s = controller->ShowScreen<TestScreenUI>();
    Frames(2);  // a hide during the show animation replaces it: Shown never comes
    Journal j;
    s->Shown().Add(s, j.Note("Shown"));
    // Writes "late" if destruction was already requested, so the expected "Hidden" also proves
    // that subscribers run while the screen is still intact.
    s->Hidden().Add(s, [&j, s] { j.lines.push_back(s->GetGameObject()->IsDestroyRequested() ? "late" : "Hidden"); });
    controller->HideScreen<TestScreenUI>(j.Note("first"));
    Frames(3);
    controller->HideScreen<TestScreenUI>(j.Note("second"));
    EXPECT_TRUE(s->IsHiding());
    Frames(kClipFrames);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"ScreenHide TestScreenUI", "ScreenHide TestScreenUI", "Hidden",
                                                 "first", "second", "ScreenHidden TestScreenUI (destroying)"}));
    EXPECT_EQ(ScreenCount(), 0);
}

// In each of the three cases the callback runs with no ScreenHide line of its own, which tells an
// immediate answer from a hide that was started.
TEST_F(GameUiTest, HideAnsweredAtOnceWhenThereIsNothingLeftToHide) {
    Journal j;
    controller->HideScreen<TestScreenUI>(j.Note("no screen"));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"no screen"}));

    // A hide asked for in the frame the screen goes away (its hide has ended, or it was destroyed
    // outright) still answers its caller.
    TestScreenUI* s = controller->ShowScreen<TestScreenUI>();
    Frames(kClipFrames);
    // Keyed by `&j`, which differs from the `owner` key, so the Journal's destructor would not
    // remove it. The handler asks for a hide from inside ScreenHidden, when destruction is already
    // requested.
    EventBus::ScreenHidden().Add(&j, [&](ScreenUI*) { controller->HideScreen<TestScreenUI>(j.Note("late hide")); });
    controller->HideScreen<TestScreenUI>();
    Frames(kClipFrames);
    EventBus::ScreenHidden().RemoveAll(&j);

    s = controller->ShowScreen<TestScreenUI>();
    // The object still exists until the frame ends, yet the hide that follows must not pick it as
    // a screen to animate.
    engine::Destroy(s->GetGameObject());
    controller->HideScreen<TestScreenUI>(j.Note("hide of destroyed"));
    Frames(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"no screen", "ScreenShow TestScreenUI", "ScreenShown TestScreenUI",
                                                 "ScreenHide TestScreenUI", "ScreenHidden TestScreenUI (destroying)",
                                                 "late hide", "ScreenShow TestScreenUI", "hide of destroyed"}));
}

// Both screens have their button at the same place, so a tap the upper one does not take lands on
// the lower. The counts (lower, upper) go 1,0 during the show, 1,1 once shown and 2,1 during the
// hide.
TEST_F(GameUiTest, AScreenTakesInputOnlyBetweenTheEndOfItsShowAndTheStartOfItsHide) {
    auto* lower = controller->ShowScreen<OtherScreenUI>();
    Frames(kClipFrames);
    int lowerClicks = 0, upperClicks = 0;
    lower->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<ButtonUI>()->Clicked.Add(
        lower, [&] { ++lowerClicks; });
    auto* upper = controller->ShowScreen<TestScreenUI>();
    upper->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<ButtonUI>()->Clicked.Add(
        upper, [&] { ++upperClicks; });

    UiDriver::Tap("TestScreenUI/Ok");  // two frames of the show clip
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 0);
    Frames(kClipFrames);
    UiDriver::Tap("TestScreenUI/Ok");
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 1);
    controller->HideScreen<TestScreenUI>();
    UiDriver::Tap("TestScreenUI/Ok");
    EXPECT_EQ(lowerClicks, 2);
    EXPECT_EQ(upperClicks, 1);
}

// Child order decides what is in front. Shown second, the loading screen would sit at index 1; it
// must end at index 2, with the later screen placed beneath it.
TEST_F(GameUiTest, TheLoadingScreenStaysInFrontOfScreensShownAfterIt) {
    controller->ShowScreen<TestScreenUI>();
    auto* loading = controller->ShowScreen<Screens::LoadingScreenUI>();
    auto* other = controller->ShowScreen<OtherScreenUI>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(other, nullptr);
    engine::Transform* root = controller->ScreensRoot();
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->GetChild(2), loading->GetGameObject()->GetTransform());
    EXPECT_EQ(root->GetChild(1), other->GetGameObject()->GetTransform());
}

TEST_F(GameUiTest, ABrokenOrMissingTemplateIsLoggedAndShowsNothing) {
    struct Case {
        const char* name;
        // Wraps the templated call so that different screen types fit one table, each result
        // converting to the base pointer.
        std::function<ScreenUI*(std::function<void()>)> show;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", [&](auto cb) { return controller->ShowScreen<MissingScreenUI>(cb); }, "Screens/MissingScreenUI"},
        {"no fade group", [&](auto cb) { return controller->ShowScreen<NoFadeScreenUI>(cb); }, "Screens/NoFadeScreenUI"},
        {"no animator", [&](auto cb) { return controller->ShowScreen<NoAnimatorScreenUI>(cb); },
         "Screens/NoAnimatorScreenUI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Journal j;
        EXPECT_EQ(c.show(j.Note("shown")), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
        // A full clip is stepped so that a callback or event that came late would still be caught
        // by the checks below.
        Frames(kClipFrames);
        EXPECT_EQ(ScreenCount(), 0);
        EXPECT_TRUE(j.lines.empty());
    }
    // The callers go on: a good screen still shows.
    EXPECT_NE(controller->ShowScreen<TestScreenUI>(), nullptr);
}

TEST_F(GameUiTest, APopupHidesFromItsCloseButton) {
    auto* popup = controller->ShowScreen<TestPopupUI>();
    // Without these frames the taps would not reach the popup, as it takes no input before its
    // show ends.
    Frames(kClipFrames);
    UiDriver::Tap("TestPopupUI/Ok");
    EXPECT_FALSE(popup->IsHiding());
    UiDriver::Tap("TestPopupUI/Close");
    EXPECT_TRUE(popup->IsHiding());
    Frames(kClipFrames);
    EXPECT_EQ(controller->GetScreen<TestPopupUI>(), nullptr);
}

TEST_F(GameUiTest, TheShippedLoadingScreenShowsAndHides) {
    engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    engine::LogCapture log;
    Journal j;
    controller->ShowScreen<Screens::LoadingScreenUI>(j.Note("shown"));
    // The clips come from the shipped content here, not from the test templates, so the wait is a
    // fixed 60 frames instead of kClipFrames.
    UiDriver::Frames(60);
    controller->HideScreen<Screens::LoadingScreenUI>(j.Note("hidden"));
    UiDriver::Frames(60);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"ScreenShow LoadingScreenUI", "shown", "ScreenShown LoadingScreenUI",
                                                 "ScreenHide LoadingScreenUI", "hidden",
                                                 "ScreenHidden LoadingScreenUI (destroying)"}));
    EXPECT_EQ(ScreenCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Corvane::UI::testing
