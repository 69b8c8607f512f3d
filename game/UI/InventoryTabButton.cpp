/*
 * Keeps the tab's badge in step with the inventory, through one refresh at start and one for each
 * event heard while the component is active.
 */
#include "UI/InventoryTabButton.h"

#include "UI/AlertTemplateUI.h"
#include "UI/InventoryEvents.h"

#include "Progression/InventoryGlobal.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::UI {

void InventoryTabButton::BindFields(engine::FieldBinder& b) { engine::Bind(b, "alertPoint", alertPoint); }
void InventoryTabButton::OnStarted() { RefreshAlert(); }

// Subscribing here and unsubscribing in OnDeactivated must name the same events, object and
// method, so that each activation's listener is taken off again.
void InventoryTabButton::OnActivated() {
    ListenToInventory(true, InventoryEvents::All, this, &InventoryTabButton::RefreshAlert);
}
void InventoryTabButton::OnDeactivated() {
    ListenToInventory(false, InventoryEvents::All, this, &InventoryTabButton::RefreshAlert);
}

void InventoryTabButton::RefreshAlert() {
    const auto& manager = *Global::InventoryManager();
    // All three are asked every time: each writes its own log lines.
    const bool equip = manager.HasEquipableItems();
    const bool merge = manager.HasMergeableItems();
    const bool upgrade = manager.HasUpgradeableItems();
    if (AlertTemplateUI* alert = alertPoint.Get()) alert->Show(equip || merge || upgrade);
}

}  // namespace Corvane::UI
