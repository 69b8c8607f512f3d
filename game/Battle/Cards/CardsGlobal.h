#pragma once
// Global accessor of the cards' tuning asset.
#include "Battle/Cards/CardsParameters.h"

namespace Corvane::Global {

inline ::Corvane::Cards::CardsParameters* CardsParameters() { return ::Corvane::Cards::CardsParameters::Instance(); }

}  // namespace Corvane::Global
