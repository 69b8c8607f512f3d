/*
 * Answers questions about one turret's saved level by looking up its definition in the bank by ID
 * on each call. A missing definition yields a harmless answer: locked, attack 0, no next step,
 * last level reached.
 */
#include "Progression/TurretItem.h"

#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Log.h"

namespace Corvane {

void TurretItem::Initialize(const Turrets::TurretConfig& definition) {
    ID = definition.ID();
    Level = 0;
}

std::shared_ptr<Turrets::TurretConfig> TurretItem::GetConfig() const {
    const Turrets::TurretsBank* bank = Global::TurretsBank();
    auto config = bank ? bank->GetItem(ID) : nullptr;
    if (!config) engine::Log::Once(engine::LogLevel::Warning, fmt::format("TurretItem: no turret definition with ID {}", ID));
    return config;
}

bool TurretItem::GetIsTurretUnlocked() {
    if (isUnlocked) return true;
    auto config = GetConfig();
    if (!config) return false;
    // Widened to 64 bits so that + 1 cannot overflow. An unlock stage of 3 needs 2 completed
    // stages: 2 + 1 >= 3.
    isUnlocked = static_cast<int64_t>(Global::SavesManager().CompletedLevels()) + 1 >= config->UnlockLvl();
    return isUnlocked;
}

int TurretItem::GetCurLevelAttack() const {
    auto config = GetConfig();
    if (!config || config->UpgradeSteps().empty()) return 0;
    return config->UpgradeSteps()[StepIndex(Level, config->UpgradeSteps().size())].attack;
}

const Turrets::TurretUpgradeStep* TurretItem::GetNextUpgradeStepParameters() const {
    auto config = GetConfig();
    if (!config || config->UpgradeSteps().empty()) return nullptr;
    const auto& steps = config->UpgradeSteps();
    // Points into the definition's own step list, so it must not outlive that definition.
    return &steps[StepIndex(static_cast<int64_t>(Level) + 1, steps.size())];
}

bool TurretItem::CheckIsLastLevel() const {
    auto config = GetConfig();
    if (!config) return true;
    // With 3 steps, level 1 gives 2 >= 3, false, and level 2 gives 3 >= 3, true.
    return static_cast<int64_t>(Level) + 1 >= static_cast<int64_t>(config->UpgradeSteps().size());
}

void TurretItem::UpgradeItem() { Level = SaturatingAdd(Level, 1); }

}  // namespace Corvane
