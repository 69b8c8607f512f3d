#pragma once
// LevelsParameters: the stage tuning asset ("Parameters/LevelsParameters"): the stage list, played
// in a cycle (stage n plays entry (n - 1) modulo its length). Read-only designer data.
#include "Battle/LevelConfig.h"
#include "Foundation/ParametersAsset.h"

#include <memory>
#include <vector>

namespace Corvane::Levels {

class LevelsParameters : public ParametersAsset<LevelsParameters> {
    ENGINE_TYPE_NAME(LevelsParameters)
public:
    // Entries are none where the designer's path names no stage config (reported at load).
    const std::vector<std::shared_ptr<LevelConfig>>& Levels() const { return levels; }

    void BindFields(engine::FieldBinder& b) override;

private:
    std::vector<std::shared_ptr<LevelConfig>> levels;
};

}  // namespace Corvane::Levels
