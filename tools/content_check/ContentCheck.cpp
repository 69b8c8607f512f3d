#include "ContentCheck.h"

#include "FirstHourCheck.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace corvane_tools {
namespace {

// The "type" of a JSON content file, or empty for media files and unreadable JSON (the loader
// reports those itself).
std::string TypeOf(const std::string& contentDir, const std::string& path) {
    std::ifstream in(contentDir + "/" + path + ".json");
    if (!in) return {};
    auto doc = nlohmann::json::parse(in, nullptr, false, true);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) return {};
    return doc["type"].get<std::string>();
}

void CheckOne(const std::string& contentDir, const std::string& path, ContentReport& report) {
    const std::string type = TypeOf(contentDir, path);
    if (type == "Scene") {
        engine::SceneManager::LoadScene(path);
        ++report.scenes;
    } else if (type == "Template") {
        engine::GameObject* go = engine::Instantiate(engine::Resources::Load<engine::Template>(path));
        if (go) engine::DestroyImmediate(go);
        ++report.templates;
    } else {
        engine::Resources::LoadAny(path);
        ++report.assets;
    }
    // Each file in a world of its own, so one scene's start-up does not leak into the next file.
    engine::FrameLoop::ResetWorld();
}

}  // namespace

ContentReport CheckContent(const std::string& contentDir) {
    ContentReport report;
    engine::LogCapture log;
    engine::Log::ResetOnce();
    engine::FrameLoop::ResetWorld();
    engine::Resources::SetContentRoot(contentDir);
    for (const std::string& path : engine::Resources::ListAll()) CheckOne(contentDir, path, report);
    for (auto& problem : CheckFirstHour()) report.problems.push_back(std::move(problem));
    engine::FrameLoop::ResetWorld();
    for (const auto& line : log.Lines()) {
        if (line.level >= engine::LogLevel::Warning) report.problems.push_back(line.text);
    }
    return report;
}

}  // namespace corvane_tools
