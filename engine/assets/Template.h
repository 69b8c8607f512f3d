#pragma once
// Template: a tree of objects kept as designer data ("Templates/FloatingText"), copied into the
// scene by Instantiate. The file is the root node: name, active, layer, transform or rect,
// components (each a "type" and its fields), children, and nested "template" references.
// The first copy is built from the JSON and prepares the template (see TemplatePlan); later copies
// are built from that preparation, which the template keeps until it is loaded again or goes.
#include "engine/assets/Asset.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace engine {

class GameObject;
class TemplatePlan;
class Transform;

class Template : public Asset {
    ENGINE_TYPE_NAME(Template)
public:
    Template();
    ~Template() override;
    void OnLoaded(const nlohmann::json& document) override;
    const nlohmann::json& Document() const;
    // A detached copy of the tree with its fields bound and references resolved; no hook has run.
    GameObject* BuildCopy() const;

private:
    std::unique_ptr<nlohmann::json> document_;
    mutable std::unique_ptr<TemplatePlan> plan_;  // made by the first copy
};

// Builds a copy of the template as the last child of `parent` (or a root of the active scene),
// binds its fields, then runs OnCreated / OnActivated depth first. None for a none template.
GameObject* Instantiate(const Template* templ, Transform* parent = nullptr);
GameObject* Instantiate(const Template* templ, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
inline GameObject* Instantiate(const std::shared_ptr<Template>& t, Transform* parent = nullptr) {
    return Instantiate(t.get(), parent);
}

// The component T on the new root (none when the root lacks one).
template <class T> T* Instantiate(const std::shared_ptr<Template>& t, Transform* parent = nullptr);

}  // namespace engine

#include "engine/scene/GameObject.h"

template <class T> T* engine::Instantiate(const std::shared_ptr<Template>& t, Transform* parent) {
    GameObject* go = Instantiate(t.get(), parent);
    return go ? go->GetComponent<T>() : nullptr;
}
