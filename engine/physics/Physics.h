#pragma once
// Physics: the queries of the collision world. Each query first syncs colliders that moved since the
// last sync, then sees exactly the colliders that are active and enabled at the call. A layer mask
// keeps the colliders whose object's layer bit it holds (see Layers.h); the default mask leaves out
// IgnoreRaycast. With queryTriggers false, trigger colliders are passed over. A ray that starts
// inside a collider does not hit that collider. Bad input (a zero direction, a negative distance
// or radius, a non-finite value) logs a warning and finds nothing.
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <limits>
#include <vector>

namespace engine {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Longer casts are cut to this length.
    static constexpr float kMaxCastDistance = 100000.f;

    // The nearest hit along the ray, if any.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                        bool queryTriggers = true);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = Layers::kDefaultRaycastLayers, bool queryTriggers = true);
    // Every collider the ray passes into, nearest first.
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                              int layerMask = Layers::kDefaultRaycastLayers, bool queryTriggers = true);
    // The first collider a sphere of `radius` touches as it moves from `origin` along `direction`.
    // `distance` is how far the sphere's centre travelled; `point` is the touching point.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, int layerMask,
                           RaycastHit& hit, bool queryTriggers = true);
    // Colliders that overlap the sphere (touching counts), each once, in no fixed order. The pointers
    // are for immediate use; keep a Ref<Collider> to hold on to one.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                                int layerMask = Layers::kDefaultRaycastLayers,
                                                bool queryTriggers = true);

    // Acceleration of bodies with useGravity; (0, -9.81, 0) after each world reset.
    static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 gravity);
    // Brings every collider's world placement up to date with its transform now.
    static void SyncTransforms();
};

}  // namespace engine
