#pragma once
// TurretItem: one turret kind's saved record: its definition's ID, its persistent level (counted
// from 0) and the sticky unlock flag.
#include "engine/assets/FieldBinder.h"

#include <memory>

namespace Corvane {

namespace Turrets {
class TurretConfig;
struct TurretUpgradeStep;
}  // namespace Turrets

class TurretItem {
public:
    int ID = 0;
    int Level = 0;
    bool isUnlocked = false;

    void Initialize(const Turrets::TurretConfig& definition);

    std::shared_ptr<Turrets::TurretConfig> GetConfig() const;
    // Sticky: once true, stays true; stores the flag it computes without saving.
    bool GetIsTurretUnlocked();
    // attack of step min(Level, last); 0 when the definition or its steps are missing.
    int GetCurLevelAttack() const;
    // Step min(Level + 1, last); none when the definition is missing or has no steps.
    const Turrets::TurretUpgradeStep* GetNextUpgradeStepParameters() const;
    // True at or past the last step, and for a record without a definition or steps.
    bool CheckIsLastLevel() const;
    void UpgradeItem();

    void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "ID", ID);
        engine::Bind(b, "Level", Level);
        engine::Bind(b, "isUnlocked", isUnlocked);
    }
};

using TurretItemPtr = std::shared_ptr<TurretItem>;

}  // namespace Corvane
