#pragma once
// OverlapCollector: a Bullet contact callback that lists, once each, the colliders that really
// overlap one probe object (touching counts; Bullet's near misses inside its contact threshold do
// not). Which colliders count is up to `accept`. Internal to the physics module.
#include <btBulletCollisionCommon.h>

#include <functional>
#include <vector>

namespace engine {

class Collider;

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* probe, std::function<bool(const Collider*)> accept);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override;

    const btCollisionObject* probe;
    std::function<bool(const Collider*)> accept;
    std::vector<Collider*> found;
};

}  // namespace engine
