#pragma once
// The UI's accessors of Global.
#include "UI/UIController.h"

namespace Corvane::Global {

inline ::Corvane::UI::UIController* UIController() { return ::Corvane::UI::UIController::Instance(); }

}  // namespace Corvane::Global
