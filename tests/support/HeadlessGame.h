#pragma once
// HeadlessGame: the shipped game in this process as the executable runs it with --headless: a
// fresh world with every game static cleared, the saved record in a data folder on disk, the
// loopback audio device, a seeded random, the start-up hooks run and the base scene loaded. Quit
// tears the world down as closing the game does; the data folder keeps what was saved, so a later
// Boot on the same folder is a relaunch.
#include <cstdint>
#include <filesystem>
#include <string>

namespace Corvane::UI {
class ScreenUI;
}

namespace Corvane::testing {

class HeadlessGame {
public:
    struct Options {
        std::filesystem::path dataDir;  // created when missing
        std::string contentDir;         // the shipped content folder
        uint64_t seed = 1;
        int width = 450, height = 975;  // the default window (its portrait phone shape)
    };

    // False when the base scene cannot be loaded.
    static bool Boot(const Options& options);
    static void Quit();

    // No scene load runs and no loading screen is left.
    static bool Settled();
    // The screen of the type that is up: not hiding, its show animation ended.
    template <class T> static T* ShownScreen() { return dynamic_cast<T*>(ShownScreen(&IsA<T>)); }
    // The saved record as stored in the data folder ("" when there is none yet).
    static std::string StoredRecord();
    static std::filesystem::path DataDir();

private:
    using ScreenTest = bool (*)(const UI::ScreenUI*);
    template <class T> static bool IsA(const UI::ScreenUI* s) { return dynamic_cast<const T*>(s) != nullptr; }
    static UI::ScreenUI* ShownScreen(ScreenTest test);
    static void ClearGameStatics();
};

}  // namespace Corvane::testing
