#pragma once
// GamePlay: the moves of a whole game, made of the scripted player's taps and drags only: play a
// stage to its result screen picking cards, read the result as the player sees it, go on from the
// result screen. Shared by the whole-game tests and tools/soak.
#include "support/ScriptedPlayer.h"

#include <functional>
#include <string>

namespace Corvane::testing {

// Which card widget to tap, given how many the offer shows.
using CardChoice = std::function<int(int cards)>;

struct StageOutcome {
    enum class End { Won, Lost, Unfinished } end = End::Unfinished;
    int picks = 0;        // cards picked
    int frames = 0;       // frames played
    std::string problem;  // why it did not finish, when it did not
};

struct StagePlay {
    CardChoice choose = [](int) { return 0; };
    int maxFrames = 60 * 60 * 12;  // twelve minutes on the fixed step
    float steerEvery = 0.f;        // seconds of play between sideways drags (0: never steer)
    std::function<void()> onFrame;  // extra checks or actions once per frame
};

// From the gameplay screen to the result screen. Returns when the result screen is up.
StageOutcome PlayStage(ScriptedPlayer& player, const StagePlay& play);

// A label with this exact text is drawn now (active and not faded out).
bool VisibleLabel(std::string_view text);

// Runs a frame, then frames until the game settles after a scene load (no load, no loading screen).
bool WaitSettled(int maxFrames = 600);

}  // namespace Corvane::testing
