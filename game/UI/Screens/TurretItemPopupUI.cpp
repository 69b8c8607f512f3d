/*
 * Draws one turret's upgrade offer and passes the purchase on. Show copies the record into members
 * and fills the widgets from the item, its definition and the saved balances. An upgrade tap then
 * changes the item, notifies the opener and calls Show again with a record rebuilt from those
 * members.
 */
#include "UI/Screens/TurretItemPopupUI.h"

#include "Battle/BattleGlobal.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "UI/ButtonUI.h"
#include "UI/Screens/PopupLabels.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Corvane::UI::Screens {

void TurretItemPopupUI::BindFields(engine::FieldBinder& b) {
    PopupUI::BindFields(b);
    engine::Bind(b, "pricesContainer", pricesContainer);
    engine::Bind(b, "itemIconImage", itemIconImage);
    engine::Bind(b, "titleText", titleText);
    engine::Bind(b, "decriptionText", decriptionText);
    engine::Bind(b, "characteristicsUpdateTextFrom", characteristicsUpdateTextFrom);
    engine::Bind(b, "arrow", arrow);
    engine::Bind(b, "characteristicsUpdateTextTo", characteristicsUpdateTextTo);
    engine::Bind(b, "upgradeButtonText", upgradeButtonText);
    engine::Bind(b, "levelText", levelText);
    engine::Bind(b, "mainCurrencyText", mainCurrencyText);
    engine::Bind(b, "itemBlueprintImage", itemBlueprintImage);
    engine::Bind(b, "itemBlueprintsCurrentText", itemBlueprintsCurrentText);
    engine::Bind(b, "itemBlueprintsPriceText", itemBlueprintsPriceText);
    engine::Bind(b, "upgradeButton", upgradeButton);
}

void TurretItemPopupUI::OnCreated() {
    PopupUI::OnCreated();
    // Wired once here and not in Show, which runs again after each upgrade: adding it there would
    // make one tap buy several times.
    if (ButtonUI* button = upgradeButton.Get()) button->Clicked.Add(this, &TurretItemPopupUI::UpgradeItem);
}

void TurretItemPopupUI::Show(ScreenParametersPtr record) {
    // This has to come before the base Show, which wires the close buttons anew. Run afterwards,
    // it would remove the fresh handlers and leave the buttons dead.
    UnwireCloseButtons(closeButtons, this);  // a redraw shows this instance again
    PopupUI::Show(record);
    parameters = ParametersAs<PopUpParameters>(record);
    if (!parameters || !parameters->item || !parameters->turretConfig) {
        engine::Log::Error("TurretItemPopupUI: shown without a turret record and definition");
        // Nothing is redrawn on this path, so the button is disabled to keep a tap from upgrading
        // the item of an earlier show.
        if (ButtonUI* button = upgradeButton.Get()) button->SetInteractable(false);
        return;
    }
    item = parameters->item;
    turretConfig = parameters->turretConfig;
    onChangeAction = parameters->onChange;

    SetPicture(itemIconImage, turretConfig->Icon());
    SetLabel(titleText, turretConfig->Title());
    SetLabel(decriptionText, turretConfig->Description());
    const Turrets::TurretUpgradeStep* next = NextStep();
    // Levels are stored from zero and shown from one: Level 0 reads "Level: 1".
    SetLabel(levelText, "Level: " + std::to_string(SaturatingAdd(item->Level, 1)));
    const bool last = CheckIsLastLevel();
    // At the last level the price labels keep their old text, which is out of sight because the
    // prices container is switched off below.
    if (!last && next) {
        SetPriceLabel(mainCurrencyText, next->price, IsEnoughCurrency());
        const int owned = OwnedBlueprints();
        // The colour here belongs to the owned count, not the price. With 7 owned and 10 needed,
        // the 7 is red and the 10 keeps its own colour.
        SetPriceLabel(itemBlueprintsCurrentText, owned, owned >= next->blueprint);
        SetLabel(itemBlueprintsPriceText, std::to_string(next->blueprint));
    }
    // Both costs must be covered: enough currency with too few blueprints still leaves the button
    // disabled.
    if (ButtonUI* button = upgradeButton.Get()) button->SetInteractable(!last && IsEnoughCurrency() && IsEnoughBlueprints());
    SetLabel(upgradeButtonText, last ? "Max LVL" : "Upgrade");
    SetLabel(characteristicsUpdateTextFrom, std::to_string(item->GetCurLevelAttack()));
    SetObjectActive(arrow, !last);
    if (engine::Text* to = characteristicsUpdateTextTo.Get()) to->GetGameObject()->SetActive(!last);
    if (!last && next) SetLabel(characteristicsUpdateTextTo, std::to_string(next->attack));
    SetObjectActive(pricesContainer, !last);
    SetPicture(itemBlueprintImage, turretConfig->SimpleIcon());
}

const Turrets::TurretUpgradeStep* TurretItemPopupUI::NextStep() const {
    return item ? item->GetNextUpgradeStepParameters() : nullptr;
}

int TurretItemPopupUI::OwnedBlueprints() const {
    return turretConfig ? Global::SavesManager().TurretsBlueprintsData().GetAmount(turretConfig->ID()) : 0;
}

bool TurretItemPopupUI::IsEnoughCurrency() const {
    const auto* next = NextStep();
    // No next step counts as not enough, so a maxed turret never looks affordable, whatever the
    // balance.
    return next && Global::SavesManager().CurrenciesData().GetAmount(ECurrencyType::Hard) >= next->price;
}

bool TurretItemPopupUI::IsEnoughBlueprints() const {
    const auto* next = NextStep();
    return next && OwnedBlueprints() >= next->blueprint;
}

// Without an item the popup counts as being at the last level, so no upgrade is offered.
bool TurretItemPopupUI::CheckIsLastLevel() const { return !item || item->CheckIsLastLevel(); }

void TurretItemPopupUI::UpgradeItem() {
    if (!item) return;
    Global::TurretsManager()->UpgradeTurret(item);
    // The opener is told after the upgrade and before the redraw, so it already reads the new
    // level.
    if (onChangeAction) onChangeAction();
    RefreshPopUp();
    if (auto* general = Global::GeneralParameters()) general->PurchaseUpgradeSound().Play();
}

void TurretItemPopupUI::RefreshPopUp() {
    // A new record is built from the members, so the callback stays attached for the next upgrade.
    auto record = std::make_shared<PopUpParameters>();
    record->item = item;
    record->turretConfig = turretConfig;
    record->onChange = onChangeAction;
    Show(record);
}

}  // namespace Corvane::UI::Screens
