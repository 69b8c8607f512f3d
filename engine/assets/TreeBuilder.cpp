/*
 * Walks a JSON object tree depth first and creates detached objects, binding fields as it goes.
 * BuildNode is the centre: it starts from a nested template or a new object, then lays the node's
 * own fields, components, overrides and children on top. References met while binding are only
 * collected; ResolveRefs settles them once the tree stands, since a target may come later than the
 * field naming it. A given plan is told of the steps in the order they happen. Bad content inside
 * a tree is reported and the build goes on.
 */
#include "engine/assets/TreeBuilder.h"

#include "engine/assets/FieldRecorder.h"
#include "engine/assets/JsonBinder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplatePlan.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <filesystem>

namespace engine {
namespace {

constexpr int kMaxNesting = 16;
// Objects nested deeper than this, nested templates included, are left out: building them would
// recurse once per level, and the lifecycle calls after it too.
constexpr int kMaxObjectDepth = 256;

// The state of one tree. A nested template gets its own Build, so its messages name its own file
// and its references stay inside it, while the plan pointer is shared: one plan records the outer
// tree and those nested in it.
struct Build {
    BindContext bind;
    int depth = 0;        // templates nested around this tree
    int objectDepth = 0;  // objects above the tree's root, in the trees that nest it
    TemplatePlan* plan = nullptr;  // records what the build does, for later copies of a template
};

GameObject* BuildTemplateTree(const Template& templ, int depth, int objectDepth, TemplatePlan* plan);

void BindFrom(Component* c, JsonReader& reader, Build& b) {
    if (!b.plan) {
        c->BindFields(reader);
        return;
    }
    // The fields are read from the JSON and recorded into the plan's image in one pass. The id
    // counter belongs to the plan, so reference ids run on across nested templates and stay unique
    // in it.
    FieldRecorder recorder(reader, b.plan->Bind(c), b.plan->NextRefId());
    c->BindFields(recorder);
}

void BindComponent(Component* c, const json& fields, Build& b, const std::string& where) {
    JsonReader reader(fields, b.bind, where);
    BindFrom(c, reader, b);
    reader.ReportUnusedKeys({"type"});
}

void BindTransform(Transform* t, const json& fields, Build& b, const std::string& where) {
    if (!fields.is_object()) {
        b.bind.Report(where, "expected an object");
        return;
    }
    JsonReader reader(fields, b.bind, where);
    BindFrom(t, reader, b);
    reader.ReportUnusedKeys({});
}

Component* FindByTypeName(GameObject* go, std::string_view type) {
    for (auto& c : go->Components()) {
        if (c->GetTypeName() == type) return c.get();
    }
    return nullptr;
}

void AddComponents(GameObject* go, const json& list, Build& b, const std::string& where, bool mergeSameType) {
    if (!list.is_array()) {
        b.bind.Report(where, "expected an array of components");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string at = fmt::format("{}[{}]", where, i);
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            b.bind.Report(at, "a component needs a \"type\" string");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        // On a nested template's root, an entry whose type is already present rebinds that
        // component; elsewhere it adds another. When merging, two entries of one type therefore
        // end on the same component.
        Component* target = mergeSameType ? FindByTypeName(go, type) : nullptr;
        if (!target) {
            const ComponentRegistry::Factory* factory = ComponentRegistry::Find(type);
            if (!factory) {
                b.bind.Report(at, fmt::format("unknown component type '{}'", type));
                continue;
            }
            target = go->AddComponent((*factory)());
            if (b.plan) b.plan->AddComponent(go, factory);
        }
        BindComponent(target, entry, b, at + ":" + type);
    }
}

void ApplyObjectFields(GameObject* go, const json& node, Build& b, const std::string& where);
GameObject* BuildNode(const json& node, Build& b, const std::string& where, int level);

void ApplyOverrides(GameObject* root, const json& overrides, Build& b, const std::string& where) {
    if (!overrides.is_object()) {
        b.bind.Report(where, "expected an object of overrides");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        // "Panel/Label:Text" splits into the object path "Panel/Label" and the type "Text";
        // ":Text" means a component of the root. A key without a colon, such as "Panel", takes
        // object fields, and substr(0, npos) then yields the whole key.
        const size_t colon = key.find(':');
        const std::string objPath = key.substr(0, colon);
        Transform* t = objPath.empty() ? root->GetTransform() : root->GetTransform()->Find(objPath);
        const std::string at = fmt::format("{}.{}", where, key);
        if (!t) {
            b.bind.Report(at, fmt::format("no object '{}' in the nested template", objPath));
            continue;
        }
        if (colon == std::string::npos) {
            ApplyObjectFields(t->GetGameObject(), it.value(), b, at);
            continue;
        }
        Component* c = FindByTypeName(t->GetGameObject(), key.substr(colon + 1));
        if (!c) {
            b.bind.Report(at, fmt::format("no component '{}' on '{}'", key.substr(colon + 1), objPath));
            continue;
        }
        BindComponent(c, it.value(), b, at);
    }
}

void ApplyObjectFields(GameObject* go, const json& node, Build& b, const std::string& where) {
    if (!node.is_object()) {
        b.bind.Report(where, "expected an object");
        return;
    }
    JsonReader reader(node, b.bind, where);
    // Current values go in as defaults, so a key the node leaves out keeps what a nested template
    // or an earlier step set.
    std::string name = go->Name();
    reader.Value("name", name);
    go->SetName(name);
    bool active = go->ActiveSelf();
    reader.Value("active", active);
    go->SetActive(active);
    int layer = go->Layer();
    reader.Value("layer", layer);
    go->SetLayer(layer);
    // Recorded after the setters because the plan copies the values as they stand; a replay need
    // not know which keys were present.
    if (b.plan) b.plan->SetObjectFields(go);
    for (const char* key : {"transform", "rect"}) {
        if (node.contains(key)) BindTransform(go->GetTransform(), node[key], b, where + "." + key);
    }
    reader.ReportUnusedKeys({"type", "transform", "rect", "components", "children", "template", "overrides"});
}

GameObject* NewObject(std::string name, std::unique_ptr<Transform> transform, const ComponentRegistry::Factory* made,
                      Build& b) {
    GameObject* go = GameObject::CreateDetached(std::move(name), std::move(transform));
    if (b.plan) b.plan->AddObject(go, made);
    return go;
}

// An object with a plain Transform, or a RectTransform when the node has a "rect".
GameObject* NewObject(const json& node, Build& b, const std::string& where) {
    if (!node.contains("rect")) return NewObject("GameObject", nullptr, nullptr, b);
    if (const ComponentRegistry::Factory* factory = ComponentRegistry::Find("RectTransform")) {
        auto made = (*factory)();
        if (auto* rect = dynamic_cast<Transform*>(made.get())) {
            // Ownership is given up only after the cast has succeeded, so a product of another
            // type is still freed by `made`.
            made.release();
            return NewObject("GameObject", std::unique_ptr<Transform>(rect), factory, b);
        }
    }
    b.bind.Report(where, "\"rect\" needs the UI module (RectTransform is not registered)");
    return NewObject("GameObject", nullptr, nullptr, b);
}

void AddChildren(GameObject* go, const json& children, Build& b, const std::string& where, int level) {
    if (!children.is_array()) {
        b.bind.Report(where + ".children", "expected an array");
        return;
    }
    if (children.empty()) return;
    // Levels count from 0 across nested trees. With objectDepth 0, a node at level 254 still gets
    // children (255 < 256), while one at level 255 does not (256 >= 256). An empty list has
    // already returned and is not reported.
    if (b.objectDepth + level + 1 >= kMaxObjectDepth) {
        b.bind.Report(where + ".children",
                      fmt::format("objects nested deeper than {} levels; the deeper ones are left out", kMaxObjectDepth));
        return;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* child = BuildNode(children[i], b, fmt::format("{}/{}", where, i), level + 1);
        child->GetTransform()->SetParent(go->GetTransform(), false);
        if (b.plan) b.plan->SetParent(child, go);
    }
}

// `level` counts the objects above this node in its own tree.
GameObject* BuildNode(const json& node, Build& b, const std::string& where, int level) {
    if (!node.is_object()) {
        b.bind.Report(where, "expected an object node");
        // A placeholder instead of null lets callers attach and record the result without a test.
        return NewObject("(bad node)", nullptr, nullptr, b);
    }
    GameObject* go = nullptr;
    const bool nested = node.contains("template");
    if (nested) {
        const std::string path = node["template"].is_string() ? node["template"].get<std::string>() : "";
        auto templ = Resources::Load<Template>(path);
        // Recorded even when nothing was found, so the plan lapses once a template appears at this
        // path.
        if (b.plan) b.plan->DependsOn(path, templ);
        if (!templ) b.bind.Report(where, fmt::format("no template at '{}'", path));
        if (templ && b.depth >= kMaxNesting) b.bind.Report(where, "templates nested too deep (a cycle?)");
        // Depths 0 to 15 may open another template, so one whose root nests itself stops after 17
        // trees, and the node at the limit becomes an ordinary object. The nested root takes this
        // node's place, hence objectDepth + level as the count of objects above it.
        if (templ && b.depth < kMaxNesting) go = BuildTemplateTree(*templ, b.depth + 1, b.objectDepth + level, b.plan);
    }
    if (!go) go = NewObject(node, b, where);
    ApplyObjectFields(go, node, b, where);
    if (node.contains("components")) AddComponents(go, node["components"], b, where + ".components", nested);
    // Overrides come before children, so their paths are looked up in the nested template and not
    // among the children this node adds next.
    if (node.contains("overrides")) ApplyOverrides(go, node["overrides"], b, where + ".overrides");
    if (node.contains("children")) AddChildren(go, node["children"], b, where, level);
    return go;
}

// Resolves "@Path/To:Type" requests; `find` maps an object path to its object.
template <class Find> void ResolveRefs(Build& b, Find find) {
    for (auto& r : b.bind.refs) {
        const size_t colon = r.path.find(':');
        const std::string objPath = r.path.substr(0, colon);
        GameObject* target = find(objPath);
        if (!target) {
            b.bind.Report(r.where, fmt::format("no object at '@{}'", objPath));
            // The field is still assigned, with none, and the plan stores the miss so that later
            // copies do the same without the message.
            r.assign(nullptr);
            if (b.plan) b.plan->Resolve(r.id, nullptr);
            continue;
        }
        // Recorded before the type is known to fit, because a replay runs its own assignment
        // against the same target.
        if (b.plan) b.plan->Resolve(r.id, target);
        if (!r.assign(target)) b.bind.Report(r.where, fmt::format("no {} on '@{}'", r.expected, objPath));
    }
    b.bind.refs.clear();
}

GameObject* BuildTemplateTree(const Template& templ, int depth, int objectDepth, TemplatePlan* plan) {
    Build b{BindContext{templ.Path() + ".json", {}, true}, depth, objectDepth, plan};
    GameObject* root = BuildNode(templ.Document(), b, templ.Name(), 0);
    // Without a name of its own the root would stay "GameObject" or keep the nested template's
    // name. The extra record is needed because the one made in BuildNode holds that older name.
    if (!templ.Document().contains("name")) {
        root->SetName(templ.Name());
        if (plan) plan->SetObjectFields(root);
    }
    // Paths start below the root: an empty path is the root itself, "A/B" a descendant. For a
    // nested tree this runs before the outer node can rename its objects, so the template's own
    // names still apply.
    ResolveRefs(b, [root](const std::string& path) -> GameObject* {
        if (path.empty()) return root;
        Transform* t = root->GetTransform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    });
    return root;
}

}  // namespace

GameObject* TreeBuilder::BuildTemplate(const Template& templ, TemplatePlan* plan) {
    return BuildTemplateTree(templ, 0, 0, plan);
}

BuiltScene TreeBuilder::BuildScene(std::string_view path) {
    BuiltScene result;
    const std::string file = Resources::ContentRoot() + "/" + std::string(path) + ".json";
    const std::string source = std::string(path) + ".json";
    std::string text, error;
    if (!std::filesystem::exists(file)) {
        Log::Error("SceneManager: no scene at '{}'", path);
        return result;
    }
    json doc;
    if (!ReadTextFile(file, kMaxContentFileBytes, text, error) || !ParseJson(text, doc, error)) {
        Log::Error("{}: cannot be read: {}", source, error);
        return result;
    }
    if (!doc.is_object() || doc.value("type", "") != "Scene" || !doc.contains("objects") || !doc["objects"].is_array()) {
        Log::Error("{}: not a scene (needs \"type\": \"Scene\" and an \"objects\" array)", source);
        return result;
    }
    Build b{BindContext{source, {}, true}, 0, 0};
    const json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        result.roots.push_back(BuildNode(objects[i], b, fmt::format("objects[{}]", i), 0));
    }
    // A scene has no single root, so the first part of the path picks one by name: "Canvas/Title"
    // finds Title under Canvas. When roots share a name, a failed search goes on to the next of
    // them, while a bare name takes the first.
    ResolveRefs(b, [&result](const std::string& path) -> GameObject* {
        const size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        for (GameObject* root : result.roots) {
            if (root->Name() != rootName) continue;
            if (slash == std::string::npos) return root;
            Transform* t = root->GetTransform()->Find(path.substr(slash + 1));
            if (t) return t->GetGameObject();
        }
        return nullptr;
    });
    result.ok = true;
    return result;
}

}  // namespace engine
