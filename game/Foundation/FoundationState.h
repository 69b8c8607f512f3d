#pragma once
// FoundationState: the registry of resets of the game's static caches (singletons, tuning assets,
// banks, registries, the event bus). Each generic cache adds its reset the first time it is used,
// so ResetFoundationState() (FoundationTypes.h) clears every cache instantiated so far.
#include <functional>

namespace Corvane {

// Adds (or, for a key already listed, replaces) a reset of static state. The key is usually the
// address of the static it clears.
void AddStateReset(const void* key, std::function<void()> reset);

// Runs every reset added so far, in the order they were first added.
void RunStateResets();

}  // namespace Corvane
