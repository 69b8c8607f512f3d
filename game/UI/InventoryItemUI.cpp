/*
 * Binds one item to a cell's widgets and passes clicks on to a callback. The button handler is
 * attached once at creation and Initialize only swaps the stored item and callback, so a cell can
 * be bound again and again without gaining handlers. With OpenPopupOnClick as the callback, a
 * click opens the item popup, whose change callback leads back to RefreshItem and so redraws the
 * cell.
 */
#include "UI/InventoryItemUI.h"

#include "Progression/SaturatingMath.h"
#include "UI/AlertTemplateUI.h"
#include "UI/ButtonUI.h"
#include "UI/Screens/InventoryItemPopupUI.h"
#include "Progression/InventoryGlobal.h"
#include "UI/UIGlobal.h"

#include "Progression/InventoryItemConfig.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace Corvane::UI {

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
    // An empty path gives no sprite without asking the resource loader.
    if (path.empty()) return nullptr;
    return engine::Resources::Load<engine::Sprite>(path);
}

// With 4 pictures, rarity 3 passes, while 4 and -1 fail and are logged. A count of 0 fails without
// a log line.
bool HasRarityPicture(Inventory::RarityType rarity, size_t count) {
    const int r = static_cast<int>(rarity);
    if (r >= 0 && size_t(r) < count) return true;
    if (count > 0)
        engine::Log::Once(engine::LogLevel::Warning,
                          fmt::format("Item rarity {} has no picture; its items show without one", r));
    return false;
}

void ShowInventoryItemPopup(const Inventory::InventoryItemPtr& item, std::function<void()> onChange) {
    auto record = std::make_shared<Screens::InventoryItemPopupUI::PopUpParameters>();
    // The record has to be the popup's own parameter type, since screens read it with a type test.
    record->item = item;
    record->onChange = std::move(onChange);
    Global::UIController()->ShowScreen<Screens::InventoryItemPopupUI>(record);
}

void InventoryItemUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "button", button);
    engine::Bind(b, "backImage", backImage);
    engine::Bind(b, "rarityBackImages", rarityBackImages);
    engine::Bind(b, "iconImage", iconImage);
    engine::Bind(b, "typeIconImage", typeIconImage);
    engine::Bind(b, "levelText", levelText);
    engine::Bind(b, "lockPanel", lockPanel);
    engine::Bind(b, "alertPoint", alertPoint);
}

void InventoryItemUI::OnCreated() {
    if (ButtonUI* b = button.Get()) b->Clicked.Add(this, &InventoryItemUI::OnClick);
}

void InventoryItemUI::Initialize(Inventory::InventoryItemPtr shown, ClickAction onClick) {
    item = std::move(shown);
    onClickAction = std::move(onClick);
    // Item and callback are already stored here, so a click on a cell bound to none passes a null
    // item to the callback. The widgets keep what they showed before.
    if (!item) {
        engine::Log::Warning("Item cell '{}' bound to no item", GetGameObject()->Name());
        return;
    }
    itemConfig = item->GetConfig();  // a missing definition is logged once there; no icon then
    if (engine::UiImage* icon = iconImage.Get()) icon->SetSprite(itemConfig ? LoadSprite(itemConfig->Icon()) : nullptr);
    if (engine::UiImage* typeIcon = typeIconImage.Get())
        typeIcon->SetSprite(LoadSprite(Global::InventoryManager()->GetIconForItemType(item->ItemType)));
    // A stored level of 0 reads "1", and 4 reads "5".
    if (engine::Text* level = levelText.Get()) level->SetText(std::to_string(SaturatingAdd(item->Level, 1)));
    // Without rarity pictures the background keeps its present sprite; with a list that lacks this
    // rarity, the sprite is cleared.
    if (engine::UiImage* back = backImage.Get(); back && !rarityBackImages.empty()) {
        const bool known = HasRarityPicture(item->Rarity, rarityBackImages.size());
        back->SetSprite(known ? rarityBackImages[size_t(item->Rarity)] : nullptr);
    }
}

// Initialize takes both arguments by value, so the members are copied before it moves the copies
// back into them.
void InventoryItemUI::RefreshItem() { Initialize(item, onClickAction); }

void InventoryItemUI::OnClick() {
    if (onClickAction) onClickAction(item);
}

void InventoryItemUI::OpenItemsPopUp(const Inventory::InventoryItemPtr&) {
    engine::Ref<InventoryItemUI> self(this);
    // The popup can outlive this cell, so the callback holds a Ref and does nothing once the cell
    // is gone.
    ShowInventoryItemPopup(item, [self] {
        if (InventoryItemUI* cell = self.Get()) cell->RefreshItem();
    });
}

InventoryItemUI::ClickAction InventoryItemUI::OpenPopupOnClick() {
    engine::Ref<InventoryItemUI> self(this);
    return [self](const Inventory::InventoryItemPtr& clicked) {
        if (InventoryItemUI* cell = self.Get()) cell->OpenItemsPopUp(clicked);
    };
}

// The flag is stored even when the cell has no lock panel or button.
void InventoryItemUI::LockItem(bool locked) {
    isLocked = locked;
    if (engine::GameObject* panel = lockPanel.Get()) panel->SetActive(locked);
    if (ButtonUI* b = button.Get()) b->SetInteractable(!locked);
}

void InventoryItemUI::SetEquipAlert(bool on) {
    isAlertShown = on;
    if (AlertTemplateUI* alert = alertPoint.Get()) alert->Show(on);
}

}  // namespace Corvane::UI
