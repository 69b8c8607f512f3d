#pragma once
// TurretsBank: the bank of all turret definitions ("DataBanks/TurretsBank"); its item order is the
// order in which records are created and unlocked kinds are listed.
#include "Foundation/DataBank.h"
#include "Progression/TurretConfig.h"

namespace Corvane::Turrets {

class TurretsBank : public DataBanks::DataBank<TurretsBank, TurretConfig> {
    ENGINE_TYPE_NAME(TurretsBank)
};

}  // namespace Corvane::Turrets
