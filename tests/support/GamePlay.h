#pragma once
// GamePlay: the moves of a whole game, made of the scripted player's taps and drags only: play a
// stage to its result screen picking cards, read the result as the player sees it, go on from the
// result screen. Shared by the whole-game tests and tools/soak.
#include "support/ScriptedPlayer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace Corvane::testing {

// Which card widget to tap, given the titles the offer shows, left to right.
using CardChoice = std::function<int(const std::vector<std::string>& titles)>;

// A careless player takes the first card; a thoughtful one builds turrets first, then takes damage.
int FirstCard(const std::vector<std::string>& titles);
int ThoughtfulPick(const std::vector<std::string>& titles);

struct StageOutcome {
    enum class End { Won, Lost, Unfinished } end = End::Unfinished;
    int picks = 0;        // cards picked
    bool fast = false;    // the speed switch was tapped and shows x1.5
    int frames = 0;       // frames played
    std::string problem;  // why it did not finish, when it did not
};

struct StagePlay {
    CardChoice choose = FirstCard;
    int maxFrames = 60 * 60 * 12;  // twelve minutes on the fixed step
    float steerEvery = 0.f;        // seconds of play between sideways drags (0: never steer)
    int steerFrames = 10;          // how long each drag holds the finger down
    bool speedUp = false;          // taps the speed switch once the stage is on (it opens at stage 5)
    std::function<void()> onFrame;  // extra checks or actions once per frame
};

// From the gameplay screen to the result screen. Returns when the result screen is up.
StageOutcome PlayStage(ScriptedPlayer& player, const StagePlay& play);

// The tutorial's hint: the button its arrow points at, or none while no hint is shown.
engine::Component* HintedButton();
// Follows the tutorial's hints by tapping each highlighted button (waiting for it to take taps,
// as a person waits for a popup to open) until no hint has been shown for a second. Returns how
// many hints were followed; a hinted button that never takes a tap is reported by the player.
int FollowHints(ScriptedPlayer& player, int maxFrames = 60 * 60);

// From the result screen to the lobby: Continue, the main menu's load, the lobby's show.
bool ContinueToLobby(ScriptedPlayer& player);
// In the lobby: claims the new-turret popup when one comes up, returning the turret's title ("" if
// none came). Waits for the popup as long as the lobby needs to show it.
std::string ClaimNewTurret(ScriptedPlayer& player);
// Closes every popup over the lobby with its own close or OK control; true once only the lobby is up.
bool CloseToLobby(ScriptedPlayer& player);
// The battle tab, then Fight; returns when the stage's gameplay screen is up.
bool FightSelectedStage(ScriptedPlayer& player);

// A label with this exact text is drawn now (active and not faded out).
bool VisibleLabel(std::string_view text);

// Runs a frame, then frames until the game settles after a scene load (no load, no loading screen).
bool WaitSettled(int maxFrames = 600);

}  // namespace Corvane::testing
