/*
 * Binds one object reference and toggles that object's active flag; with the reference empty, Show
 * does nothing.
 */
#include "UI/AlertTemplateUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"

namespace Corvane::UI {

void AlertTemplateUI::BindFields(engine::FieldBinder& b) { engine::Bind(b, "alertPoint", alertPoint); }

void AlertTemplateUI::Show(bool v) {
    if (engine::GameObject* badge = alertPoint.Get()) badge->SetActive(v);
}

}  // namespace Corvane::UI
