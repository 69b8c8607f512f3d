/*
 * Answers ray, sphere and overlap queries against the shared PhysicsWorld. Each query checks its
 * input, syncs moved colliders, lets Bullet search through a callback that applies the layer and
 * trigger filter, and converts the outcome to engine types. Unusable input logs a warning and
 * counts as finding nothing. Casts share Cast for the input and MakeHit for the result.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A cast's checked input, ready for Bullet: the segment's ends and its length. Begin warns and
// returns false on unusable input; otherwise it syncs the world for the query.
struct Cast {
    btVector3 from, to;
    float length = 0.f;

    bool Begin(const char* query, glm::vec3 origin, glm::vec3 direction, float maxDistance) {
        // A non-finite direction becomes length 0, so the check below refuses it together with a
        // zero vector.
        const float dirLength = Finite(direction) ? glm::length(direction) : 0.f;
        if (!Finite(origin) || !(dirLength > 0.f) || std::isnan(maxDistance) || maxDistance < 0.f) {
            Log::Warning("Physics::{}: origin, direction or distance is unusable; nothing is hit", query);
            return false;
        }
        // An infinite maxDistance is allowed and is cut to the limit here, which keeps the end
        // point finite.
        length = std::min(maxDistance, Physics::kMaxCastDistance);
        from = ToBt(origin);
        // The direction need not be unit length: from the origin along (0, 0, 2) with distance 10,
        // the end is (0, 0, 10).
        to = ToBt(origin + direction / dirLength * length);
        PhysicsWorld::Get().SyncMoved();
        // A distance of 0 is valid input that hits nothing, so it returns false without a warning.
        return length > 0.f;
    }
};

// Layer and trigger filter of one query, applied to every candidate Bullet offers.
struct QueryFilter {
    int layerMask;
    bool queryTriggers;
    bool Accepts(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return PhysicsWorld::Accepts(PhysicsWorld::ColliderOf(object), layerMask, queryTriggers);
    }
};

// One of Bullet's result callbacks, taking only what the query's filter accepts.
template <class Callback> struct Filtered : Callback {
    QueryFilter filter;
    Filtered(const btVector3& from, const btVector3& to, QueryFilter f) : Callback(from, to), filter(f) {}
    // Replaces Bullet's own group and mask test, so the filter alone decides. It runs before the
    // exact shape test, so a refused collider cannot hide one behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
};
// Rays use Bullet's GJK cast against convex shapes (within 1e-4 of the surface); the faster default
// is off by about 0.002.
template <class Callback> struct FilteredRay : Filtered<Callback> {
    FilteredRay(const btVector3& from, const btVector3& to, QueryFilter f) : Filtered<Callback>(from, to, f) {
        this->m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
};
using ClosestRay = FilteredRay<btCollisionWorld::ClosestRayResultCallback>;
using AllRay = FilteredRay<btCollisionWorld::AllHitsRayResultCallback>;
using ClosestSweep = Filtered<btCollisionWorld::ClosestConvexResultCallback>;

// Bullet reports how far along the segment a hit lies as a fraction, so callers multiply by the
// cast length first: 0.25 of a cast of 40 is 10.
RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.collider = PhysicsWorld::ColliderOf(object);
    hit.point = ToGlm(point);
    const glm::vec3 n = ToGlm(normal);
    const float len = glm::length(n);
    // A zero normal is passed on as it is; dividing by its length would give NaN.
    hit.normal = len > 0.f ? n / len : n;
    hit.distance = distance;
    return hit;
}

}  // namespace

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                      bool queryTriggers) {
    Cast cast;
    if (!cast.Begin("Raycast", origin, direction, maxDistance)) return false;
    ClosestRay result(cast.from, cast.to, {layerMask, queryTriggers});
    PhysicsWorld::Get().World().rayTest(cast.from, cast.to, result);
    if (!result.hasHit()) return false;
    // Written only on a hit; after a miss the caller's `hit` keeps its old contents.
    hit = MakeHit(result.m_collisionObject, result.m_hitPointWorld, result.m_hitNormalWorld,
                  result.m_closestHitFraction * cast.length);
    return true;
}

// The same query with the arguments in another order.
bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool queryTriggers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit, queryTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                                            bool queryTriggers) {
    std::vector<RaycastHit> hits;
    Cast cast;
    if (!cast.Begin("RaycastAll", origin, direction, maxDistance)) return hits;
    AllRay result(cast.from, cast.to, {layerMask, queryTriggers});
    PhysicsWorld::Get().World().rayTest(cast.from, cast.to, result);
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        hits.push_back(MakeHit(result.m_collisionObjects[i], result.m_hitPointWorld[i], result.m_hitNormalWorld[i],
                               result.m_hitFractions[i] * cast.length));
    }
    // Bullet adds hits in the order it meets the objects, not by distance. The stable sort keeps
    // that order for equal distances.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, int layerMask,
                         RaycastHit& hit, bool queryTriggers) {
    if (!std::isfinite(radius) || radius < 0.f) {
        Log::Warning("Physics::SphereCast: radius {} is unusable; nothing is hit", radius);
        return false;
    }
    Cast cast;
    if (!cast.Begin("SphereCast", origin, direction, maxDistance)) return false;
    // The segment is the path of the sphere's centre, so the hit distance is how far the centre
    // travels before contact. With radius 1 and a wall 10 ahead, it is about 9, while the hit
    // point lies on the wall.
    btSphereShape sphere(radius);
    ClosestSweep result(cast.from, cast.to, {layerMask, queryTriggers});
    PhysicsWorld::Get().World().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), cast.from),
                                                btTransform(btQuaternion::getIdentity(), cast.to), result);
    if (!result.hasHit()) return false;
    hit = MakeHit(result.m_hitCollisionObject, result.m_hitPointWorld, result.m_hitNormalWorld,
                  result.m_closestHitFraction * cast.length);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int layerMask, bool queryTriggers) {
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.f) {
        Log::Warning("Physics::OverlapSphere: centre or radius {} is unusable; nothing is found", radius);
        return {};
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncMoved();
    btSphereShape sphere(radius);
    // The probe is a temporary that is never added to the world, so other queries cannot find it.
    // The sphere is declared first because the probe only points to it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector result(&probe, [layerMask, queryTriggers](const Collider* c) {
        return PhysicsWorld::Accepts(c, layerMask, queryTriggers);
    });
    // Fills `result` through its callbacks before it returns.
    world.World().contactTest(&probe, result);
    // A member is not moved out implicitly on return, so the move avoids copying the list.
    return std::move(result.found);
}

glm::vec3 Physics::Gravity() { return PhysicsWorld::Get().gravity; }

// One non-finite component rejects the whole vector, so gravity is never partly updated.
void Physics::SetGravity(glm::vec3 gravity) {
    if (!Finite(gravity)) {
        Log::Warning("Physics::SetGravity: the value is not finite; gravity stays as it was");
        return;
    }
    PhysicsWorld::Get().gravity = gravity;
}

// The casts and OverlapSphere run this same sync themselves before they search.
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncMoved(); }

}  // namespace engine
