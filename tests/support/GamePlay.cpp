/*
 * Plays the game through its screens the way a person would: it finds labels, buttons and hint
 * arrows among the live objects and acts through the scripted player's taps and drags. PlayStage
 * carries a stage from the gameplay screen to its result; the other moves lead from there to the
 * lobby, clear its popups and start the next fight. Nearly all waiting is bounded by a frame
 * count, so a stuck game ends in a false, empty or unfinished result instead of a hang.
 */
#include "support/GamePlay.h"

#include "support/HeadlessGame.h"

#include "UI/ButtonUI.h"
#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/LevelCompletedScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/NewTurretPopupUI.h"
#include "UI/Screens/PausePopupUI.h"
#include "UI/TutorialArrow.h"

#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvane::testing {
namespace {

constexpr int kCardWidgets = 3;
// Seconds that one pass of PlayStage adds to its steering timer, so a steerEvery of 2 is reached
// after about 120 passes.
constexpr float kStep = 1.f / 60.f;

// The titles on the offered cards, as the player reads them.
std::vector<std::string> OfferedTitles() {
    std::vector<std::string> titles;
    for (int i = 0; i < kCardWidgets; ++i) {
        // The path starts at the screen, and the full name below is compared by its ending, so
        // whatever holds the screen higher up does not matter.
        const std::string path = fmt::format("ChooseCardScreenUI/Panel/Cards/Card{}/Title", i);
        std::string title;
        for (auto* t : engine::FindObjectsOfType<engine::Text>(false)) {
            std::string full = t->GetGameObject()->Name();
            for (auto* p = t->GetGameObject()->ParentObject(); p; p = p->ParentObject()) full = p->Name() + "/" + full;
            if (full.ends_with(path)) title = t->GetText();
        }
        // A card without a title still adds an empty string, which keeps each index equal to its
        // card widget's number.
        titles.push_back(title);
    }
    return titles;
}

// The whole title must match, so a card such as "Laser Damage" is not a build card. A turret
// missing from this list is not preferred by ThoughtfulPick.
bool IsBuildCard(const std::string& title) {
    for (const char* t : {"Shooting Turret", "Rocket Launcher", "Laser", "Inhibitor", "Tesla"})
        if (title == t) return true;
    return false;
}

}  // namespace

int FirstCard(const std::vector<std::string>&) { return 0; }

// Two passes let a turret card win over a damage card to its left: "Damage", "Laser", "Tesla"
// gives 1. With neither kind on offer the first card is taken.
int ThoughtfulPick(const std::vector<std::string>& titles) {
    for (size_t i = 0; i < titles.size(); ++i)
        if (IsBuildCard(titles[i])) return int(i);
    for (size_t i = 0; i < titles.size(); ++i)
        if (titles[i].find("Damage") != std::string::npos) return int(i);
    return 0;
}

bool VisibleLabel(std::string_view text) {
    for (auto* t : engine::FindObjectsOfType<engine::Text>(false)) {
        if (t->GetText() == text && engine::FadeGroup::AlphaAt(t->GetGameObject()) > 0.01f) return true;
    }
    return false;
}

// An arrow sits as a child of the button it points at, so the parent is the answer. Arrows already
// asked to be destroyed are skipped, since they can still be found and would repeat an old hint.
engine::Component* HintedButton() {
    for (auto* arrow : engine::FindObjectsOfType<UI::TutorialArrow>(false)) {
        engine::GameObject* target = arrow->GetGameObject()->ParentObject();
        if (!target || arrow->GetGameObject()->IsDestroyRequested()) continue;
        if (auto* b = target->GetComponent<UI::ButtonUI>()) return b;
        if (auto* b = target->GetComponent<engine::Button>()) return b;
    }
    return nullptr;
}

// Ends after 60 passes in a row without a hint, when the player halts, or after maxFrames passes.
// A pass that taps can take more than one frame, so maxFrames bounds passes rather than game time.
int FollowHints(ScriptedPlayer& player, int maxFrames) {
    constexpr int kQuietFrames = 60;
    int followed = 0, quiet = 0, waited = 0;
    for (int frame = 0; frame < maxFrames && quiet < kQuietFrames && !ScriptedPlayer::Halted(); ++frame) {
        engine::Component* hinted = HintedButton();
        if (!hinted) {
            ++quiet;
            waited = 0;
            ScriptedPlayer::Frames(1);
            continue;
        }
        quiet = 0;
        // After 120 passes of waiting the tap is tried anyway, so that the player reports why the
        // button does not take it.
        if (player.LookAt(hinted).Tappable() || ++waited > 120) {
            if (!player.TapButton(hinted)) return followed;
            ++followed;
            waited = 0;
            continue;
        }
        ScriptedPlayer::Frames(1);
    }
    return followed;
}

bool ContinueToLobby(ScriptedPlayer& player) {
    if (!player.TapWhenReady("LevelCompletedScreenUI/Panel/Continue")) return false;
    // The lobby belongs to the scene being loaded, so the load has to finish before its screen is
    // looked for.
    if (!WaitSettled()) return false;
    return ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::LobbyScreenUI>() != nullptr; }, 120);
}

std::string ClaimNewTurret(ScriptedPlayer& player) {
    ScriptedPlayer::Frames(2);  // the lobby's end of show asks for the popup
    auto* popup = HeadlessGame::ShownScreen<UI::Screens::NewTurretPopupUI>();
    if (!popup && !ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::NewTurretPopupUI>() != nullptr; }, 30))
        return "";
    std::string title;
    for (auto* t : engine::FindObjectsOfType<engine::Text>(false)) {
        const engine::GameObject* g = t->GetGameObject();
        // Picks the popup's own title by its place: a "Title" whose grandparent carries the popup
        // component. It is read before the claim because the popup goes away afterwards.
        if (g->Name() == "Title" && g->ParentObject() && g->ParentObject()->ParentObject() &&
            g->ParentObject()->ParentObject()->GetComponent<UI::Screens::NewTurretPopupUI>())
            title = t->GetText();
    }
    player.Tap("NewTurretPopupUI/Panel/Claim");
    ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::NewTurretPopupUI>() == nullptr; }, 60);
    return title;
}

// Each of up to ten rounds waits for hints and hiding screens to go, then taps at most one
// control, as closing one popup may bring up another. The check after the loop covers a popup
// closed in the last round.
bool CloseToLobby(ScriptedPlayer& player) {
    for (int i = 0; i < 10; ++i) {
        ScriptedPlayer::RunUntil([] { return !HintedButton() && ScriptedPlayer::ScreensUp().find("(hiding)") == std::string::npos; }, 60);
        if (ScriptedPlayer::ScreensUp() == "LobbyScreenUI") return true;
        bool tapped = false;
        for (const char* control : {"Close", "Claim"}) {
            if (player.CanTap(control)) {
                tapped = player.Tap(control);
                break;
            }
        }
        if (!tapped) ScriptedPlayer::Frames(15);
    }
    return ScriptedPlayer::ScreensUp() == "LobbyScreenUI";
}

bool FightSelectedStage(ScriptedPlayer& player) {
    if (!player.TapWhenReady("LobbyScreenUI/Panel/Tabs/Battle")) return false;
    if (!player.TapWhenReady("LobbyScreenUI/Panel/Pages/Battle/Fight")) return false;
    if (!WaitSettled()) return false;
    return ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<UI::Screens::GameplayScreenUI>() != nullptr; }, 120);
}

bool WaitSettled(int maxFrames) {
    ScriptedPlayer::Frames(1);  // a load asked for in this frame shows its loading screen first
    return ScriptedPlayer::RunUntil(&HeadlessGame::Settled, maxFrames);
}

// Each pass looks for the result first, then handles a card offer, the speed switch and steering,
// and at last calls onFrame and runs one frame. A pass that picks a card skips onFrame.
StageOutcome PlayStage(ScriptedPlayer& player, const StagePlay& play) {
    StageOutcome out;
    float sinceSteer = 0.f;
    float steerSign = 1.f;
    while (out.frames < play.maxFrames && !ScriptedPlayer::Halted()) {
        if (HeadlessGame::ShownScreen<UI::Screens::LevelCompletedScreenUI>()) {
            out.end = VisibleLabel("Victory") ? StageOutcome::End::Won : StageOutcome::End::Lost;
            return out;
        }
        // An offer under a pause popup waits for the popup to go (the frame hook's part).
        if (HeadlessGame::ShownScreen<UI::Screens::ChooseCardScreenUI>() &&
            (!HeadlessGame::ShownScreen<UI::Screens::PausePopupUI>() || player.CanTap("ChooseCardScreenUI/Panel/Cards/Card0"))) {
            // The choice is clamped to the three widgets, so 7 taps Card2 and -1 taps Card0.
            const int pick = std::clamp(play.choose(OfferedTitles()), 0, kCardWidgets - 1);
            if (!player.Tap(fmt::format("ChooseCardScreenUI/Panel/Cards/Card{}", pick))) {
                out.problem = "a card of the offer cannot be tapped";
                return out;
            }
            ++out.picks;
            // The pick animation runs in real time; the screen hides after it.
            ScriptedPlayer::RunUntil([] { return !HeadlessGame::ShownScreen<UI::Screens::ChooseCardScreenUI>(); }, 300);
            out.frames += 2;
            continue;
        }
        // Until the switch can be tapped this is passed over and tried again on the next pass;
        // once fast is set it is left alone, as another tap would change the speed again.
        if (play.speedUp && !out.fast && HeadlessGame::ShownScreen<UI::Screens::GameplayScreenUI>() &&
            player.CanTap("GameplayScreenUI/Panel/Speed")) {
            player.Tap("GameplayScreenUI/Panel/Speed");
            out.frames += 2;
            out.fast = VisibleLabel("x1.5");
            if (!out.fast) {
                out.problem = "the speed switch does not show x1.5 after a tap";
                return out;
            }
        }
        // The timer keeps growing while steering is not possible, so an overdue drag starts as
        // soon as it is. With steerEvery at 0 the timer never runs.
        if (play.steerEvery > 0.f && (sinceSteer += kStep) >= play.steerEvery && player.CanSteer()) {
            sinceSteer = 0.f;
            // The sign flips before use, so the first drag is -120 and the next +120, which keeps
            // the drags from adding up to one side.
            steerSign = -steerSign;
            player.Steer(steerSign * 120.f, play.steerFrames);
            out.frames += play.steerFrames + 2;
        }
        if (play.onFrame) play.onFrame();
        ScriptedPlayer::Frames(1);
        ++out.frames;
    }
    // Reached when the frames run out or the player halts; end is still Unfinished here.
    out.problem = fmt::format("no result screen after {} frames [screens up: {}]", out.frames, ScriptedPlayer::ScreensUp());
    return out;
}

}  // namespace Corvane::testing
