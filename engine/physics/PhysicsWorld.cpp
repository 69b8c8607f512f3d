/*
 * Keeps a Bullet collision object in place for each registered collider and runs the fixed step.
 * Add ties a collider to its transform's move reports; a move later reaches Sync through SyncMoved
 * and SyncObject, a changed shape through the reshaped_ queue. Sync compares the transform's
 * version, so an unchanged collider costs almost nothing. Step moves the bodies first, then syncs,
 * then updates the triggers, so overlaps are judged at the placements of that same step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine {

namespace {

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }

glm::vec3 AbsScale(glm::vec3 s) {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace

template <class T> void PhysicsWorld::AddIndexed(std::vector<T*>& list, T* item) {
    item->worldIndex_ = static_cast<int>(list.size());
    list.push_back(item);
}

template <class T> void PhysicsWorld::RemoveIndexed(std::vector<T*>& list, T* item) {
    const int i = item->worldIndex_;
    // An item that is not in the list, or was already taken out, fails this check and the call
    // does nothing.
    if (i < 0 || i >= static_cast<int>(list.size()) || list[i] != item) return;
    list[i] = list.back();
    // Removing A from [A, B, C] puts C in slot 0 with index 0. The removed item's own index is
    // reset last, so it also ends at -1 when the item was the last one and this line wrote to
    // itself.
    list[i]->worldIndex_ = i;
    list.pop_back();
    item->worldIndex_ = -1;
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components deleted at process exit may still take themselves out.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      pairCache_(std::make_unique<btNullPairCache>()),
      broadphase_(std::make_unique<btDbvtBroadphase>(pairCache_.get())),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), config_.get())) {
    broadphase_->m_deferedcollide = true;  // no pairs are kept, so a move looks for none
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

bool PhysicsWorld::Accepts(const Collider* c, int layerMask, bool queryTriggers) {
    if (!c || !c->InWorld()) return false;
    if (!queryTriggers && c->IsTrigger()) return false;
    const GameObject* go = c->GetGameObject();
    return go && Layers::InMask(go->Layer(), layerMask);
}

void PhysicsWorld::Add(Collider* c) {
    if (c->InWorld()) return;
    // The Bullet object outlives Remove and is used again at the next Add. Its user pointer is
    // what ColliderOf reads to get from a Bullet result back to the collider.
    if (!c->object_) {
        c->object_ = std::make_unique<btCollisionObject>();
        c->object_->setUserPointer(c);
        c->object_->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // Shape changes made while the collider was out of the world were not queued, so the shape is
    // always rebuilt here.
    c->shapeDirty_ = true;
    AddIndexed(colliders_, c);
    c->watched_ = c->GetTransform();
    if (Transform* t = c->watched_.Get()) {
        t->WatchMoves(true);
        watching_[t].push_back(c);
        c->watchKey_ = t;
    }
    // Bullet computes the bounds from the shape and placement as the object is added, so both must
    // be set before that call.
    Sync(c);
    world_->addCollisionObject(c->object_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Remove(Collider* c, bool notify) {
    if (!c->InWorld()) return;
    world_->removeCollisionObject(c->object_.get());
    RemoveIndexed(colliders_, c);
    Unwatch(c);
    // Comes last because exit handlers run game code, which then finds the collider already out of
    // the lists.
    triggers_.Forget(c, notify);
}

void PhysicsWorld::Add(Rigidbody* body) {
    if (body->worldIndex_ < 0) AddIndexed(bodies_, body);
}

void PhysicsWorld::Remove(Rigidbody* body) { RemoveIndexed(bodies_, body); }

void PhysicsWorld::Sync(Collider* c) {
    const Transform* t = c->GetTransform();
    if (!t) return;
    const uint64_t version = t->Version();
    if (version == c->syncedVersion_ && !c->shapeDirty_ && c->shape_) return;
    const glm::vec3 scale = AbsScale(t->LossyScale());
    btCollisionObject* object = c->object_.get();
    if (c->shapeDirty_ || !c->shape_ || scale != c->syncedScale_) {
        auto shape = c->BuildShape(scale);
        // The object is pointed at the new shape before the assignment below frees the old one, so
        // it never refers to a deleted shape.
        object->setCollisionShape(shape.get());
        c->shape_ = std::move(shape);
        c->syncedScale_ = scale;
        c->shapeDirty_ = false;
    }
    const glm::quat q = t->Rotation();
    // The centre goes through the whole transform, so an offset collider turns and scales with its
    // object.
    object->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(t->TransformPoint(c->center_))));
    c->syncedVersion_ = version;
    // There is no broadphase handle yet when Add calls this; adding the object sets the bounds
    // then.
    if (object->getBroadphaseHandle()) world_->updateSingleAabb(object);
}

// Through a Ref: a collider deleted with its object may find its transform gone already. The
// entry of watching_ goes by the key kept at Add, which is never read through.
void PhysicsWorld::Unwatch(Collider* c) {
    if (Transform* t = c->watched_.Get()) t->WatchMoves(false);
    c->watched_ = {};
    if (auto it = watching_.find(c->watchKey_); it != watching_.end()) {
        std::erase(it->second, c);
        if (it->second.empty()) watching_.erase(it);
    }
    c->watchKey_ = nullptr;
}

void PhysicsWorld::SyncObject(const Transform& moved) {
    const auto it = watching_.find(&moved);
    if (it == watching_.end()) return;
    for (Collider* c : it->second) {
        if (c->InWorld()) Sync(c);
    }
}

void PhysicsWorld::QueueShapeChange(Collider* c) {
    if (c->InWorld()) reshaped_.emplace_back(c);
}

void PhysicsWorld::SyncMoved() {
    for (const Ref<Transform>& t : Transform::TakeMoved()) {
        if (const Transform* moved = t.Get()) SyncObject(*moved);
    }
    std::vector<Ref<Collider>> reshaped;
    // Anything queued while the loop runs lands in the emptied member and waits for the next sync.
    // A collider queued twice costs one rebuild, as its second Sync finds nothing changed.
    reshaped.swap(reshaped_);
    for (const Ref<Collider>& c : reshaped) {
        if (Collider* live = c.Get(); live && live->InWorld()) Sync(live);
    }
}

void PhysicsWorld::Step(float dt) {
    // A body's step may run game code (a transform listener); walk a copy.
    std::vector<Ref<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
    for (auto& body : bodies) {
        // A body that an earlier body's step deleted reads as null, and one it deactivated has
        // index -1; both are skipped.
        if (Rigidbody* b = body.Get(); b && b->worldIndex_ >= 0) b->Step(dt, gravity);
    }
    SyncMoved();
    triggers_.Update(*world_, colliders_);
}

// Does not go through Remove: no exits are sent, and the lists stay unchanged while they are
// walked.
void PhysicsWorld::Clear() {
    for (Collider* c : colliders_) {
        world_->removeCollisionObject(c->object_.get());
        Unwatch(c);
        c->worldIndex_ = -1;
    }
    watching_.clear();
    colliders_.clear();
    reshaped_.clear();
    Transform::TakeMoved();
    for (Rigidbody* b : bodies_) b->worldIndex_ = -1;
    bodies_.clear();
    triggers_.Clear();
    gravity = {0.f, -9.81f, 0.f};
}

}  // namespace engine
