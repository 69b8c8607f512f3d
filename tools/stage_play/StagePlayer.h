#pragma once
// StagePlayer: plays one stage of the game headless on the fixed step with the tests' scripted
// player, from a stored record that has won the stages before it: it taps Fight in the lobby, taps a
// card of every offer (by the card titles the screen shows) and, when it steers, drags the hero
// sideways now and then. It reports how the stage ended and how long it took in game time, so a
// designer can measure and tune the stage list without playing it by hand.
#include <cstdint>
#include <string>
#include <vector>

namespace corvane_tools {

struct StagePlayOptions {
    std::string contentDir = "content";
    int stage = 1;
    uint64_t seed = 1;
    // An active player steers and picks the card it rates best; an idle one never drags and always
    // takes the first card offered (the least a player must do to keep the stage going).
    bool active = true;
    bool steer = true;  // the active player's dragging; off measures what the cards alone do
    // The stored record to start from; empty: stages before `stage` won, every tutorial seen and
    // the gear the tutorials leave (none when bare).
    std::string progress;
    bool bare = false;
    float maxGameSeconds = 900.f;
};

struct StagePlayResult {
    bool ended = false;
    bool won = false;
    std::string title;
    float gameSeconds = 0.f;  // scaled time from the stage's first frame to its end
    int spawned = 0;          // enemies the wave script spawns
    int kills = 0;            // rewarded kills
    int heroLevel = 0;
    float heroHealth = 0.f, heroMaxHealth = 0.f;
    std::vector<std::string> cards;   // titles of the picked cards, in order
    std::vector<std::string> errors;  // error lines the game logged
};

// Needs a fresh process-wide engine state; leaves the world reset.
StagePlayResult PlayStage(const StagePlayOptions& options);

}  // namespace corvane_tools
