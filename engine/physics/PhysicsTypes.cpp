#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
int g_stepHook = -1;
}  // namespace

void RegisterPhysicsTypes() {
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<CapsuleCollider>();
    ComponentRegistry::Register<Rigidbody>();
    // Replaced on each call so that exactly one step hook runs, even after the hooks were cleared.
    FrameLoop::RemoveHook(g_stepHook);
    g_stepHook = FrameLoop::AddHook(FramePhase::Physics, [] { PhysicsWorld::Get().Step(Time::FixedDeltaTime()); });
    FrameLoop::AddResetHook(&g_stepHook, [] { PhysicsWorld::Get().Clear(); });
}

}  // namespace engine
