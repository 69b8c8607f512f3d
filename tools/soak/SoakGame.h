#pragma once
// SoakGame: one seeded game of the soak, played by a random but possible player: each stage run
// with random card picks, steering, pauses (continued, now and then left) and speed switches, and
// between runs a handful of random lobby taps (upgrades, equips, fuses, stage choice, settings)
// before Fight. The game is watched for the first error line and for a stuck state: nothing the
// player sees changes for 60 s of play although the player keeps acting.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace corvane_soak {

struct SoakOptions {
    std::string contentDir;
    std::filesystem::path workDir;  // each game gets a fresh data folder below it
    int runs = 3;                   // stage runs per game
};

struct GameReport {
    enum class Verdict { Ok, ErrorLine, Stuck, PlayerFailure, BootFailure } verdict = Verdict::Ok;
    std::string detail;  // the error line, what was stuck, or what the player could not do
    int runs = 0, won = 0, lost = 0, left = 0;
    int lobbyTaps = 0, cards = 0;
    std::map<std::string, int> taps;  // by the tapped object's name: Upgrade, Equip, FuseOne, Pause, ...
    long frames = 0;
};

GameReport PlayGame(const SoakOptions& options, uint64_t seed);
std::string VerdictName(GameReport::Verdict v);

}  // namespace corvane_soak
