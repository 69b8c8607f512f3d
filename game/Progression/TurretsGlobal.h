#pragma once
// Global accessors of the turret records: the manager, its tuning asset and the turret bank (the
// tuning asset and the bank give none when their file is missing).
#include "Progression/TurretsBank.h"
#include "Progression/TurretsManager.h"
#include "Progression/TurretsParameters.h"

namespace Corvane::Global {

inline ::Corvane::Turrets::TurretsManager* TurretsManager() { return ::Corvane::Turrets::TurretsManager::Instance(); }
inline ::Corvane::Turrets::TurretsParameters* TurretsParameters() {
    return ::Corvane::Turrets::TurretsParameters::Instance();
}
inline ::Corvane::Turrets::TurretsBank* TurretsBank() { return ::Corvane::Turrets::TurretsBank::Instance(); }

}  // namespace Corvane::Global
