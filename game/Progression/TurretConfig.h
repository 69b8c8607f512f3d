#pragma once
// TurretConfig: one turret kind's definition in the turret bank: texts, icons, the stage number
// (from 1) from which it is available and its persistent upgrade steps (step i holds level i; step
// 0 is the starting level, the last step the level cap).
#include "Foundation/DataBankItem.h"

#include "engine/assets/FieldBinder.h"

#include <string>
#include <vector>

namespace Corvane::Turrets {

struct TurretUpgradeStep {
    int attack = 0;     // damage of a turret of this kind at this level
    int price = 0;      // hard currency paid to reach this level
    int blueprint = 0;  // turret blueprints of this kind paid to reach this level

    void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "attack", attack);
        engine::Bind(b, "price", price);
        engine::Bind(b, "blueprint", blueprint);
    }
};

class TurretConfig : public DataBanks::DataBankItem {
public:
    using UpgradeStep = TurretUpgradeStep;

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    // Resource paths of the pictures: the full icon and the plain one of reward widgets.
    const std::string& Icon() const { return icon; }
    const std::string& SimpleIcon() const { return simpleIcon; }
    int UnlockLvl() const { return unlockLvl; }
    const std::vector<UpgradeStep>& UpgradeSteps() const { return upgradeSteps; }

    void Bind(engine::FieldBinder& b) override {
        DataBankItem::Bind(b);
        engine::Bind(b, "title", title);
        engine::Bind(b, "description", description);
        engine::Bind(b, "icon", icon);
        engine::Bind(b, "simpleIcon", simpleIcon);
        engine::Bind(b, "unlockLvl", unlockLvl);
        engine::Bind(b, "upgradeSteps", upgradeSteps);
    }

private:
    std::string title;
    std::string description;
    std::string icon;
    std::string simpleIcon;
    int unlockLvl = 1;
    std::vector<UpgradeStep> upgradeSteps;
};

}  // namespace Corvane::Turrets
