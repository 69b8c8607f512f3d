#pragma once
// Global accessors of the hero: the stage's hero and the hero's tuning asset.
#include "Battle/Heroes/HeroController.h"
#include "Battle/Heroes/HeroParameters.h"

namespace Corvane::Global {

inline ::Corvane::Heroes::HeroController* Hero() { return ::Corvane::Heroes::HeroController::Current(); }
inline ::Corvane::HeroParameters* HeroParameters() { return ::Corvane::HeroParameters::Instance(); }

}  // namespace Corvane::Global
