#pragma once
// Lifecycle: the engine-side bookkeeping of components: hook calls on activation changes, the
// per-frame dispatch lists, pending starts and the destroy queues. Internal to the engine.
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Component;
class GameObject;

class Lifecycle {
public:
    enum List { Update = 0, LateUpdate = 1, PhysicsStep = 2 };

    // The object's active-in-hierarchy state changed: create and activate, or deactivate, its
    // subtree's components in depth-first order.
    static void OnHierarchyActivated(GameObject* root);
    static void OnHierarchyDeactivated(GameObject* root);
    // A single component was added to an active object or enabled / disabled.
    static void Awaken(Component* component);
    static void Activate(Component* component);
    static void Deactivate(Component* component);

    // Frame phases.
    static void RunPendingStarts();
    static void Dispatch(List list);
    static void TickTimedDestroys(float scaledDelta);
    static void RunDeferredDestroys();

    static void QueueDestroy(GameObject* object, float seconds);
    static void QueueDestroy(Component* component);
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);

    static size_t ListSize(List list);
    static void Reset();

private:
    static void AddToLists(Component* c, unsigned char mask);
    static void RemoveFromList(Component* c, int list);
    static void Compact(int list);
    static void CallHook(Component* c, int list);
    static void MarkDestroying(GameObject* go);
    static void CallDestroyed(GameObject* go);
    static void DeleteTree(GameObject* go);
};

}  // namespace engine
