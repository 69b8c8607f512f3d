/*
 * Works out the data and content folders afresh at each call, so a changed override applies from
 * the next request on. An override wins when it is not empty; otherwise the data folder comes from
 * SDL and the content folder from the environment or a default. Failures are logged and a path is
 * still returned, so callers find out about an unusable folder when they open files in it.
 */
#include "engine/platform/Paths.h"

#include "engine/core/Log.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

struct PathsState {
    std::filesystem::path dataDir;     // empty: the per-user folder
    std::filesystem::path contentDir;  // empty: environment, then "content"
};

PathsState& State() {
    static PathsState state;
    return state;
}

struct UserFolderNames {
    std::string organization;
    std::string application;
};

// Held apart from PathsState so that resetting the overrides does not lose the names.
UserFolderNames& Names() {
    static UserFolderNames names;
    return names;
}

// SDL creates the folder itself; if it cannot, the working directory keeps saves possible.
std::filesystem::path UserDataDir() {
    const UserFolderNames& names = Names();
    // Only the application name is required here; an empty organization is passed on to SDL.
    if (names.application.empty()) {
        Log::Error("Paths: the executable named no per-user data folder; using the working directory");
        return ".";
    }
    char* raw = SDL_GetPrefPath(names.organization.c_str(), names.application.c_str());
    if (!raw) {
        Log::Error("Paths: no per-user data folder ({}); using the working directory", SDL_GetError());
        return ".";
    }
    // Copied first because SDL allocated the string and it must go back through SDL_free.
    std::string dir(raw);
    SDL_free(raw);
    // SDL ends the folder with a separator; drop it so the path names the folder itself.
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == std::filesystem::path::preferred_separator)) {
        // The length check in the loop keeps a bare "/" intact, which would otherwise become an
        // empty path.
        dir.pop_back();
    }
    return dir;
}

// Uses the error_code form, so a failure is logged and does not throw. A folder that already
// exists is not an error.
void EnsureFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Paths: cannot create data folder '{}': {}", dir.string(), ec.message());
}

}  // namespace

std::filesystem::path Paths::DataDir() {
    if (State().dataDir.empty()) return UserDataDir();
    EnsureFolder(State().dataDir);
    return State().dataDir;
}

void Paths::SetDataDir(std::filesystem::path dir) { State().dataDir = std::move(dir); }

void Paths::SetUserFolderNames(std::string organization, std::string application) {
    Names() = {std::move(organization), std::move(application)};
}

std::filesystem::path Paths::ContentDir() {
    if (!State().contentDir.empty()) return State().contentDir;
    const char* env = std::getenv("CORVANE_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    return env && *env ? std::filesystem::path(env) : std::filesystem::path("content");
}

void Paths::SetContentDir(std::filesystem::path dir) { State().contentDir = std::move(dir); }

void Paths::Reset() { State() = PathsState{}; }

}  // namespace engine
