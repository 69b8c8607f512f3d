// stage_play [--stage N] [--seed S] [--idle] [--no-steer] [--bare] [--content DIR]: plays stage N of the
// content headless on the fixed step and prints how it ended, its length in game time and the cards
// picked. The active player steers now and then and picks thoughtfully; --idle never steers and takes
// the first card. Exits 1 when the stage did not end or the game logged an error.
#include "StagePlayer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    corvane_tools::StagePlayOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--stage" && hasValue) {
            options.stage = std::atoi(argv[++i]);
        } else if (a == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--content" && hasValue) {
            options.contentDir = argv[++i];
        } else if (a == "--idle") {
            options.active = false;
        } else if (a == "--no-steer") {
            options.steer = false;
        } else if (a == "--bare") {
            options.bare = true;
        } else {
            std::fprintf(stderr, "usage: stage_play [--stage N] [--seed S] [--idle] [--no-steer] [--bare] [--content DIR]\n");
            return 2;
        }
    }
    const auto r = corvane_tools::PlayStage(options);
    std::printf("stage %d '%s' seed %llu %s: %s after %.1f s, kills %d of %d, hero level %d, health %.0f/%.0f\n",
                options.stage, r.title.c_str(), (unsigned long long)options.seed, options.active ? "active" : "idle",
                !r.ended ? "not ended" : (r.won ? "won" : "lost"), r.gameSeconds, r.kills, r.spawned, r.heroLevel,
                r.heroHealth, r.heroMaxHealth);
    std::printf("  cards:");
    for (const auto& c : r.cards) std::printf(" %s;", c.c_str());
    std::printf("\n");
    for (const auto& e : r.errors) std::printf("  error: %s\n", e.c_str());
    return r.ended && r.errors.empty() ? 0 : 1;
}
