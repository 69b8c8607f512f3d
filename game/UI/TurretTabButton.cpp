/*
 * Runs UpdateAlert once on start and then on each OnUpdate of the turrets manager while active;
 * the event alone would leave the badge undrawn until the first update.
 */
#include "UI/TurretTabButton.h"

#include "Progression/TurretsGlobal.h"
#include "UI/AlertTemplateUI.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::UI {

void TurretTabButton::BindFields(engine::FieldBinder& b) { engine::Bind(b, "alertPoint", alertPoint); }

void TurretTabButton::UpdateAlert() {
    if (AlertTemplateUI* alert = alertPoint.Get()) alert->Show(Global::TurretsManager()->HasUpgradeableTurrets());
}

void TurretTabButton::OnStarted() { UpdateAlert(); }
void TurretTabButton::OnActivated() { Global::TurretsManager()->OnUpdate.Add(this, &TurretTabButton::UpdateAlert); }
// Takes off the same object and method pair that OnActivated added.
void TurretTabButton::OnDeactivated() { Global::TurretsManager()->OnUpdate.Remove(this, &TurretTabButton::UpdateAlert); }

}  // namespace Corvane::UI
