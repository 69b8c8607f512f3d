#pragma once
// Paths: the two folders the game reads and writes.
//
// DataDir is the per-user folder for everything saved (stored preferences, analytics log): the SDL
// per-user folder under the names the executable gives (SetUserFolderNames), unless SetDataDir (the
// executable's --data-dir) overrides it. Without names it is the working directory (logged). It is
// created when missing, each time it is asked for. ContentDir is where designer content is loaded
// from: SetContentDir, else the CORVANE_CONTENT_DIR environment variable, else "content" relative to
// the working directory. Reset clears both overrides (tests).
#include <filesystem>
#include <string>

namespace engine {

class Paths {
public:
    static std::filesystem::path DataDir();
    // An empty path clears the override (back to the per-user folder).
    static void SetDataDir(std::filesystem::path dir);
    // The organisation and application names of the per-user folder; Reset keeps them.
    static void SetUserFolderNames(std::string organization, std::string application);

    static std::filesystem::path ContentDir();
    // An empty path clears the override.
    static void SetContentDir(std::filesystem::path dir);

    static void Reset();
};

}  // namespace engine
