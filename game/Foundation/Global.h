#pragma once
// Global: plain accessors to the game's services (base-scene components, managers, the saved
// record, tuning assets and banks). Each returns what its type's own static holds, or nullptr;
// none caches, searches or checks. This header holds the Foundation's own; every other layer keeps
// its accessors in its own header beside its types (Progression/SavesGlobal.h,
// Audio/AudioGlobal.h, Battle/Levels/LevelsGlobal.h, UI/UIGlobal.h, ...), and a file includes only
// the headers of the accessors it uses.
#include "Foundation/RoutinesHolder.h"

namespace Corvane::Global {

inline ::Corvane::RoutinesHolder* RoutinesHolder() { return ::Corvane::RoutinesHolder::Instance(); }

}  // namespace Corvane::Global
