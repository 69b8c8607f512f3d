#pragma once
// Global accessors of the stage flow: the base scene's GameController and the stage list.
#include "Battle/Levels/GameController.h"
#include "Battle/Levels/LevelsParameters.h"

namespace Corvane::Global {

inline ::Corvane::GameController* GameController() { return ::Corvane::GameController::Instance(); }
inline ::Corvane::Levels::LevelsParameters* LevelsParameters() {
    return ::Corvane::Levels::LevelsParameters::Instance();
}

}  // namespace Corvane::Global
