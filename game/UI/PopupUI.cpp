/*
 * Shows the screen through the base class first, then wires its close buttons to Hide. An empty
 * entry in the list is logged and skipped, so the remaining buttons still get their handler.
 */
#include "UI/PopupUI.h"

#include "UI/ButtonUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Corvane::UI {

void PopupUI::BindFields(engine::FieldBinder& b) { engine::Bind(b, "closeButtons", closeButtons); }

void PopupUI::Show(ScreenParametersPtr record) {
    ScreenUI::Show(std::move(record));
    for (auto& ref : closeButtons) {
        ButtonUI* button = ref.Get();
        if (!button) {
            engine::Log::Warning("Popup '{}' has an empty close button entry", GetGameObject()->Name());
            continue;
        }
        button->Clicked.Add(this, [this] { Hide(); });
    }
}

}  // namespace Corvane::UI
