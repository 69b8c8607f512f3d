#pragma once
// Component: a piece of behaviour or data attached to one GameObject.
//
// Lifecycle hooks, in the order they can run (all optional):
//   OnCreated      the first time the object is active in the hierarchy (fields are already bound)
//   OnActivated    each time the component becomes enabled on an active object
//   OnStarted      once, before the component's first update
//   OnPhysicsStep  each fixed step of scaled time (0.02 s)
//   OnUpdate       each frame
//   OnLateUpdate   each frame, after tweens and animators
//   OnDeactivated  each time it stops being enabled and active
//   OnDestroyed    at destruction, only if OnCreated ran
// A component owns the routines it starts: they end when it is deactivated or destroyed.
#include "engine/core/Object.h"

#include <string_view>

namespace engine {

class GameObject;
class Transform;
class FieldBinder;
class Routine;
struct RoutineHandle;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return owner_; }
    Transform* GetTransform() const { return transform_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created, and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return activated_; }
    bool IsCreated() const { return created_; }

    template <class T> T* GetComponent() const;

    // Starts a routine owned by this component; it runs at once up to its first wait. An inactive
    // component cannot start routines: the call logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Binds the designer fields of this component (loading, content check). Call the base first.
    virtual void BindFields(FieldBinder&) {}
    // The registered type name (for messages and JSON), empty for unregistered types.
    virtual std::string_view GetTypeName() const { return {}; }

protected:
    // Hooks for derived types to override. Never call Component's own OnUpdate, OnLateUpdate or
    // OnPhysicsStep: reaching them tells the engine the type has no such hook, and it stops calling.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnStarted() {}
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnPhysicsStep();
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}

private:
    friend class Lifecycle;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, which never changes: kept here for the hot paths
    bool enabled_ = true;
    bool created_ = false;
    bool activated_ = false;
    bool started_ = false;
    bool destroying_ = false;
    // Per-frame hooks the concrete type still has (bit per list); cleared when a base hook runs.
    unsigned char hookMask_ = 0b111;
    int listIndex_[3] = {-1, -1, -1};
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : nullptr; }
}  // namespace engine
