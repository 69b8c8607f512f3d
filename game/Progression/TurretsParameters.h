#pragma once
// TurretsParameters: the turret tuning asset ("Parameters/TurretsParameters"): rewarded kills per
// turret-blueprint drop and the scripted first turret-blueprint drops (turret bank ids, in order).
#include "Foundation/ParametersAsset.h"
#include "Progression/TurretConfig.h"

#include "engine/assets/FieldBinder.h"

#include <memory>
#include <vector>

namespace Corvane::Turrets {

class TurretsParameters : public ParametersAsset<TurretsParameters> {
    ENGINE_TYPE_NAME(TurretsParameters)
public:
    int KillsForBlueprint() const { return killsForBlueprint; }
    // The scripted drops as definitions of the bank; ids the bank does not hold are left out
    // with a warning.
    std::vector<std::shared_ptr<TurretConfig>> InitialBlueprints() const;
    const std::vector<int>& InitialBlueprintIds() const { return initialBlueprints; }

    void BindFields(engine::FieldBinder& b) override {
        engine::Asset::BindFields(b);
        engine::Bind(b, "killsForBlueprint", killsForBlueprint);
        engine::Bind(b, "initialBlueprints", initialBlueprints);
    }

private:
    int killsForBlueprint = 0;
    std::vector<int> initialBlueprints;
};

}  // namespace Corvane::Turrets
