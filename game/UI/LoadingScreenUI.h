#pragma once
// LoadingScreenUI: the screen shown at start and around every scene load; kept drawn above all
// other screens.
#include "UI/ScreenUI.h"

#include "engine/assets/Asset.h"

namespace Corvane::UI::Screens {

class LoadingScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(LoadingScreenUI)
public:
    bool BringToFront() const override { return true; }
};

}  // namespace Corvane::UI::Screens
