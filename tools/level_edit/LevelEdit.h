#pragma once
// LevelEdit: the designers' edits of stage configs (content/Levels, type "LevelConfig") that the
// game itself never makes. ReplaceEnemy swaps every wave action's enemy kind `from` for `to`, as
// the editor's Replace on a stage config does; the files keep their other fields and key order.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace corvane_tools {

// Sets "Enemy" to `to` in every action of `level` whose "Enemy" is `from`; returns how many.
int ReplaceEnemy(nlohmann::ordered_json& level, std::string_view from, std::string_view to);

struct LevelEditReport {
    std::vector<std::string> lines;  // one per changed file, and one per problem
    int replaced = 0;                // actions changed over all files
    bool ok = true;                  // false when the edit was refused or a file could not be read or written
};

// ReplaceEnemy on every stage config under `contentDir` (any folder), written back in place. `to`
// must name an EnemyConfig of the content folder (its resource path, "Configs/Enemies/Brute");
// otherwise nothing is written.
LevelEditReport ReplaceEnemyInLevels(const std::string& contentDir, const std::string& from, const std::string& to);

}  // namespace corvane_tools
