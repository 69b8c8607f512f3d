#pragma once
// Global accessor of the general tuning asset. The battle's other accessors live beside their
// types: Levels/LevelsGlobal.h, Heroes/HeroesGlobal.h, Cards/CardsGlobal.h.
#include "Battle/GeneralParameters.h"

namespace Corvane::Global {

inline ::Corvane::GeneralParameters* GeneralParameters() { return ::Corvane::GeneralParameters::Instance(); }

}  // namespace Corvane::Global
