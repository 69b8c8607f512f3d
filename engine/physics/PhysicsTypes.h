#pragma once
// RegisterPhysicsTypes: the physics module's start-up. Registers SphereCollider, BoxCollider,
// CapsuleCollider and Rigidbody, a Physics hook that after every fixed step moves the bodies, syncs
// the colliders and sends trigger enters and exits, and a reset hook that empties the collision world.
// Safe to call again (tests call it per test).
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
