#pragma once
// RegisterGameTypes: the whole game's start-up registration: every engine module's types, then each
// subsystem's components and assets. The executable and whole-game tests call it once per world.
namespace Corvane {

void RegisterGameTypes();

}  // namespace Corvane
