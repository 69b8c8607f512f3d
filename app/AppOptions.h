#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane_app {

struct AppOptions {
    bool headless = false;
    int frames = 0;  // 0: run until the window closes (headless: until quit is requested)
    uint64_t seed = 1;
    std::string dataDir;     // empty: the per-user data folder
    std::string contentDir;  // empty: the content folder next to the working directory
    std::string screenshot;  // PNG of the last frame
    std::string baseScene = "Scenes/Base";
};

// Parses argv; on a bad argument returns none and fills `error` with a message for the user.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace corvane_app
