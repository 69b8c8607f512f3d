/*
 * Builds the cells from the turrets bank and keeps Refs to them, so that later updates touch just
 * their badges. SetUp has to run before RefreshAlerts has anything to draw; with no cells the loop
 * does nothing.
 */
#include "UI/TurretsGridUI.h"

#include "Progression/TurretsGlobal.h"
#include "UI/TurretItemUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Corvane::UI {

void TurretsGridUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "content", content);
    engine::Bind(b, "turretItemUIObj", turretItemUIObj);
}

void TurretsGridUI::SetUp() {
    if (isSetUp) return;
    // Set before the checks below, so a call that ends early is not tried again either.
    isSetUp = true;
    auto* bank = Global::TurretsBank();
    if (!bank) return;
    if (!turretItemUIObj) {
        engine::Log::Error("TurretsGridUI: no cell template set");
        return;
    }
    auto* manager = Global::TurretsManager();
    std::vector<std::shared_ptr<Turrets::TurretConfig>> definitions;
    for (const auto& definition : bank->Items()) {
        if (definition) definitions.push_back(definition);
    }
    // The stable sort keeps bank order within each group: A locked, B unlocked, C locked, D
    // unlocked becomes B, D, A, C. It runs once, so a kind unlocked later keeps its place.
    std::stable_sort(definitions.begin(), definitions.end(), [manager](const auto& a, const auto& b) {
        return manager->IsTurretUnlocked(*a) && !manager->IsTurretUnlocked(*b);
    });
    engine::Transform* parent = content.Get() ? content.Get() : GetTransform();
    for (const auto& definition : definitions) {
        TurretItemUI* cell = engine::Instantiate<TurretItemUI>(turretItemUIObj, parent);
        if (!cell) {
            engine::Log::Error("TurretsGridUI: the cell template has no TurretItemUI on its root");
            return;
        }
        cell->SetUp(definition);
        turretItems.push_back(cell);
    }
}

void TurretsGridUI::RefreshAlerts() {
    auto* manager = Global::TurretsManager();
    for (const auto& ref : turretItems) {
        TurretItemUI* cell = ref.Get();
        // Skips cells that were destroyed, have no saved record or are still locked; the badge of
        // a skipped cell is left as it was.
        if (!cell || !cell->turretItem() || !cell->turretItem()->isUnlocked) continue;
        cell->ShowAlert(manager->IsCanBeUpgraded(cell->turretItem()));
    }
}

void TurretsGridUI::OnStarted() { RefreshAlerts(); }
void TurretsGridUI::OnActivated() { Global::TurretsManager()->OnUpdate.Add(this, &TurretsGridUI::RefreshAlerts); }
void TurretsGridUI::OnDeactivated() { Global::TurretsManager()->OnUpdate.Remove(this, &TurretsGridUI::RefreshAlerts); }

}  // namespace Corvane::UI
