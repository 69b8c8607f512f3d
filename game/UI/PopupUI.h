#pragma once
// PopupUI: a screen with close buttons; each show wires every close button's Clicked to Hide.
#include "UI/ScreenUI.h"

#include <vector>

namespace Corvane::UI {

class ButtonUI;

class PopupUI : public ScreenUI {
public:
    void Show(ScreenParametersPtr record) override;
    void BindFields(engine::FieldBinder& b) override;

protected:
    std::vector<engine::Ref<ButtonUI>> closeButtons;
};

}  // namespace Corvane::UI
