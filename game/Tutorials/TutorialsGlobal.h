#pragma once
// Global accessors of the tutorials: the manager, created on first access, and the tuning asset.
#include "Tutorials/TutorialsManager.h"
#include "Tutorials/TutorialsParameters.h"

namespace Corvane::Global {

inline ::Corvane::Tutorials::TutorialsManager* TutorialsManager() {
    return ::Corvane::Tutorials::TutorialsManager::Instance();
}
inline ::Corvane::Tutorials::TutorialsParameters* TutorialsParameters() {
    return ::Corvane::Tutorials::TutorialsParameters::Instance();
}

}  // namespace Corvane::Global
