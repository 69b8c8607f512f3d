// level_edit replace-enemy FROM TO [content folder]: every wave action of every stage config that
// spawns the enemy kind FROM spawns TO instead (both by resource path, "Configs/Enemies/Walker").
// Prints each changed file; exits 1 when the edit was refused or a file could not be handled.
#include "LevelEdit.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4 || std::string(argv[1]) != "replace-enemy") {
        std::fprintf(stderr, "usage: level_edit replace-enemy FROM TO [content folder]\n");
        return 2;
    }
    const std::string dir = argc > 4 ? argv[4] : "content";
    const auto report = corvane_tools::ReplaceEnemyInLevels(dir, argv[2], argv[3]);
    for (const auto& line : report.lines) std::printf("%s\n", line.c_str());
    std::printf("%d action(s) replaced\n", report.replaced);
    return report.ok ? 0 : 1;
}
