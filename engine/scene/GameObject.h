#pragma once
// GameObject: a named node of a scene with an ordered list of components (the first is always its
// Transform, or a RectTransform for UI), an active flag and a layer. Children hang off the Transform.
//
// Objects are owned by the engine: a root belongs to its scene, a child to its parent, and Destroy /
// DestroyImmediate remove a whole subtree. Keep Ref<GameObject> for anything that may outlive it.
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    static constexpr std::string_view TypeName = "GameObject";

    // Creates an active object under `parent`, or as the last root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Creates an object with a RectTransform (or whatever "RectTransform" is registered as).
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    // Creates an object that belongs to nothing yet: inactive in the hierarchy, no hooks run until it
    // is attached with Transform::SetParent or Scene::AddRoot.
    static GameObject* CreateDetached(std::string name, std::unique_ptr<Transform> transform = nullptr);

    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    Scene* GetScene() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // True from Destroy(this or an ancestor) until the object is actually deleted at frame end.
    bool IsDestroyRequested() const;

    template <class T> T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth first in sibling order, this object first. Inactive objects only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Grows whenever a component is added to or removed from this object: what a cache built from
    // the component list compares to know it still holds (never 0).
    uint64_t ComponentsVersion() const { return componentsVersion_; }
    GameObject* ParentObject() const;
    // Depth-first walk over the components of this subtree; stops when visit returns false.
    void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const;

private:
    friend class Lifecycle;
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);
    void RefreshActiveInHierarchy();

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    uint64_t componentsVersion_ = 1;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

// Deferred destroy: the object stays valid (reporting IsDestroyRequested) until the end of the frame.
void Destroy(GameObject* object);
// Destroy after `seconds` of scaled time.
void Destroy(GameObject* object, float seconds);
void Destroy(Component* component);
// Removes the object (and its subtree) at once.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves a root object into the scene that is never unloaded.
void DontDestroyOnLoad(GameObject* object);

// Searches every loaded scene, roots in order, depth first.
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/scene/GameObject.inl"
