/*
 * Swaps one enemy kind for another across a folder of stage configs and reports the outcome file
 * by file. ReplaceEnemyInLevels first makes sure the new kind exists, then walks the folder,
 * parses each JSON file, lets ReplaceEnemy change the tree in memory and writes back just the
 * files where something changed. Key order survives because the ordered JSON type is used for both
 * reading and writing. A file that cannot be handled is noted and the walk goes on.
 */
#include "LevelEdit.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace corvane_tools {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Gives nullopt both for a file that cannot be opened and for one that does not parse; callers
// cannot tell the two apart.
std::optional<Json> ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

bool IsOfType(const Json& json, std::string_view type) {
    return json.is_object() && json.contains("type") && json["type"].is_string() && json["type"] == type;
}

// Written as the content files are: two-space indents and a closing newline.
bool WriteJson(const fs::path& file, const Json& json) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int ReplaceEnemy(nlohmann::ordered_json& level, std::string_view from, std::string_view to) {
    if (!level.is_object() || !level.contains("actions") || !level["actions"].is_array()) return 0;
    int replaced = 0;
    for (auto& action : level["actions"]) {
        if (!action.is_object() || !action.contains("Enemy")) continue;
        auto& enemy = action["Enemy"];
        if (enemy.is_string() && enemy.get<std::string>() == from) {
            enemy = std::string(to);
            ++replaced;
        }
    }
    return replaced;
}

LevelEditReport ReplaceEnemyInLevels(const std::string& contentDir, const std::string& from, const std::string& to) {
    LevelEditReport report;
    const fs::path root(contentDir);
    // Resource paths carry no extension: "Configs/Enemies/Brute" is looked up as
    // Configs/Enemies/Brute.json under the content folder.
    const std::optional<Json> target = ReadJson(root / (to + ".json"));
    if (!target || !IsOfType(*target, "EnemyConfig")) {
        report.ok = false;
        report.lines.push_back(fmt::format("'{}' names no EnemyConfig under {}: nothing changed", to, contentDir));
        return report;
    }
    std::error_code error;
    // The error_code forms make a failed step end the walk instead of throwing. Files written
    // before that stay changed, and the error is reported after the loop.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        const fs::path& file = it->path();
        std::optional<Json> level = ReadJson(file);
        if (!level) {
            report.ok = false;
            report.lines.push_back(fmt::format("{}: not JSON, left as it is", file.string()));
            continue;
        }
        if (!IsOfType(*level, "LevelConfig")) continue;
        const int replaced = ReplaceEnemy(*level, from, to);
        // A file without a match is not rewritten, so its formatting stays as it was.
        if (replaced == 0) continue;
        if (!WriteJson(file, *level)) {
            report.ok = false;
            report.lines.push_back(fmt::format("{}: could not be written", file.string()));
            continue;
        }
        report.replaced += replaced;
        report.lines.push_back(fmt::format("{}: {} action(s) now spawn {}", file.string(), replaced, to));
    }
    if (error) {
        report.ok = false;
        report.lines.push_back(fmt::format("{}: {}", contentDir, error.message()));
    }
    return report;
}

}  // namespace corvane_tools
