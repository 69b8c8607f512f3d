#include "UI/EquippedItemUI.h"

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

void EquippedItemUI::SetUp(Inventory::InventoryItemPtr item) {
    item_ = std::move(item);
    isEquipped_ = item_ != nullptr;
    itemConfig = item_ ? item_->GetConfig() : nullptr;  // a missing definition is logged once there
    if (item_) {
        if (engine::UiImage* icon = iconImage.Get())
            icon->SetSprite(itemConfig ? LoadSprite(itemConfig->Icon()) : nullptr);
        if (engine::Text* level = levelText.Get()) level->SetText(std::to_string(item_->Level + 1));
    }
    if (ButtonUI* b = button.Get()) b->SetInteractable(isEquipped_);
    if (engine::GameObject* panel = itemInfoPanel.Get()) panel->SetActive(isEquipped_);
    if (engine::GameObject* slot = backgroundSlot.Get()) slot->SetActive(!isEquipped_);

    const bool upgradeable = item_ && Global::InventoryManager()->IsItemCanBeUpgraded(item_);
    SetAlert(upgradeable);
    if (item_) engine::Log::Info("EquippedItem {} - {}", Inventory::ToString(itemType), upgradeable ? "True" : "False");

    const int rarity = item_ && HasRarityPicture(item_->Rarity, backgrounds.size()) ? static_cast<int>(item_->Rarity) : -1;
    if (engine::GameObject* empty = emptyBackground.Get()) empty->SetActive(!item_);
    for (int i = 0; i < int(backgrounds.size()); ++i)
        if (engine::GameObject* frame = backgrounds[i].Get()) frame->SetActive(i == rarity);
}

void EquippedItemUI::RefreshItem() { SetUp(item_); }

void EquippedItemUI::SetAlert(bool on) {
    isAlertShown_ = on;
    if (AlertTemplateUI* alert = alertPoint.Get()) alert->Show(on);
}

void EquippedItemUI::OnClick() {
    if (!isEquipped_) return;
    engine::Ref<EquippedItemUI> self(this);
    ShowInventoryItemPopup(item_, [self] {
        if (EquippedItemUI* cell = self.Get()) cell->RefreshItem();
    });
}

}  // namespace Corvane::UI
