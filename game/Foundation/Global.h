#pragma once
// Global: plain accessors to the game's services (base-scene components, managers, the saved
// record, tuning assets and banks). Each returns what its type's own static holds, or nullptr;
// none caches, searches or checks. Every subsystem adds its accessors in its own
// <Subsystem>/<Subsystem>Global.h, included at the end of this file, so including
// "Foundation/Global.h" gives them all.
#include "Foundation/GameController.h"
#include "Foundation/GeneralParameters.h"
#include "Foundation/RoutinesHolder.h"

namespace Corvane::Global {

inline ::Corvane::GameController* GameController() { return ::Corvane::GameController::Instance(); }
inline ::Corvane::RoutinesHolder* RoutinesHolder() { return ::Corvane::RoutinesHolder::Instance(); }
inline ::Corvane::GeneralParameters* GeneralParameters() { return ::Corvane::GeneralParameters::Instance(); }

}  // namespace Corvane::Global

// ---- Accessors of the other subsystems: one include line per subsystem, below this line ----
#include "Progression/ProgressionGlobal.h"
#include "Battle/BattleGlobal.h"
#include "UI/UIGlobal.h"
#include "Tutorials/TutorialsGlobal.h"
#include "Analytics/AnalyticsGlobal.h"
