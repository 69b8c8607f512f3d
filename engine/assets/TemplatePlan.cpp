/*
 * Writes a template build down as a flat list of operations and replays that list into new trees.
 * While recording, object pointers become indices in creation order, so the list holds no
 * addresses from the first copy; replay fills an array by the same indices. The caller records,
 * calls FinishRecording, and then asks IsCurrent before a Build.
 */
#include "engine/assets/TemplatePlan.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

TemplatePlan::TemplatePlan() : registryGeneration_(ComponentRegistry::Generation()) {}
TemplatePlan::~TemplatePlan() = default;

// ---- recording ----

// An object or reference the recording did not see cannot be replayed: such a plan never serves,
// and every copy is built from the JSON.
int TemplatePlan::IndexOf(const GameObject* go) {
    const auto it = indices_.find(go);
    if (it != indices_.end()) return it->second;
    replayable_ = false;
    return 0;
}

TemplatePlan::Op& TemplatePlan::Add(OpKind kind, const GameObject* go) {
    Op& op = ops_.emplace_back();
    op.kind = kind;
    op.object = IndexOf(go);
    return op;
}

void TemplatePlan::AddObject(GameObject* go, const ComponentRegistry::Factory* transform) {
    // The index must exist before Add, whose IndexOf would otherwise mark the plan as not
    // replayable. The first object recorded gets 0 and is the root that Build returns.
    indices_[go] = objectCount_++;
    Op& op = Add(OpKind::Create, go);
    op.factory = transform;
    op.name = go->Name();
}

void TemplatePlan::SetObjectFields(GameObject* go) {
    Op& op = Add(OpKind::Fields, go);
    op.name = go->Name();
    op.active = go->ActiveSelf();
    op.layer = go->Layer();
}

void TemplatePlan::AddComponent(GameObject* go, const ComponentRegistry::Factory* factory) {
    Add(OpKind::AddComponent, go).factory = factory;
}

FieldImage& TemplatePlan::Bind(Component* c) {
    // The image lives inside ops_, so the returned reference holds only until the next operation
    // is appended; the binding has to finish before that.
    Op& op = Add(OpKind::Bind, c->GetGameObject());
    const auto& list = c->GetGameObject()->Components();
    const auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    op.other = static_cast<int>(it - list.begin());
    return op.image;
}

void TemplatePlan::SetParent(GameObject* child, GameObject* parent) {
    Add(OpKind::Parent, child).other = IndexOf(parent);
}

void TemplatePlan::Resolve(int refId, GameObject* target) {
    if (refId < 0 || refId >= refCount_) {
        replayable_ = false;
        return;
    }
    // Does not go through Add because `object` holds a reference id here, not an object index.
    Op& op = ops_.emplace_back();
    op.kind = OpKind::Resolve;
    op.object = refId;
    op.other = target ? IndexOf(target) : -1;
}

void TemplatePlan::DependsOn(std::string path, const std::shared_ptr<Template>& found) {
    dependencies_.push_back({std::move(path), found, found != nullptr});
}

// The keys point into the first copy, which its owner may destroy; a later object at the same
// address must not match one of them.
void TemplatePlan::FinishRecording() { indices_.clear(); }

// ---- instancing ----

bool TemplatePlan::IsCurrent() const {
    if (!replayable_ || registryGeneration_ != ComponentRegistry::Generation()) return false;
    for (const Dependency& d : dependencies_) {
        const auto now = Resources::Load<Template>(d.path);
        // A path that had no template serves only while it still has none. The `!now` test matters
        // once the old template is gone: lock() then gives null, and two nulls would compare equal
        // and pass.
        if (d.found ? (!now || now != d.templ.lock()) : now != nullptr) return false;
    }
    return true;
}

namespace {

std::unique_ptr<Transform> MakeTransform(const ComponentRegistry::Factory* factory) {
    // No factory stands for a plain Transform. The static_cast below relies on the builder, which
    // records a factory here only after a dynamic_cast showed that its product is a Transform.
    if (!factory) return std::make_unique<Transform>();
    return std::unique_ptr<Transform>(static_cast<Transform*>((*factory)().release()));
}

}  // namespace

GameObject* TemplatePlan::Build() const {
    std::vector<GameObject*> objects(static_cast<size_t>(objectCount_));
    FieldReplay replay(static_cast<size_t>(refCount_));
    for (const Op& op : ops_) {
        GameObject* go = op.kind == OpKind::Resolve ? nullptr : objects[static_cast<size_t>(op.object)];
        switch (op.kind) {
            case OpKind::Create:
                objects[static_cast<size_t>(op.object)] = GameObject::CreateDetached(op.name, MakeTransform(op.factory));
                break;
            case OpKind::Fields:
                go->SetName(op.name);
                go->SetActive(op.active);
                go->SetLayer(op.layer);
                break;
            case OpKind::AddComponent:
                go->AddComponent((*op.factory)());
                break;
            case OpKind::Bind: {
                FieldImageReader reader(op.image, replay);
                go->Components()[static_cast<size_t>(op.other)]->BindFields(reader);
                break;
            }
            case OpKind::Parent:
                go->GetTransform()->SetParent(objects[static_cast<size_t>(op.other)]->GetTransform(), false);
                break;
            case OpKind::Resolve:
                if (auto& assign = replay.pendingRefs[static_cast<size_t>(op.object)]) {
                    assign(op.other < 0 ? nullptr : objects[static_cast<size_t>(op.other)]);
                }
                break;
        }
    }
    // Tested after the whole list has run, when the children hang under the root, so destroying
    // the root takes the partial tree with it.
    if (!replay.astray) return objects.front();
    DestroyImmediate(objects.front());
    return nullptr;
}

}  // namespace engine
