#pragma once
// Routines: the scheduler of running routines, in start order. Each routine has an owner
// component (or none for engine-level work); it ends when its owner is deactivated or destroyed.
#include "engine/routines/Routine.h"

namespace engine {

class Component;

class Routines {
public:
    // Runs the routine at once up to its first wait; an empty handle if it finished already.
    static RoutineHandle Start(Routine routine, Component* owner);
    static void Stop(RoutineHandle handle);
    static void StopAllOwnedBy(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static size_t Count();

    // Frame loop side.
    static void RunFrame();
    static void RunEndOfFrame();
    static void Reset();
};

}  // namespace engine
