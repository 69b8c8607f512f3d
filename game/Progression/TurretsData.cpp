/*
 * Keeps the list of turret records in step with the bank and carries out paid upgrades.
 * Initialize() must have added a turret's record before GetTurretItem() can find it, and
 * UpgradeTurret() relies on IsCanBeUpgraded() for every check before it spends.
 */
#include "Progression/TurretsData.h"

#include "Foundation/EventBus.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Corvane::Turrets {

void TurretsData::Initialize() {
    const TurretsBank* bank = Global::TurretsBank();
    if (!bank) engine::Log::Error("TurretsData: no TurretsBank; no turret records are added");
    for (const auto& definition : bank ? bank->Items() : TurretsBank::ItemList{}) {
        // Records added in this loop are found too, so two definitions with the same ID share one
        // record.
        if (!definition || GetTurretItem(*definition)) continue;
        engine::Log::Info("Add TurretItem for turretID = {}", definition->ID());
        auto record = std::make_shared<TurretItem>();
        record->Initialize(*definition);
        turrets.push_back(record);
    }
    Saves::SaveRecord();
}

bool TurretsData::IsCanBeUpgraded(const TurretItemPtr& record) const {
    if (!record) return false;
    auto definition = record->GetConfig();
    // The next step is clamped to the last one, so without this test a turret at its cap could buy
    // that step again.
    if (!definition || record->CheckIsLastLevel()) return false;
    const TurretUpgradeStep* step = record->GetNextUpgradeStepParameters();
    if (!step) return false;
    auto& saved = Global::SavesManager();
    if (saved.CurrenciesData().GetAmount(ECurrencyType::Hard) < step->price) return false;
    return saved.TurretsBlueprintsData().GetAmount(definition->ID()) >= step->blueprint;
}

void TurretsData::UpgradeTurret(const TurretItemPtr& record) {
    if (!IsCanBeUpgraded(record)) return;
    auto definition = record->GetConfig();
    const TurretUpgradeStep step = *record->GetNextUpgradeStepParameters();
    auto& saved = Global::SavesManager();
    // A negative price or blueprint count in the definition is spent as 0.
    saved.CurrenciesData().Spend(ECurrencyType::Hard, std::max(step.price, 0));
    saved.TurretsBlueprintsData().Spend(definition->ID(), std::max(step.blueprint, 0));
    const int oldLevel = record->Level;
    record->UpgradeItem();
    saved.Save();
    // Levels count from 0 but the event carries a number from 1: an upgrade from level 0 to 1
    // raises 2.
    EventBus::TurretUpgraded().Raise(definition->Name(), SaturatingAdd(record->Level, 1));
    engine::Log::Info("Turret Upgrade: ({}, Level {} -> {})", definition->Title(), oldLevel, record->Level);
}

TurretItemPtr TurretsData::GetTurretItem(const TurretConfig& definition) const {
    for (const auto& record : turrets) {
        if (record->ID == definition.ID()) return record;
    }
    return nullptr;
}

}  // namespace Corvane::Turrets
