#pragma once
// Global accessor of the saved record.
#include "Progression/SavesManager.h"

namespace Corvane::Global {

inline ::Corvane::Saves::SavesManager& SavesManager() { return ::Corvane::Saves::SavesManager::Instance(); }

}  // namespace Corvane::Global
