/*
 * Passes turret requests on to the saved records and combines them with the bank's definitions.
 * Unlocked turrets are found by walking the bank and asking each definition's record, and the
 * upgrade hint then tests just those.
 */
#include "Progression/TurretsManager.h"

#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"

#include "engine/core/Log.h"

namespace Corvane::Turrets {

void TurretsManager::Initialize() {
    parameters = Global::TurretsParameters();
    data = &Global::SavesManager().TurretsData();
    if (!parameters) engine::Log::Error("TurretsManager: no TurretsParameters");
    data->Initialize();
}

// Before Initialize() has set the pointer, the records are taken from the saved record directly.
TurretsData& TurretsManager::Data() const { return data ? *data : Global::SavesManager().TurretsData(); }

void TurretsManager::UpgradeTurret(const TurretItemPtr& record) {
    Data().UpgradeTurret(record);
    OnUpdate.Raise();
}

TurretItemPtr TurretsManager::GetTurretItem(const TurretConfig& definition) const {
    return Data().GetTurretItem(definition);
}

bool TurretsManager::IsTurretUnlocked(const TurretConfig& definition) const {
    // Computed afresh, unlike the record's sticky flag: with 2 completed stages, raising an unlock
    // stage from 3 to 5 makes this false, while a flag already set stays true.
    return static_cast<int64_t>(Global::SavesManager().CompletedLevels()) + 1 >= definition.UnlockLvl();
}

std::vector<std::shared_ptr<TurretConfig>> TurretsManager::GetUnlockedTurrets() const {
    std::vector<std::shared_ptr<TurretConfig>> unlocked;
    const TurretsBank* bank = Global::TurretsBank();
    if (!bank) return unlocked;
    for (const auto& definition : bank->Items()) {
        if (!definition) continue;
        auto record = GetTurretItem(*definition);
        // May set the record's unlock flag, which is not saved here. A definition without a record
        // counts as locked.
        if (record && record->GetIsTurretUnlocked()) unlocked.push_back(definition);
    }
    return unlocked;
}

void TurretsManager::AddBlueprints(const TurretConfig& definition, int amount) {
    Global::SavesManager().TurretsBlueprintsData().Add(definition.ID(), amount);
}

bool TurretsManager::IsCanBeUpgraded(const TurretItemPtr& record) const { return Data().IsCanBeUpgraded(record); }

bool TurretsManager::HasUpgradeableTurrets() const {
    for (const auto& definition : GetUnlockedTurrets()) {
        if (IsCanBeUpgraded(GetTurretItem(*definition))) return true;
    }
    return false;
}

}  // namespace Corvane::Turrets
