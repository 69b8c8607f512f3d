#pragma once
// TriggerTracker: the pairs of a trigger collider and another (non-trigger) collider that overlap,
// as of the last physics step. Update finds the overlaps anew and sends enters and exits to the
// TriggerHandler components of both objects; Forget ends the pairs of a collider leaving the world.
// Pairs between two triggers are not tracked.
#include "engine/core/Object.h"

#include <vector>

class btCollisionWorld;

namespace engine {

class Collider;
class GameObject;

class TriggerTracker {
public:
    void Update(btCollisionWorld& world, const std::vector<Collider*>& colliders);
    // With `notify`, pairs already announced end with exits (the collider must still be alive).
    void Forget(const Collider* collider, bool notify);
    void Clear() { pairs_.clear(); }

private:
    struct Pair {
        Ref<Collider> trigger;
        Ref<Collider> other;
        bool announced = false;
    };
    static bool Same(const Pair& a, const Pair& b);
    void Announce(const Pair& pair, bool enter);
    static void Notify(GameObject* object, const Ref<Collider>& argument, bool enter);

    std::vector<Pair> pairs_;
};

}  // namespace engine
