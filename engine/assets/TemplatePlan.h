#pragma once
// TemplatePlan: a template prepared for instancing. The first copy of a template is built from its
// JSON, and the builder writes down here what it did, in order: objects made and named, components
// added, fields bound (as FieldImages), children parented, and each "@path" reference resolved to an
// object of the tree. Later copies replay that record: no JSON walk, no lookups by name, and the
// content's messages are not repeated (they were logged by the first build).
//
// The plan belongs to its template and goes with it. It no longer serves once a nested template at
// one of its paths is replaced or unloaded, or once component types are registered again; the
// template then builds from its JSON and records a new one.
#include "engine/assets/FieldImage.h"
#include "engine/scene/ComponentRegistry.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Template;

class TemplatePlan {
public:
    TemplatePlan();
    ~TemplatePlan();

    // ---- recording, while the first copy is built ----
    // `transform` is the factory the object's transform came from (none for a plain Transform).
    void AddObject(GameObject* go, const ComponentRegistry::Factory* transform);
    void SetObjectFields(GameObject* go);  // the name, active flag and layer as they now stand
    void AddComponent(GameObject* go, const ComponentRegistry::Factory* factory);
    // The image to record one binding of `c` into.
    FieldImage& Bind(Component* c);
    void SetParent(GameObject* child, GameObject* parent);
    void Resolve(int refId, GameObject* target);
    void DependsOn(std::string path, const std::shared_ptr<Template>& found);
    int& NextRefId() { return refCount_; }
    void FinishRecording();

    // ---- instancing ----
    bool IsCurrent() const;
    // A detached copy, or none when a binding went another way than recorded (the partial copy is
    // destroyed, no hook having run).
    GameObject* Build() const;

private:
    enum class OpKind : std::uint8_t { Create, Fields, AddComponent, Bind, Parent, Resolve };
    struct Op {
        OpKind kind = OpKind::Create;
        bool active = true;
        int object = 0;
        int other = 0;  // Bind: the component's index; Parent: the parent; Resolve: the target (-1: none)
        int layer = 0;
        const ComponentRegistry::Factory* factory = nullptr;  // Create (transform) and AddComponent
        std::string name;
        FieldImage image;
    };
    struct Dependency {
        std::string path;
        std::weak_ptr<Template> templ;
        bool found = false;
    };

    int IndexOf(const GameObject* go);
    Op& Add(OpKind kind, const GameObject* go);

    std::vector<Op> ops_;
    std::vector<Dependency> dependencies_;
    std::unordered_map<const GameObject*, int> indices_;  // while recording
    int objectCount_ = 0;
    int refCount_ = 0;
    unsigned registryGeneration_ = 0;
    bool replayable_ = true;
};

}  // namespace engine
