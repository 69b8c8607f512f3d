/*
 * Draws one turret's saved progress into a cell and opens its popup on a click. SetUp binds the
 * definition, looks up the saved record and fills every label from the two; RefreshItem runs the
 * same path again, so there is a single way to draw. The click and ShowBlueprints rely on the
 * record SetUp found.
 */
#include "UI/TurretItemUI.h"

#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "UI/UIGlobal.h"
#include "UI/AlertTemplateUI.h"
#include "UI/ButtonUI.h"
#include "UI/Screens/PopupLabels.h"
#include "UI/Screens/TurretItemPopupUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Corvane::UI {

using Screens::SetLabel;
using Screens::SetObjectActive;

void TurretItemUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "button", button);
    engine::Bind(b, "titleText", titleText);
    engine::Bind(b, "turretIconImage", turretIconImage);
    engine::Bind(b, "lvlText", lvlText);
    engine::Bind(b, "blueprintsProgressBar", blueprintsProgressBar);
    engine::Bind(b, "blueprintsProgressText", blueprintsProgressText);
    engine::Bind(b, "LockPanel", LockPanel);
    engine::Bind(b, "lockPanelLvlText", lockPanelLvlText);
    engine::Bind(b, "UnlockElementsPanel", UnlockElementsPanel);
    engine::Bind(b, "alertPoint", alertPoint);
}

void TurretItemUI::OnCreated() {
    if (ButtonUI* b = button.Get()) b->Clicked.Add(this, &TurretItemUI::OnButtonClick);
}

void TurretItemUI::OnDestroyed() {
    if (ButtonUI* b = button.Get()) b->Clicked.Remove(this, &TurretItemUI::OnButtonClick);
}

void TurretItemUI::SetUp(std::shared_ptr<Turrets::TurretConfig> definition) {
    if (!definition) return;
    turretConfig = std::move(definition);
    // The record is looked up on each call, not just the first. If there is none, shownItem stays
    // null, the labels keep what they had, and OnButtonClick does nothing.
    shownItem = Global::TurretsManager()->GetTurretItem(*turretConfig);
    if (!shownItem) {
        engine::Log::Error("TurretItemUI: no saved record for turret {}", turretConfig->ID());
        return;
    }
    const bool unlocked = shownItem->GetIsTurretUnlocked();
    SetObjectActive(LockPanel, !unlocked);
    SetObjectActive(UnlockElementsPanel, unlocked);
    if (engine::UiImage* icon = turretIconImage.Get()) icon->GetGameObject()->SetActive(unlocked);
    if (ButtonUI* b = button.Get()) b->SetInteractable(unlocked);

    SetLabel(titleText, turretConfig->Title());
    Screens::SetPicture(turretIconImage, turretConfig->Icon());
    SetLabel(lockPanelLvlText, "Unlock at LV." + std::to_string(turretConfig->UnlockLvl()));
    // Level counts from 0 while the label counts from 1: a stored 0 shows as 1. The saturating add
    // keeps the largest level from overflowing.
    SetLabel(lvlText, std::to_string(SaturatingAdd(shownItem->Level, 1)));
    ShowBlueprints();
}

// Needs a non-null shownItem, which SetUp checks before the call. With 3 blueprints owned and 10
// needed the bar gets 0.3 and the text reads 3/10; with no next step the need is 0. The ratio is
// not capped here, so 15 of 10 passes 1.5.
void TurretItemUI::ShowBlueprints() {
    const auto* next = shownItem->GetNextUpgradeStepParameters();
    const int need = next ? next->blueprint : 0;
    const int have = Global::SavesManager().TurretsBlueprintsData().GetAmount(turretConfig->ID());
    if (engine::Slider* bar = blueprintsProgressBar.Get()) {
        // A step that needs no blueprints reads as complete rather than as a division by zero.
        bar->SetValue(need > 0 ? float(have) / float(need) : 1.f);
        // The fill object is switched off at 0 owned, so an empty bar shows no remnant of it.
        if (engine::RectTransform* fill = bar->FillRect()) fill->GetGameObject()->SetActive(have > 0);
    }
    SetLabel(blueprintsProgressText, std::to_string(have) + "/" + std::to_string(need));
}

// SetUp takes the pointer by value, so its move empties a copy and not the member. Before the
// first SetUp the pointer is null and nothing happens.
void TurretItemUI::RefreshItem() { SetUp(turretConfig); }

void TurretItemUI::OnButtonClick() {
    // Checked again although SetUp makes a locked cell's button non-interactable, because this
    // method is public and can be called without the button.
    if (!shownItem || !shownItem->GetIsTurretUnlocked()) return;
    auto record = std::make_shared<Screens::TurretItemPopupUI::PopUpParameters>();
    record->item = shownItem;
    record->turretConfig = turretConfig;
    // The popup's record may outlive the cell, so the callback holds a Ref and skips the redraw
    // once the cell is gone.
    record->onChange = [self = engine::Ref<TurretItemUI>(this)] {
        if (TurretItemUI* cell = self.Get()) cell->RefreshItem();
    };
    Global::UIController()->ShowScreen<Screens::TurretItemPopupUI>(record);
}

void TurretItemUI::ShowAlert(bool show) {
    if (AlertTemplateUI* alert = alertPoint.Get()) alert->Show(show);
}

}  // namespace Corvane::UI
