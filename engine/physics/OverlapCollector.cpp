/*
 * Filters the candidates of a Bullet contact test and gathers the accepted colliders in `found`,
 * in the order they are reported.
 */
#include "engine/physics/OverlapCollector.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

OverlapCollector::OverlapCollector(const btCollisionObject* probe, std::function<bool(const Collider*)> accept)
    : probe(probe), accept(std::move(accept)) {}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != probe && accept(PhysicsWorld::ColliderOf(object));
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                           const btCollisionObjectWrapper* b, int, int) {
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the probe on either side of the pair.
    const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    Collider* c = PhysicsWorld::ColliderOf(other);
    // One pair can report several contact points, hence the search before adding.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
}

}  // namespace engine
