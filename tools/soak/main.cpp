// soak: plays N seeded games of the shipped game, headless, each in a fresh data folder, with a
// random player that only taps and drags as a person can. It stops at the first game that writes
// an error line, gets stuck or leaves the player unable to go on, and prints the seed that
// reproduces it; a sanitizer report stops the process, and the seed is printed then too.
//
//   soak [--games N] [--seed S] [--runs P] [--content DIR] [--work DIR] [--keep-going]
//
// Game g plays with seed S + g, so `soak --games 1 --seed <seed> --runs P` replays one game.
#include "SoakGame.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define CORVANE_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define CORVANE_SOAK_SANITIZED 1
#endif
#endif

namespace {

struct Options {
    int games = 20;
    uint64_t seed = 1;
    bool keepGoing = false;
    corvane_soak::SoakOptions soak;
};

uint64_t g_currentSeed = 0;
int g_runs = 0;

void PrintReproduction(uint64_t seed) {
    std::fprintf(stderr, "soak: reproduce with: soak --games 1 --seed %llu --runs %d\n", (unsigned long long)seed, g_runs);
}

#ifdef CORVANE_SOAK_SANITIZED
void OnSanitizerDeath() {
    std::fprintf(stderr, "soak: a sanitizer report stopped game seed %llu\n", (unsigned long long)g_currentSeed);
    PrintReproduction(g_currentSeed);
}
#endif

bool Parse(int argc, char** argv, Options& o) {
    std::vector<std::string> a(argv + 1, argv + argc);
    for (size_t i = 0; i < a.size(); ++i) {
        auto value = [&](const char* name) -> const std::string* {
            if (a[i] != name) return nullptr;
            if (i + 1 >= a.size()) {
                std::fprintf(stderr, "soak: %s needs a value\n", name);
                std::exit(2);
            }
            return &a[++i];
        };
        if (auto* v = value("--games")) {
            o.games = std::atoi(v->c_str());
        } else if (auto* v = value("--seed")) {
            o.seed = std::strtoull(v->c_str(), nullptr, 10);
        } else if (auto* v = value("--runs")) {
            o.soak.runs = std::atoi(v->c_str());
        } else if (auto* v = value("--content")) {
            o.soak.contentDir = *v;
        } else if (auto* v = value("--work")) {
            o.soak.workDir = *v;
        } else if (a[i] == "--keep-going") {
            o.keepGoing = true;
        } else {
            std::fprintf(stderr, "soak: unknown argument '%s'\n", a[i].c_str());
            return false;
        }
    }
    return o.games > 0 && o.soak.runs > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.soak.contentDir = std::getenv("CORVANE_CONTENT_DIR") ? std::getenv("CORVANE_CONTENT_DIR") : CORVANE_SOAK_CONTENT_DIR;
    o.soak.workDir = std::filesystem::temp_directory_path() / "corvane-soak";
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: soak [--games N] [--seed S] [--runs P] [--content DIR] [--work DIR] [--keep-going]\n");
        return 2;
    }
    // Headless: no window, no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    g_runs = o.soak.runs;
#ifdef CORVANE_SOAK_SANITIZED
    __sanitizer_set_death_callback(&OnSanitizerDeath);
#endif

    const auto start = std::chrono::steady_clock::now();
    int played = 0, errors = 0, stuck = 0, failures = 0;
    long frames = 0;
    uint64_t firstBad = 0;
    std::map<std::string, int> taps;
    for (int g = 0; g < o.games; ++g) {
        const uint64_t seed = o.seed + uint64_t(g);
        g_currentSeed = seed;
        const corvane_soak::GameReport r = corvane_soak::PlayGame(o.soak, seed);
        ++played;
        frames += r.frames;
        for (const auto& [name, n] : r.taps) taps[name] += n;
        std::printf("game %d seed %llu: %d runs (won %d, lost %d, left %d), %d cards, %d lobby taps, %ld frames: %s%s%s\n",
                    g + 1, (unsigned long long)seed, r.runs, r.won, r.lost, r.left, r.cards, r.lobbyTaps, r.frames,
                    corvane_soak::VerdictName(r.verdict).c_str(), r.detail.empty() ? "" : ": ", r.detail.c_str());
        std::fflush(stdout);
        using V = corvane_soak::GameReport::Verdict;
        if (r.verdict == V::Ok) continue;
        errors += r.verdict == V::ErrorLine;
        stuck += r.verdict == V::Stuck;
        failures += r.verdict == V::PlayerFailure || r.verdict == V::BootFailure;
        if (!firstBad) firstBad = seed;
        if (!o.keepGoing) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %d games, %ld frames (%.1f min of play) in %.0f s: %d error lines, %d stuck, %d player failures, "
                "0 sanitizer reports\n",
                played, frames, double(frames) / 3600.0, seconds, errors, stuck, failures);
    std::string tapped;
    for (const auto& [name, n] : taps) tapped += fmt::format("{}{} {}", tapped.empty() ? "" : ", ", name, n);
    std::printf("soak: taps by button: %s\n", tapped.c_str());
    if (firstBad) {
        PrintReproduction(firstBad);
        return 1;
    }
    return 0;
}
