#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr int kNavHookOrder = 50;  // tweens run at 100
int g_stepHook = -1;

}  // namespace

void RegisterNavTypes() {
    ComponentRegistry::Register<NavMeshSurface>();
    ComponentRegistry::Register<NavMeshAgent>();
    // Replaced on each call so that exactly one step runs, even after the hooks were cleared.
    FrameLoop::RemoveHook(g_stepHook);
    g_stepHook = FrameLoop::AddHook(FramePhase::Animation, [] { NavMeshAgent::StepAll(Time::DeltaTime()); },
                                    kNavHookOrder);
    FrameLoop::AddResetHook(&g_stepHook, [] {
        NavMesh::ClearActive();
        NavMeshAgent::ClearRegistry();
    });
}

}  // namespace engine
