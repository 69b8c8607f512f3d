#pragma once
// Global accessor of the profile's tuning asset (none when its file is missing).
#include "Progression/ProfileParameters.h"

namespace Corvane::Global {

inline ::Corvane::Profile::ProfileParameters* ProfileParameters() {
    return ::Corvane::Profile::ProfileParameters::Instance();
}

}  // namespace Corvane::Global
