#pragma once
// TurretsData: the saved turret records, in the order in which they were added.
#include "Progression/TurretItem.h"

#include "engine/assets/FieldBinder.h"

#include <vector>

namespace Corvane::Turrets {

class TurretsData {
public:
    // A level-0 record for every definition of the bank that has none, then one save.
    void Initialize();
    void UpgradeTurret(const TurretItemPtr& record);
    bool IsCanBeUpgraded(const TurretItemPtr& record) const;
    TurretItemPtr GetTurretItem(const TurretConfig& definition) const;

    std::vector<TurretItemPtr>& Turrets() { return turrets; }

    void Bind(engine::FieldBinder& b) { engine::Bind(b, "turrets", turrets); }

private:
    std::vector<TurretItemPtr> turrets;
};

}  // namespace Corvane::Turrets
