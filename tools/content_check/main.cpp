// content_check [content folder]: loads every asset, template and scene of the content folder and
// prints each problem the loaders report. Exits 1 when there is any.
#include "ContentCheck.h"

#include "Startup/GameTypes.h"

#include "engine/platform/Preferences.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "content";
    engine::Preferences::UseMemoryStore();  // scenes start the saved record; keep the player's untouched
    Corvane::RegisterGameTypes();
    const auto report = corvane_tools::CheckContent(dir);
    for (const auto& problem : report.problems) std::printf("%s\n", problem.c_str());
    std::printf("%d assets, %d templates, %d scenes checked: %zu problems\n", report.assets, report.templates,
                report.scenes, report.problems.size());
    return report.problems.empty() ? 0 : 1;
}
