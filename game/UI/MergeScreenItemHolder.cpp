/*
 * Holds the item chosen for one merge slot and switches between the item cell and the empty
 * picture. Both changes follow one order: store the item, tell the listener, then switch the
 * visuals, so a listener that reads CurrentItem already sees the new state.
 */
#include "UI/MergeScreenItemHolder.h"

#include "UI/InventoryItemUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"

namespace Corvane::UI {

void MergeScreenItemHolder::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "emptySlotImage", emptySlotImage);
    engine::Bind(b, "CurrentItemUI", currentItemUI);
}

void MergeScreenItemHolder::SetNewItem(Inventory::InventoryItemPtr item) {
    currentItem = std::move(item);
    if (InventoryItemUI* cell = currentItemUI.Get()) {
        engine::Ref<MergeScreenItemHolder> self(this);
        // The cell's click callback reaches the holder through a Ref, so it does nothing once the
        // holder is gone.
        cell->Initialize(currentItem, [self](const Inventory::InventoryItemPtr& clicked) {
            if (MergeScreenItemHolder* holder = self.Get()) holder->DeleteItemFromSlot(clicked);
        });
    }
    if (OnStatusChange) OnStatusChange(currentItem);
    ShowItemUI(true);
}

// Emptying an already empty holder still notifies the listener.
void MergeScreenItemHolder::DeleteItemFromSlot(const Inventory::InventoryItemPtr&) {
    currentItem = nullptr;
    if (OnStatusChange) OnStatusChange(nullptr);
    ShowItemUI(false);
}

void MergeScreenItemHolder::ShowItemUI(bool show) {
    if (engine::GameObject* empty = emptySlotImage.Get()) empty->SetActive(!show);
    if (InventoryItemUI* cell = currentItemUI.Get()) cell->GetGameObject()->SetActive(show);
}

}  // namespace Corvane::UI
