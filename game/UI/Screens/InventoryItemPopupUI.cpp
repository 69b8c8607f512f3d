/*
 * Draws one inventory item and passes the player's upgrade and equip choices to the inventory
 * manager. Show is the single drawing path: it stores the item, its config and the callback first,
 * because the price, ownership and last-level helpers read those fields. An upgrade goes through
 * the manager, then the caller's callback, then RefreshPopUp, which builds a new record and runs
 * Show again on the same instance. Equipping or unequipping ends in Hide instead of a redraw.
 */
#include "UI/Screens/InventoryItemPopupUI.h"

#include "Battle/BattleGlobal.h"
#include "Progression/InventoryGlobal.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "UI/ButtonUI.h"
#include "UI/InventoryItemUI.h"
#include "UI/Screens/PopupLabels.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Corvane::UI::Screens {

using Inventory::InventoryItemBlueprint;

void InventoryItemPopupUI::BindFields(engine::FieldBinder& b) {
    PopupUI::BindFields(b);
    engine::Bind(b, "pricesContainer", pricesContainer);
    engine::Bind(b, "itemIconImage", itemIconImage);
    engine::Bind(b, "itemCharacteristicsIconImage", itemCharacteristicsIconImage);
    engine::Bind(b, "titleText", titleText);
    engine::Bind(b, "levelText", levelText);
    engine::Bind(b, "characteristicsUpdateTextFrom", characteristicsUpdateTextFrom);
    engine::Bind(b, "arrow", arrow);
    engine::Bind(b, "characteristicsUpdateTextTo", characteristicsUpdateTextTo);
    engine::Bind(b, "equipButtonText", equipButtonText);
    engine::Bind(b, "upgradeButtonText", upgradeButtonText);
    engine::Bind(b, "itemCharacteristicsText", itemCharacteristicsText);
    engine::Bind(b, "rarities", rarities);
    engine::Bind(b, "mainCurrencyText", mainCurrencyText);
    engine::Bind(b, "itemBlueprintImage", itemBlueprintImage);
    engine::Bind(b, "itemBlueprintsCurrentText", itemBlueprintsCurrentText);
    engine::Bind(b, "itemBlueprintsPriceText", itemBlueprintsPriceText);
    engine::Bind(b, "equipButton", equipButton);
    engine::Bind(b, "upgradeButton", upgradeButton);
    engine::Bind(b, "characteristicsSprites", characteristicsSprites);
    engine::Bind(b, "characteristicsTextStrings", characteristicsTextStrings);
}

void InventoryItemPopupUI::OnCreated() {
    PopupUI::OnCreated();
    // The handlers are added here and not in Show, since Show runs again after each upgrade and
    // would repeat the Add.
    if (ButtonUI* button = equipButton.Get()) button->Clicked.Add(this, &InventoryItemPopupUI::EquipUnEquipItem);
    if (ButtonUI* button = upgradeButton.Get()) button->Clicked.Add(this, &InventoryItemPopupUI::UpgradeItem);
}

void InventoryItemPopupUI::Show(ScreenParametersPtr record) {
    UnwireCloseButtons(closeButtons, this);  // a redraw shows this instance again
    PopupUI::Show(record);
    parameters = ParametersAs<PopUpParameters>(record);
    // Returning here leaves item as it was. On a first show that is null, so the upgrade and equip
    // handlers return without doing anything.
    if (!parameters || !parameters->item) {
        engine::Log::Error("InventoryItemPopupUI: shown without an item record");
        if (ButtonUI* button = upgradeButton.Get()) button->SetInteractable(false);
        return;
    }
    // Item and callback are kept in fields of their own because RefreshPopUp builds the next
    // record from them.
    item = parameters->item;
    onChangeAction = parameters->onChange;
    // An item whose definition has left the bank shows a blank icon and title (logged once by the
    // item) and stays at its last level, so nothing can be bought for it; equip still works.
    inventoryItemConfig = item->GetConfig();
    SetPicture(itemIconImage, inventoryItemConfig ? inventoryItemConfig->Icon() : std::string());
    SetLabel(titleText, inventoryItemConfig ? inventoryItemConfig->Title() : std::string());
    // Level counts from zero, so a new item at Level 0 is shown as "Level: 1".
    SetLabel(levelText, "Level: " + std::to_string(SaturatingAdd(item->Level, 1)));

    // The stat kind indexes both the sprites and the texts. As size_t a negative kind becomes a
    // huge number, so the one upper-bound test below covers both ends; a kind outside a list gets
    // no picture or a blank text.
    const auto kind = static_cast<size_t>(item->GetUpgradingCharacteristics());
    SetPicture(itemCharacteristicsIconImage, kind < characteristicsSprites.size() ? characteristicsSprites[kind] : nullptr);
    SetLabel(itemCharacteristicsText, kind < characteristicsTextStrings.size() ? characteristicsTextStrings[kind] : "");
    const bool knownRarity = HasRarityPicture(item->Rarity, rarities.size());
    // At most one frame stays on: with rarity 2 of 5 frames only index 2 is active, and an unknown
    // rarity switches them all off. The others must be switched off explicitly because a redraw
    // starts from the previous state.
    for (size_t i = 0; i < rarities.size(); ++i) SetObjectActive(rarities[i], knownRarity && i == size_t(item->Rarity));

    const bool last = CheckIsLastLevel();
    // At the last level the price labels keep their old text, which is not seen because the
    // container is hidden at the end of Show.
    if (!last) ShowPrices();
    SetLabel(equipButtonText, item->isEquipped ? "UnEquip" : "Equip");
    // All three conditions are needed: at the last level the price helpers say nothing useful, so
    // last is tested on its own and first.
    if (ButtonUI* button = upgradeButton.Get()) button->SetInteractable(!last && IsEnoughCurrency() && IsEnoughBlueprints());
    SetLabel(upgradeButtonText, last ? "Max LVL" : "Upgrade");
    ShowCharacteristics(last);
    auto* tuning = Global::InventoryParameters();
    SetPicture(itemBlueprintImage, tuning ? tuning->GetIconForItemType(item->ItemType) : std::string());
    SetObjectActive(pricesContainer, !last);
}

void InventoryItemPopupUI::ShowPrices() {
    const int price = NextPrice();
    SetPriceLabel(mainCurrencyText, price, IsEnoughCurrency());
    const int owned = OwnedBlueprints();
    const int needed = NextBlueprintPrice();
    // The flag compares the two counts: 3 owned against 5 needed passes false, 5 against 5 passes
    // true. The needed amount is a plain label without a flag.
    SetPriceLabel(itemBlueprintsCurrentText, owned, owned >= needed);
    SetLabel(itemBlueprintsPriceText, std::to_string(needed));
}

void InventoryItemPopupUI::ShowCharacteristics(bool last) {
    SetLabel(characteristicsUpdateTextFrom, std::to_string(item->GetCurLevelValue()));
    SetObjectActive(arrow, !last);
    if (engine::Text* to = characteristicsUpdateTextTo.Get()) to->GetGameObject()->SetActive(!last);
    // Past this point a next step is expected; if the item still returns none, the target value
    // reads 0.
    if (last) return;
    const auto* next = item->GetNextUpgradeStepParameters();
    SetLabel(characteristicsUpdateTextTo, std::to_string(next ? next->GetValue(item->Rarity) : 0));
}

int InventoryItemPopupUI::NextPrice() const {
    auto* tuning = Global::InventoryParameters();
    // The unraised Level goes in, so the tuning returns the price of the step after it. A missing
    // item or tuning gives 0, which a balance of zero or more covers.
    return item && tuning ? tuning->GetNextLevelPrice(item->ItemType, item->Level) : 0;
}

int InventoryItemPopupUI::NextBlueprintPrice() const {
    auto* tuning = Global::InventoryParameters();
    return item && tuning ? tuning->GetNextLevelBlueprintPrice(item->ItemType, item->Level) : 0;
}

int InventoryItemPopupUI::OwnedBlueprints() const {
    // The blueprint kind comes from the config, so an item without one counts as having no
    // blueprints.
    if (!inventoryItemConfig) return 0;
    return Global::SavesManager().InventoryBlueprintsData().GetAmount(inventoryItemConfig->Blueprint());
}

bool InventoryItemPopupUI::IsEnoughCurrency() const {
    // An exact match is enough: a balance of 100 pays a price of 100.
    return Global::SavesManager().CurrenciesData().GetAmount(ECurrencyType::Soft) >= NextPrice();
}

bool InventoryItemPopupUI::IsEnoughBlueprints() const { return OwnedBlueprints() >= NextBlueprintPrice(); }

// No item counts as the last level, which makes callers treat it as not upgradable.
bool InventoryItemPopupUI::CheckIsLastLevel() const { return !item || item->CheckIsLastLevel(); }

void InventoryItemPopupUI::UpgradeItem() {
    if (!item) return;
    Global::InventoryManager()->UpgradeInventoryItem(item);
    // The order matters: the manager changes the item first, so that both the caller's callback
    // and the redraw after it read the new level and the remaining amounts.
    if (onChangeAction) onChangeAction();
    RefreshPopUp();
    if (auto* general = Global::GeneralParameters()) general->PurchaseUpgradeSound().Play();
}

void InventoryItemPopupUI::EquipUnEquipItem() {
    if (!item) return;
    // One button serves both directions, so the item's state at the moment of the click decides
    // which call is made.
    if (item->isEquipped) {
        Global::InventoryManager()->UnEquipItem(item);
    } else {
        Global::InventoryManager()->EquipItem(item);
    }
    Hide();
}

void InventoryItemPopupUI::RefreshPopUp() {
    // A full record is needed because Show takes its item and callback from the record alone and
    // would stop with an error without one.
    auto record = std::make_shared<PopUpParameters>();
    record->item = item;
    record->onChange = onChangeAction;
    Show(record);
}

}  // namespace Corvane::UI::Screens
