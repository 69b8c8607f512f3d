#pragma once
// TurretsManager: the entry point to turret progression: a record per definition at start-up,
// unlock questions, paid upgrades and turret-blueprint income. OnUpdate runs after every upgrade
// request, paid or not.
#include "Foundation/Singleton.h"
#include "Progression/TurretConfig.h"
#include "Progression/TurretsData.h"

#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace Corvane::Turrets {

class TurretsParameters;

class TurretsManager : public Singleton<TurretsManager> {
public:
    engine::Event<> OnUpdate;

    // Binds the tuning asset and the saved records, then adds the missing records and saves.
    void Initialize();
    void UpgradeTurret(const TurretItemPtr& record);
    TurretItemPtr GetTurretItem(const TurretConfig& definition) const;
    // Completed stages + 1 >= the definition's unlock stage (not sticky, reads no record).
    bool IsTurretUnlocked(const TurretConfig& definition) const;
    // The bank's definitions, in bank order, whose record is unlocked (sticky test).
    std::vector<std::shared_ptr<TurretConfig>> GetUnlockedTurrets() const;
    void AddBlueprints(const TurretConfig& definition, int amount);
    bool IsCanBeUpgraded(const TurretItemPtr& record) const;
    bool HasUpgradeableTurrets() const;

private:
    TurretsData& Data() const;

    TurretsParameters* parameters = nullptr;
    TurretsData* data = nullptr;
};

}  // namespace Corvane::Turrets
