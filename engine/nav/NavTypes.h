#pragma once
// RegisterNavTypes: the navigation module's start-up. Registers NavMeshSurface and NavMeshAgent and
// installs the navigation step in the Animation phase (before the tweens), on scaled time, plus a
// reset that drops the active mesh and the agent list. Safe to call again.
namespace engine {

void RegisterNavTypes();

}  // namespace engine
