/*
 * Switches an item cell's badge by asking the inventory manager whether the cell's item can be
 * equipped. OnCreated finds the cell that RefreshAlert reads; the equip handler is added on
 * activation and removed on deactivation.
 */
#include "UI/InventoryItemAlert.h"

#include "UI/AlertTemplateUI.h"
#include "UI/InventoryItemUI.h"

#include "Progression/InventoryGlobal.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::UI {

void InventoryItemAlert::BindFields(engine::FieldBinder& b) { engine::Bind(b, "alertPoint", alertPoint); }
void InventoryItemAlert::OnCreated() { itemUI = GetComponent<InventoryItemUI>(); }
void InventoryItemAlert::OnStarted() { RefreshAlert(); }
void InventoryItemAlert::OnActivated() {
    Global::InventoryManager()->OnEquip.Add(this, &InventoryItemAlert::RefreshAlert);
}
void InventoryItemAlert::OnDeactivated() {
    Global::InventoryManager()->OnEquip.Remove(this, &InventoryItemAlert::RefreshAlert);
}

void InventoryItemAlert::RefreshAlert() {
    AlertTemplateUI* alert = alertPoint.Get();
    InventoryItemUI* cell = itemUI.Get();
    // With either one missing, the badge stays as it was.
    if (!alert || !cell) return;
    alert->Show(Global::InventoryManager()->IsItemCanBeEquipped(cell->inventoryItem()));
}

}  // namespace Corvane::UI
