/*
 * Distributes the equipped items over the slot cells. The equip event, heard only while active,
 * and callers of the public refresh both lead to the same full pass, which sets up every live cell
 * again.
 */
#include "UI/EquippedItemsGridUI.h"

#include "UI/EquippedItemUI.h"

#include "Progression/InventoryGlobal.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane {

void EquippedItemsGridUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "equippedItemsSlots", equippedItemsSlots);
}

void EquippedItemsGridUI::OnActivated() {
    Global::InventoryManager()->OnEquip.Add(this, &EquippedItemsGridUI::RefreshEquippedItems);
}
void EquippedItemsGridUI::OnDeactivated() {
    Global::InventoryManager()->OnEquip.Remove(this, &EquippedItemsGridUI::RefreshEquippedItems);
}

void EquippedItemsGridUI::RefreshEquippedItems() {
    const auto equippedItems = Global::InventoryManager()->GetEquippedItems();
    for (auto& ref : equippedItemsSlots) {
        UI::EquippedItemUI* cell = ref.Get();
        if (!cell) continue;
        // Stays null when no equipped item has the cell's type, and SetUp then draws the cell as
        // empty.
        Inventory::InventoryItemPtr shown;
        for (const auto& item : equippedItems)
            if (item && item->ItemType == cell->ItemType()) {
                shown = item;
                break;
            }
        cell->SetUp(shown);
    }
}

}  // namespace Corvane
