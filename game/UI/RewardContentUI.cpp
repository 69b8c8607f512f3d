/*
 * Fills the reward widgets from one Reward record. Each kind reads just the fields it shows, and
 * the two helpers below share the amount and slot icon handling. Widgets that are not bound are
 * skipped, so a template may leave some out.
 */
#include "UI/RewardContentUI.h"

#include "Foundation/IntegerFormatter.h"
#include "Progression/InventoryItemConfig.h"
#include "Progression/InventoryManager.h"
#include "Progression/InventoryGlobal.h"
#include "Progression/TurretConfig.h"
#include "UI/InventoryItemUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Corvane::Rewards {

namespace {
void SetAmount(engine::Text* text, int amount) {
    if (text) text->SetText(IntegerFormatter::FormatToShort(amount));
}

// Without an inventory manager the icon is cleared, so no earlier picture stays on the widget.
void SetSlotIcon(engine::UiImage* image, Inventory::ItemTypes slot) {
    auto* manager = Global::InventoryManager();
    if (image) image->SetSprite(manager ? UI::LoadSprite(manager->GetIconForItemType(slot)) : nullptr);
}
}  // namespace

void CurrencyRewardContentUI::BindFields(engine::FieldBinder& b) {
    RewardContentUI::BindFields(b);
    engine::Bind(b, "valueText", valueText);
}

void CurrencyRewardContentUI::SetReward(const Reward& reward) { SetAmount(valueText.Get(), reward.Amount); }

void IconAmountRewardContentUI::BindFields(engine::FieldBinder& b) {
    RewardContentUI::BindFields(b);
    engine::Bind(b, "valueText", valueText);
    engine::Bind(b, "slotIcon", slotIcon);
}

void InventoryBlueprintRewardContentUI::SetReward(const Reward& reward) {
    SetAmount(valueText.Get(), reward.Amount);
    // A blueprint has no picture of its own here: its kind is mapped to an item type, and that
    // type's icon is shown.
    SetSlotIcon(slotIcon.Get(), Inventory::InventoryItemBlueprintExtension::ToItemType(reward.InventoryBlueprint));
}

void InventoryItemRewardContentUI::BindFields(engine::FieldBinder& b) {
    RewardContentUI::BindFields(b);
    engine::Bind(b, "icon", icon);
    engine::Bind(b, "slotIcon", slotIcon);
    engine::Bind(b, "backgrounds", backgrounds);
}

// A line without a definition shows the rarity frame alone.
void InventoryItemRewardContentUI::SetReward(const Reward& reward) {
    const auto& item = reward.InventoryItem;
    if (icon) icon->SetSprite(item ? UI::LoadSprite(item->Icon()) : nullptr);
    // Without a definition there is no item type to look up, so the slot icon is left as it was.
    if (item) SetSlotIcon(slotIcon.Get(), item->ItemType());
    const int rarity = static_cast<int>(reward.Rarity);
    // Frames are indexed by rarity number. With 5 frames, rarity 2 turns on frame 2 and turns off
    // the others; a rarity outside 0 to 4 leaves them all off.
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        if (engine::GameObject* frame = backgrounds[i].Get()) frame->SetActive(static_cast<int>(i) == rarity);
    }
}

void TurretBlueprintRewardContentUI::SetReward(const Reward& reward) {
    SetAmount(valueText.Get(), reward.Amount);
    // The inherited slotIcon shows the turret's own picture here, or nothing when the reward names
    // no turret.
    if (slotIcon) slotIcon->SetSprite(reward.Turret ? UI::LoadSprite(reward.Turret->SimpleIcon()) : nullptr);
}

}  // namespace Corvane::Rewards
