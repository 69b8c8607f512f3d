/*
 * Connects a button and its badge to the inventory. The click handler is added on creation; the
 * badge is recomputed from the inventory manager on start and on each event of the mask, which is
 * listened to between activation and deactivation.
 */
#include "UI/FuseButtonScript.h"

#include "UI/AlertTemplateUI.h"
#include "UI/ButtonUI.h"
#include "UI/InventoryEvents.h"
#include "UI/InventoryItemMergeScreenUI.h"
#include "Progression/InventoryGlobal.h"
#include "UI/UIGlobal.h"


#include "engine/assets/FieldBinder.h"

namespace Corvane {

// Rises and deletes change what can fuse; equips do not.
constexpr int kAlertEvents = UI::InventoryEvents::Upgrade | UI::InventoryEvents::ReceiveDelete;

void FuseButtonScript::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "button", button);
    engine::Bind(b, "alertPoint", alertPoint);
}

void FuseButtonScript::OnCreated() {
    if (UI::ButtonUI* b = button.Get()) b->Clicked.Add(this, &FuseButtonScript::OpenMergeScreen);
}

void FuseButtonScript::OnStarted() { RefreshAlert(); }

void FuseButtonScript::OnActivated() {
    UI::ListenToInventory(true, kAlertEvents, this, &FuseButtonScript::RefreshAlert);
}
void FuseButtonScript::OnDeactivated() {
    // Names the same mask and method as the activation call, so that what was added is what gets
    // removed.
    UI::ListenToInventory(false, kAlertEvents, this, &FuseButtonScript::RefreshAlert);
}

void FuseButtonScript::RefreshAlert() {
    if (UI::AlertTemplateUI* alert = alertPoint.Get()) alert->Show(Global::InventoryManager()->HasMergeableItems());
}

void FuseButtonScript::OpenMergeScreen() { Global::UIController()->ShowScreen<InventoryItemMergeScreenUI>(); }

}  // namespace Corvane
