#pragma once
// TreeBuilder: turns the JSON object trees of templates and scenes into detached GameObjects,
// binds their fields and resolves "@path" references inside each tree. No hooks run here: the
// caller attaches the result, which runs them.
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Template;
class TemplatePlan;

struct BuiltScene {
    bool ok = false;
    std::vector<GameObject*> roots;
};

class TreeBuilder {
public:
    // Reads content/<path>.json ({"type": "Scene", "objects": [...]}). Not ok (and logged) when the
    // file is missing or is not a scene.
    static BuiltScene BuildScene(std::string_view path);
    // `plan`, when given, records the build for later copies of the template.
    static GameObject* BuildTemplate(const Template& templ, TemplatePlan* plan = nullptr);
};

}  // namespace engine
