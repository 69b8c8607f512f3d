#include "support/GamePlay.h"

#include "support/HeadlessGame.h"

#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/Screens/LevelCompletedScreenUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Corvane::testing {
namespace {

constexpr int kCardWidgets = 3;
constexpr float kStep = 1.f / 60.f;

}  // namespace

bool VisibleLabel(std::string_view text) {
    for (auto* t : engine::FindObjectsOfType<engine::Text>(false)) {
        if (t->GetText() == text && engine::FadeGroup::AlphaAt(t->GetGameObject()) > 0.01f) return true;
    }
    return false;
}

bool WaitSettled(int maxFrames) {
    ScriptedPlayer::Frames(1);  // a load asked for in this frame shows its loading screen first
    return ScriptedPlayer::RunUntil(&HeadlessGame::Settled, maxFrames);
}

StageOutcome PlayStage(ScriptedPlayer& player, const StagePlay& play) {
    StageOutcome out;
    float sinceSteer = 0.f;
    float steerSign = 1.f;
    while (out.frames < play.maxFrames) {
        if (HeadlessGame::ShownScreen<UI::Screens::LevelCompletedScreenUI>()) {
            out.end = VisibleLabel("Victory") ? StageOutcome::End::Won : StageOutcome::End::Lost;
            return out;
        }
        if (HeadlessGame::ShownScreen<UI::Screens::ChooseCardScreenUI>()) {
            const int pick = play.choose(kCardWidgets);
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
        if (play.steerEvery > 0.f && (sinceSteer += kStep) >= play.steerEvery) {
            sinceSteer = 0.f;
            steerSign = -steerSign;
            player.Steer(steerSign * 120.f, 10);
            out.frames += 12;
        }
        if (play.onFrame) play.onFrame();
        ScriptedPlayer::Frames(1);
        ++out.frames;
    }
    out.problem = fmt::format("no result screen after {} frames [screens up: {}]", out.frames, ScriptedPlayer::ScreensUp());
    return out;
}

}  // namespace Corvane::testing
