#pragma once
// The three tutorial flows: equipping and upgrading an item, upgrading a turret, fusing items.
// Each getter of a focus step runs when its step starts.
#include "Tutorials/TutorialFlowBase.h"

namespace Corvane::Tutorials {

class InventoryTutorialImplementation : public TutorialFlowBase {
public:
    ETutorialType TutorialType() const override { return ETutorialType::Inventory; }

protected:
    Steps TutorialSteps() const override;
};

class UpgradeTurretTutorialImplementation : public TutorialFlowBase {
public:
    ETutorialType TutorialType() const override { return ETutorialType::UpgradeTurret; }

protected:
    Steps TutorialSteps() const override;
};

class FuseItemsTutorialImplementation : public TutorialFlowBase {
public:
    ETutorialType TutorialType() const override { return ETutorialType::FuseItems; }

protected:
    Steps TutorialSteps() const override;
};

}  // namespace Corvane::Tutorials
