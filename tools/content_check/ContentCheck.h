#pragma once
// The content check: loads every asset under a content folder, builds every template and scene once,
// and returns each warning or error the loaders wrote (file and field path included). A designer edit
// that breaks content shows here, in the content_check tool and in CI, before anyone plays.
#include <string>
#include <vector>

namespace corvane_tools {

struct ContentReport {
    int assets = 0;
    int templates = 0;
    int scenes = 0;
    std::vector<std::string> problems;
};

// Needs every game type registered (Corvane::RegisterGameTypes) and a stored-preferences store that may
// be written (scenes start the saved record). Leaves the engine world reset.
ContentReport CheckContent(const std::string& contentDir);

}  // namespace corvane_tools
