/*
 * Turns a query or a component into a Sight, and a tappable Sight into pointer events, with one
 * frame run after each event. Looking lays out the UI, then records the point to tap and the first
 * reason a tap there would fail. Tap, TapSeen and Steer look again right before they act, because
 * a frame may have moved, hidden or covered the target since the caller last looked. Frames run
 * here pass through Frames(), where the observer and the halt flag take effect; both are shared by
 * all players, while the failure count and sink belong to one.
 */
#include "support/ScriptedPlayer.h"

#include "PlatformEventRouter.h"

#include "UI/ButtonUI.h"
#include "Battle/Heroes/InputController.h"
#include "UI/ScreenUI.h"
#include "UI/UIController.h"

#include "engine/platform/Input.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Corvane::testing {
namespace {

using engine::GameObject;
using engine::PlatformEventType;

constexpr float kStep = 1.f / 60.f;

// One pointer event through the executable's own router (the platform input and the UI), then the
// frame that handles it.
void Pointer(PlatformEventType type, glm::vec2 at) {
    corvane_app::RoutePlatformEvent(engine::PlatformEvent::Pointer(type, 0, at.x, at.y));
    ScriptedPlayer::Frames(1);
}
// Down and up fall in separate frames, so the press has been handled before the release arrives.
// While halted, both events are still routed but no frame follows them.
void TapAt(glm::vec2 at) {
    Pointer(PlatformEventType::PointerDown, at);
    Pointer(PlatformEventType::PointerUp, at);
}
// Each position is computed from the start, not added to the last one, so rounding does not build
// up. A delta of 100 in 4 steps moves to 25, 50, 75 and 100, and takes 6 frames with the press and
// the release.
void DragAt(glm::vec2 from, glm::vec2 delta, int steps) {
    Pointer(PlatformEventType::PointerDown, from);
    for (int i = 1; i <= steps; ++i) Pointer(PlatformEventType::PointerMove, from + delta * (float(i) / float(steps)));
    Pointer(PlatformEventType::PointerUp, from + delta);
}

// Climbs to the root, putting each parent's name in front. A null object gives "nothing", which
// ProblemOf prints when a tap lands on no object.
std::string PathOf(const GameObject* go) {
    if (!go) return "nothing";
    std::string full = go->Name();
    for (GameObject* p = go->ParentObject(); p; p = p->ParentObject()) full = p->Name() + "/" + full;
    return full;
}

bool PathEndsWith(const std::string& full, std::string_view path) {
    // The size test comes first so that the index cannot wrap below zero. "Fight" in
    // "Battle/Fight" looks at index 12 - 5 - 1 = 6, the '/', and matches; "Battle/StartFight" has
    // a 't' there and does not.
    return full == path ||
           (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/');
}

// The search starts at the object itself and stops at the nearest screen, so a screen nested in
// another is the one named.
std::string ScreenOf(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->ParentObject()) {
        if (auto* screen = g->GetComponent<UI::ScreenUI>()) return std::string(screen->GetTypeName());
    }
    return "no screen";
}

// The component that makes the object a button a person can press: the game's or the toolkit's.
engine::Component* ButtonOn(const GameObject* go) {
    if (!go) return nullptr;
    // The game's button wins when an object carries both kinds, so its state is the one ProblemOf
    // judges.
    if (auto* b = go->GetComponent<UI::ButtonUI>()) return b;
    return go->GetComponent<engine::Button>();
}

// The object that a tap on `hit` is delivered to as a click (the routing's nearest click handler).
GameObject* ClickReceiver(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->ParentObject()) {
        for (const auto& c : g->Components()) {
            // A disabled handler does not end the climb; the search goes on to the object's other
            // components and then to its parent.
            if (dynamic_cast<engine::PointerClickHandler*>(c.get()) && c->IsActiveAndEnabled()) return g;
        }
    }
    return nullptr;
}

// The same climb as ClickReceiver, but for press handlers: steering begins with a press, so
// SteerPoint needs to know who takes that.
GameObject* PressReceiver(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->ParentObject()) {
        for (const auto& c : g->Components()) {
            if (dynamic_cast<engine::PointerDownHandler*>(c.get()) && c->IsActiveAndEnabled()) return g;
        }
    }
    return nullptr;
}

std::vector<GameObject*> AllButtons() {
    std::vector<GameObject*> out;
    auto add = [&out](GameObject* go) {
        if (std::find(out.begin(), out.end(), go) == out.end()) out.push_back(go);
    };
    for (auto* rt : engine::FindObjectsOfType<engine::RectTransform>(true)) {
        if (ButtonOn(rt->GetGameObject())) add(rt->GetGameObject());
    }
    return out;
}

// The whole text must be equal, case included: "Fight" does not find a label that reads "Fight!".
bool HasLabel(const GameObject* go, std::string_view text) {
    for (auto* t : go->GetComponentsInChildren<engine::Text>(true)) {
        if (t->GetText() == text) return true;
    }
    return false;
}

// Why a person could not press the button, or empty.
std::string ProblemOf(GameObject* go, engine::Component* button, glm::vec2 centre, const engine::UiRect& r) {
    // The first failing test gives the reason, so the order matters: the object's own state comes
    // before the hit test, and a hidden button is reported as hidden, not as covered by whatever
    // lies at its centre.
    if (!go->ActiveInHierarchy()) return "it is not shown (inactive)";
    if (!button->IsActiveAndEnabled()) return "its button component is disabled";
    if (auto* b = dynamic_cast<UI::ButtonUI*>(button); b && !b->Interactable()) return "it is not interactable";
    if (auto* b = dynamic_cast<engine::Button*>(button); b && !b->Interactable()) return "it is not interactable";
    if (!engine::FadeGroup::InteractableAt(go)) return "a fade group above it takes no input";
    if (engine::FadeGroup::AlphaAt(go) < 0.01f) return "it is not drawn (alpha 0)";
    if (r.width <= 0.f || r.height <= 0.f) return "it has no size";
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // The right and bottom edges are outside: on a screen 1080 wide, x = 1079 can be tapped and x
    // = 1080 cannot.
    if (centre.x < 0.f || centre.y < 0.f || centre.x >= w || centre.y >= h) {
        return fmt::format("its centre ({:.0f}, {:.0f}) is off the {:.0f} x {:.0f} screen", centre.x, centre.y, w, h);
    }
    GameObject* hit = engine::UiSystem::HitTest(centre);
    // The object hit is often a child of the button, such as its label, so the click receivers are
    // compared and not the hit itself. A null hit has no receiver and fails here too.
    if (ClickReceiver(hit) != go) {
        return fmt::format("the tap at ({:.0f}, {:.0f}) reaches '{}' of {} instead", centre.x, centre.y, PathOf(hit),
                           hit ? ScreenOf(hit) : "no screen");
    }
    return {};
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(FailureSink onFailure) : onFailure_(std::move(onFailure)) {}

void ScriptedPlayer::Fail(const std::string& message) {
    // Counted even when no sink was given, so Failures() stays right without one.
    ++failures_;
    if (onFailure_) onFailure_(message);
}

// Needs a non-null object and a layout that is already up to date; the callers run UpdateLayout
// first. An object without a RectTransform gets an empty rectangle, which cannot pass the size
// test.
ScriptedPlayer::Sight ScriptedPlayer::See(GameObject* go) {
    Sight s;
    s.button = go;
    s.path = PathOf(go);
    s.screen = ScreenOf(go);
    auto* rect = go->GetComponent<engine::RectTransform>();
    const engine::UiRect r = rect ? rect->ScreenRect() : engine::UiRect{};
    s.centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    s.problem = ProblemOf(go, ButtonOn(go), s.centre, r);
    return s;
}

std::vector<ScriptedPlayer::Sight> ScriptedPlayer::Matches(std::string_view query) const {
    engine::UiSystem::UpdateLayout();
    std::vector<GameObject*> found;
    for (auto* rt : engine::FindObjectsOfType<engine::RectTransform>(true)) {
        GameObject* go = rt->GetGameObject();
        if (!PathEndsWith(PathOf(go), query)) continue;
        // The path may name a container, such as a cell; the first UI::ButtonUI below it then
        // stands for it. A container without one is dropped.
        if (!ButtonOn(go)) {
            auto* inner = go->GetComponentInChildren<UI::ButtonUI>(true);
            go = inner ? inner->GetGameObject() : nullptr;
        }
        // A container and the button inside it can both match the query and lead to the same
        // button, which must count once or the indexes in Look would shift.
        if (go && std::find(found.begin(), found.end(), go) == found.end()) found.push_back(go);
    }
    // Labels are tried only when the path led to no button at all. A button found by path but not
    // tappable still keeps the label search from running.
    if (found.empty()) {
        for (GameObject* go : AllButtons())
            if (HasLabel(go, query)) found.push_back(go);
    }
    std::vector<Sight> sights;
    for (GameObject* go : found) sights.push_back(See(go));
    return sights;
}

ScriptedPlayer::Sight ScriptedPlayer::Look(std::string_view query, int index) const {
    const std::vector<Sight> all = Matches(query);
    int n = 0;
    for (const Sight& s : all) {
        // The index counts tappable matches only, as && skips the increment for the others. With A
        // covered and B and C free, index 0 gives B, 1 gives C, and 2 falls through to A with its
        // problem.
        if (s.Tappable() && n++ == index) return s;
    }
    if (!all.empty()) {
        Sight first = all.front();
        // Without a problem text this sight would pass as tappable, and Tap would press the first
        // match in place of the one asked for.
        if (first.Tappable()) first.problem = fmt::format("there is no tappable match number {}", index);
        return first;
    }
    Sight none;
    none.screen = "no screen";
    none.problem = "no button has this path or label";
    return none;
}

ScriptedPlayer::Sight ScriptedPlayer::LookAt(const engine::Component* button) const {
    engine::UiSystem::UpdateLayout();
    if (!button) {
        Sight none;
        none.screen = "no screen";
        none.problem = "there is no such button";
        return none;
    }
    return See(button->GetGameObject());
}

bool ScriptedPlayer::Tap(std::string_view query, int index) {
    const Sight s = Look(query, index);
    if (!s.Tappable()) {
        Fail(fmt::format("{}: cannot tap '{}' ({}): {} [screens up: {}]", s.screen, query, s.path, s.problem,
                         ScreensUp()));
        return false;
    }
    TapAt(s.centre);
    return true;
}

bool ScriptedPlayer::TapWhenReady(std::string_view query, int maxFrames, int index) {
    for (int i = 0; i < maxFrames; ++i) {
        if (CanTap(query, index)) return Tap(query, index);
        Frames(1);
    }
    // Waiting uses CanTap, which reports nothing; this last try reports the failure once, or taps
    // a button that became ready in the final frame.
    return Tap(query, index);
}

bool ScriptedPlayer::TapButton(const engine::Component* button) { return TapSeen(LookAt(button)); }

bool ScriptedPlayer::TapSeen(const Sight& seen) {
    engine::UiSystem::UpdateLayout();
    // The old centre and problem may be stale, so they are worked out anew. The button pointer is
    // not owned, so the object must still exist. A sight without a button is kept for the problem
    // it already carries.
    const Sight s = seen.button ? See(seen.button) : seen;
    if (!s.Tappable()) {
        Fail(fmt::format("{}: cannot tap {}: {} [screens up: {}]", s.screen, s.path.empty() ? "the button" : s.path,
                         s.problem, ScreensUp()));
        return false;
    }
    TapAt(s.centre);
    return true;
}

std::vector<ScriptedPlayer::Sight> ScriptedPlayer::TappableButtons() const {
    engine::UiSystem::UpdateLayout();
    std::vector<Sight> out;
    for (GameObject* go : AllButtons()) {
        Sight s = See(go);
        if (s.Tappable()) out.push_back(std::move(s));
    }
    return out;
}

std::vector<UI::ScreenUI*> ScriptedPlayer::Screens() {
    std::vector<UI::ScreenUI*> screens;
    UI::UIController* ui = UI::UIController::Instance();
    engine::RectTransform* root = ui ? ui->ScreensRoot() : nullptr;
    if (!root) {
        // Without a controller or its root, active screens are gathered from the whole world, in
        // the order the search returns them.
        for (auto* s : engine::FindObjectsOfType<UI::ScreenUI>(false))
            if (!s->GetGameObject()->IsDestroyRequested()) screens.push_back(s);
        return screens;
    }
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        GameObject* go = root->GetChild(i)->GetGameObject();
        auto* s = go->GetComponent<UI::ScreenUI>();
        if (s && go->ActiveInHierarchy() && !go->IsDestroyRequested()) screens.push_back(s);
    }
    return screens;
}

std::string ScriptedPlayer::ScreensUp() {
    std::string names;
    for (auto* screen : Screens()) {
        names += (names.empty() ? "" : ", ") + std::string(screen->GetTypeName());
        if (screen->IsHiding()) names += " (hiding)";
    }
    return names.empty() ? "none" : names;
}

bool ScriptedPlayer::SteerPoint(glm::vec2& at) {
    engine::UiSystem::UpdateLayout();
    for (auto* area : engine::FindObjectsOfType<UI::InputController>(false)) {
        auto* rect = area->GetGameObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::UiRect r = rect->ScreenRect();
        // Where a thumb rests: low on the screen first, then higher up.
        for (float fy : {0.8f, 0.65f, 0.5f, 0.35f}) {
            const glm::vec2 from{r.x + r.width * 0.5f, r.y + r.height * fy};
            // Something lying over this point would take the press, so the next height is tried.
            // `at` is written only on success.
            if (PressReceiver(engine::UiSystem::HitTest(from)) != area->GetGameObject()) continue;
            at = from;
            return true;
        }
    }
    return false;
}

bool ScriptedPlayer::CanSteer() const {
    glm::vec2 at;
    return SteerPoint(at);
}

bool ScriptedPlayer::Steer(float dx, int frames) {
    glm::vec2 from;
    if (!SteerPoint(from)) {
        Fail(fmt::format("cannot steer: no point of a stage's input area takes a press [screens up: {}]", ScreensUp()));
        return false;
    }
    // At least one move is made even for zero or negative `frames`. Steer(120, 10) moves 12 pixels
    // a frame and runs 12 frames in all.
    DragAt(from, {dx, 0.f}, std::max(frames, 1));
    return true;
}

bool ScriptedPlayer::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    // One more look after the last frame, so a condition that this frame fulfilled counts, and
    // maxFrames 0 still tests once.
    return done();
}

namespace {
struct FrameControl {
    std::function<void()> observer;
    bool halted = false;
};
// Built on first use and shared by the static functions, so no player has to exist before an
// observer is set or frames are halted.
FrameControl& Control() {
    static FrameControl control;
    return control;
}
}  // namespace

// As the window's loop does: the platform input's per-frame flags are cleared before each frame.
void ScriptedPlayer::Frames(int n) {
    // The flag is read again before each frame: an observer that calls Halt in frame 3 of 10 stops
    // the other 7.
    for (int i = 0; i < n && !Control().halted; ++i) {
        engine::Input::BeginFrame();
        engine::FrameLoop::RunFrame(kStep);
        if (Control().observer) Control().observer();
    }
}

void ScriptedPlayer::SetFrameObserver(std::function<void()> observer) { Control().observer = std::move(observer); }
void ScriptedPlayer::Halt() { Control().halted = true; }
void ScriptedPlayer::Resume() { Control().halted = false; }
bool ScriptedPlayer::Halted() { return Control().halted; }

}  // namespace Corvane::testing
