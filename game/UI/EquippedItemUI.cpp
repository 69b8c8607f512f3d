/*
 * Draws one equipment slot from the item handed to SetUp and keeps that item for later redraws.
 * The inventory's upgrade event and the popup's callback both end in RefreshItem, which runs SetUp
 * again on the kept item, so the cell's look changes in a single place. The upgrade listener lives
 * from activation to deactivation, while the click listener is added on creation.
 */
#include "UI/EquippedItemUI.h"

#include "Progression/SaturatingMath.h"
#include "UI/AlertTemplateUI.h"
#include "UI/ButtonUI.h"
#include "UI/InventoryItemUI.h"

#include "Progression/InventoryItemConfig.h"
#include "Progression/InventoryGlobal.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace Corvane::UI {

void EquippedItemUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "itemType", itemType);
    engine::Bind(b, "backgroundSlot", backgroundSlot);
    engine::Bind(b, "button", button);
    engine::Bind(b, "itemInfoPanel", itemInfoPanel);
    engine::Bind(b, "iconImage", iconImage);
    engine::Bind(b, "levelText", levelText);
    engine::Bind(b, "alertPoint", alertPoint);
    engine::Bind(b, "emptyBackground", emptyBackground);
    engine::Bind(b, "backgrounds", backgrounds);
}

void EquippedItemUI::OnCreated() {
    if (ButtonUI* b = button.Get()) b->Clicked.Add(this, &EquippedItemUI::OnClick);
}

void EquippedItemUI::OnActivated() { Global::InventoryManager()->OnUpgrade.Add(this, &EquippedItemUI::RefreshItem); }
void EquippedItemUI::OnDeactivated() {
    Global::InventoryManager()->OnUpgrade.Remove(this, &EquippedItemUI::RefreshItem);
}

void EquippedItemUI::SetUp(Inventory::InventoryItemPtr shown) {
    // The parameter is its own copy of the pointer, so RefreshItem can pass the member item itself
    // and the move loses nothing.
    item = std::move(shown);
    equipped = item != nullptr;
    itemConfig = item ? item->GetConfig() : nullptr;  // a missing definition is logged once there
    if (item) {
        if (engine::UiImage* icon = iconImage.Get())
            icon->SetSprite(itemConfig ? LoadSprite(itemConfig->Icon()) : nullptr);
        // Stored levels count from 0: level 0 shows as 1 and level 4 as 5.
        if (engine::Text* level = levelText.Get()) level->SetText(std::to_string(SaturatingAdd(item->Level, 1)));
    }
    if (ButtonUI* b = button.Get()) b->SetInteractable(equipped);
    if (engine::GameObject* panel = itemInfoPanel.Get()) panel->SetActive(equipped);
    if (engine::GameObject* slot = backgroundSlot.Get()) slot->SetActive(!equipped);

    const bool upgradeable = item && Global::InventoryManager()->IsItemCanBeUpgraded(item);
    SetAlert(upgradeable);
    if (item) engine::Log::Info("EquippedItem {} - {}", Inventory::ToString(itemType), upgradeable ? "True" : "False");

    // -1 matches no index in the loop below, so an empty cell or a rarity without a picture
    // switches every frame off; a rarity value of 2 leaves only backgrounds[2] on.
    const int rarity = item && HasRarityPicture(item->Rarity, backgrounds.size()) ? static_cast<int>(item->Rarity) : -1;
    if (engine::GameObject* empty = emptyBackground.Get()) empty->SetActive(!item);
    for (int i = 0; i < int(backgrounds.size()); ++i)
        if (engine::GameObject* frame = backgrounds[i].Get()) frame->SetActive(i == rarity);
}

void EquippedItemUI::RefreshItem() { SetUp(item); }

void EquippedItemUI::SetAlert(bool on) {
    isAlertShown = on;
    if (AlertTemplateUI* alert = alertPoint.Get()) alert->Show(on);
}

void EquippedItemUI::OnClick() {
    if (!equipped) return;
    // The cell may be gone by the time the popup calls back, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<EquippedItemUI> self(this);
    ShowInventoryItemPopup(item, [self] {
        if (EquippedItemUI* cell = self.Get()) cell->RefreshItem();
    });
}

}  // namespace Corvane::UI
