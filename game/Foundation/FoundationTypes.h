#pragma once
// Registration of the Foundation's component and asset types, and the reset of every static cache
// of the game (singletons, tuning assets, banks, registries, event bus listeners).
namespace Corvane {

// Registers the types and hooks ResetFoundationState into the engine's world reset.
void RegisterFoundationTypes();
void ResetFoundationState();

}  // namespace Corvane
