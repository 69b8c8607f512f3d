#pragma once
// LevelsParameters: the stage tuning asset ("Parameters/LevelsParameters"): the stage list, played
// in a cycle (stage n plays entry (n - 1) modulo its length), the difficulty rows by stage number
// (stages past the end keep the last row) and the scripted reward lists indexed by the number of
// finished runs. Read-only designer data.
#include "Battle/Levels/DefinedRewards.h"
#include "Battle/Levels/LevelConfig.h"
#include "Battle/Levels/LevelInfo.h"
#include "Foundation/ParametersAsset.h"

#include <memory>
#include <vector>

namespace Corvane::Levels {

class LevelsParameters : public ParametersAsset<LevelsParameters> {
    ENGINE_TYPE_NAME(LevelsParameters)
public:
    // Entries are none where the designer's path names no stage config (reported at load).
    const std::vector<std::shared_ptr<LevelConfig>>& Levels() const { return levels; }
    const std::vector<LevelInfo>& Difficulty() const { return difficulty; }
    // Entries may be none (null in the designer data: a run without a scripted list).
    const std::vector<DefinedRewardsPtr>& DefinedRewards() const { return definedRewards; }

    // The row of the selected stage; the last row past the end, a neutral row without any.
    LevelInfo GetDifficulty() const;
    LevelInfo GetDifficulty(int levelNumber) const;

    void BindFields(engine::FieldBinder& b) override;

private:
    void BindDefinedRewards(engine::FieldBinder& b);

    std::vector<std::shared_ptr<LevelConfig>> levels;
    std::vector<LevelInfo> difficulty;
    std::vector<DefinedRewardsPtr> definedRewards;
};

}  // namespace Corvane::Levels
