#pragma once
// PhysicsWorld: the engine's one Bullet collision world (internal to the physics module). It owns
// the registration of active colliders and bodies, keeps each collider's Bullet object in step with
// its transform, runs the fixed step (bodies, sync, triggers) and is emptied by the world reset.
// A sync visits only what changed: the colliders whose transform (or an ancestor) moved, which the
// transforms report as they move, and those whose shape changed.
// Bullet's own group and mask filter is left open: every query filters by layer in its callback.
#include "engine/physics/TriggerTracker.h"

#include <btBulletCollisionCommon.h>
#include <glm/vec3.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider* collider);
    // Takes the collider out; with `notify` its trigger pairs end with exits.
    void Remove(Collider* collider, bool notify);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);

    // Syncs every collider whose transform or shape changed since its last sync.
    void SyncMoved();
    // A collider's shape field changed: it syncs (its shape rebuilt) at the next sync.
    void QueueShapeChange(Collider* collider);
    // One fixed step: bodies move, colliders sync, trigger events go out.
    void Step(float dt);
    // Empties the world (world reset); colliders still alive count as out of it.
    void Clear();

    btCollisionWorld& World() { return *world_; }
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    static Collider* ColliderOf(const btCollisionObject* object);
    // The query filter shared by every query: in the world, layer in the mask, triggers if asked.
    static bool Accepts(const Collider* collider, int layerMask, bool queryTriggers);

    glm::vec3 gravity{0.f, -9.81f, 0.f};

private:
    PhysicsWorld();
    void Sync(Collider* collider);
    void SyncObject(const Transform& moved);
    void Unwatch(Collider* collider);
    // The colliders_ and bodies_ lists: each item knows its index; removal swaps with the last.
    template <class T> static void AddIndexed(std::vector<T*>& list, T* item);
    template <class T> static void RemoveIndexed(std::vector<T*>& list, T* item);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    // Every query and trigger test asks the broadphase trees directly; nothing reads overlapping
    // pairs, so none are kept (a dense crowd would otherwise add thousands of pairs per move).
    std::unique_ptr<btNullPairCache> pairCache_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Ref<Collider>> reshaped_;
    // The colliders in the world by the transform whose moves they watch (their own), so a moved
    // transform finds its colliders without searching its object's components.
    std::unordered_map<const Transform*, std::vector<Collider*>> watching_;
    TriggerTracker triggers_;
};

}  // namespace engine
