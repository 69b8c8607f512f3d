/*
 * Builds objects, keeps their active flags in step with the hierarchy and walks their components.
 * A new object is first made detached, with its transform as first component, and then attached to
 * a parent or the active scene. The hooks that follow from a change, and destruction itself, are
 * left to Lifecycle.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

// The caller holds the only pointer until the object is attached. The transform is wired up by
// hand rather than through AddComponent, which itself relies on transform_ being set.
GameObject* GameObject::CreateDetached(std::string name, std::unique_ptr<Transform> transform) {
    auto* go = new GameObject(std::move(name));
    if (!transform) transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    transform->owner_ = go;
    transform->transform_ = go->transform_;
    go->components_.push_back(std::move(transform));
    return go;
}

static GameObject* Attach(GameObject* go, Transform* parent) {
    if (parent) {
        go->GetTransform()->SetParent(parent, false);
    } else {
        SceneManager::GetActiveScene()->AddRoot(go);
    }
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Attach(CreateDetached(std::move(name)), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    auto component = ComponentRegistry::Create("RectTransform");
    std::unique_ptr<Transform> rect(dynamic_cast<Transform*>(component.get()));
    // Ownership moves only if the cast succeeded. Otherwise component deletes what was created,
    // and CreateDetached receives null and makes a plain Transform.
    if (rect) component.release();
    return Attach(CreateDetached(std::move(name), std::move(rect)), parent);
}

// Only roots carry scene_, so the answer is null for anything under a detached root.
Scene* GameObject::GetScene() const {
    const GameObject* g = this;
    while (g->ParentObject()) g = g->ParentObject();
    return g->scene_;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform_ ? transform_->Parent() : nullptr;
    return p ? p->GetGameObject() : nullptr;
}

bool GameObject::IsDestroyRequested() const {
    for (const GameObject* g = this; g; g = g->ParentObject()) {
        if (g->destroyRequested_ || g->destroying_) return true;
    }
    return false;
}

// Works from the top down, because each child reads the value its parent has just been given. It
// calls no hooks, so the flags of the whole subtree are settled before any hook can look at them.
void GameObject::RefreshActiveInHierarchy() {
    GameObject* parent = ParentObject();
    bool attached = parent ? parent->activeInHierarchy_ : scene_ != nullptr;
    activeInHierarchy_ = activeSelf_ && attached && !destroying_;
    for (Transform* child : transform_->children_) child->GetGameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Hooks follow the effective state, not the flag: under an inactive parent it is false before
    // and after, so neither call is made.
    const bool was = activeInHierarchy_;
    RefreshActiveInHierarchy();
    if (destroying_) return;
    if (!was && activeInHierarchy_) Lifecycle::OnHierarchyActivated(this);
    if (was && !activeInHierarchy_) Lifecycle::OnHierarchyDeactivated(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    // Both links are set before Awaken, as OnCreated may already use them. On an inactive object
    // the hooks wait until the hierarchy is activated.
    c->owner_ = this;
    c->transform_ = transform_;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    transform_->ObjectChanged();
    if (activeInHierarchy_ && !destroying_) Lifecycle::Awaken(c);
    return c;
}

void GameObject::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    // Iterative depth first walk in sibling order; stops when visit returns false.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        // Skips the whole subtree, since nothing below an inactive object can be active.
        if (!includeInactive && !g->activeInHierarchy_) continue;
        for (const auto& c : g->components_) {
            if (!c->destroying_ && !visit(c.get())) return;
        }
        const auto& kids = g->transform_->children_;
        // Pushed in reverse because the stack hands back the last one first: children A, B go on
        // as B, A, and A is visited next.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->GetGameObject());
    }
}

void Destroy(GameObject* object) {
    if (object) Lifecycle::QueueDestroy(object, 0.f);
}
void Destroy(GameObject* object, float seconds) {
    if (object) Lifecycle::QueueDestroy(object, seconds);
}
void Destroy(Component* component) {
    if (component) Lifecycle::QueueDestroy(component);
}
void DestroyImmediate(GameObject* object) {
    if (object) Lifecycle::DestroyNow(object);
}
void DestroyImmediate(Component* component) {
    if (component) Lifecycle::DestroyNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->ParentObject()) object->GetTransform()->SetParent(nullptr, true);
    // Read after the object has been detached from its parent, since scene_ is meaningful only on
    // a root.
    Scene* from = object->scene_;
    if (from == SceneManager::PersistentScene()) return;
    if (from) from->RemoveRoot(object);
    object->scene_ = nullptr;
    SceneManager::PersistentScene()->AddRoot(object);
}

namespace detail {
// VisitComponents returns nothing, so keepGoing carries a stop out of one root's walk and ends the
// remaining roots and scenes too. The persistent scene comes last.
void VisitLoadedScenes(bool includeInactive, const std::function<bool(Component*)>& visit) {
    bool keepGoing = true;
    auto visitScene = [&](Scene* scene) {
        // Walks a copy, so a visitor that adds or removes roots does not disturb the loop.
        for (GameObject* root : std::vector<GameObject*>(scene->RootObjects())) {
            if (!keepGoing) return;
            root->VisitComponents(includeInactive, [&](Component* c) { return keepGoing = visit(c); });
        }
    };
    for (int i = 0; i < SceneManager::SceneCount() && keepGoing; ++i) visitScene(SceneManager::GetSceneAt(i));
    if (keepGoing) visitScene(SceneManager::PersistentScene());
}
}  // namespace detail

}  // namespace engine
