#include "Battle/Levels/LevelsParameters.h"

#include "Battle/Levels/GameController.h"
#include "Battle/Levels/LevelsGlobal.h"

#include "engine/assets/FieldBinder.h"

#include <algorithm>

namespace Corvane::Levels {

LevelInfo LevelsParameters::GetDifficulty() const {
    const GameController* controller = Global::GameController();
    return GetDifficulty(controller ? controller->SelectedLevelNumber() : 1);
}

// Stage numbers below 1 read the first row rather than a negative index.
LevelInfo LevelsParameters::GetDifficulty(int levelNumber) const {
    if (difficulty.empty()) return {};
    const int last = static_cast<int>(difficulty.size()) - 1;
    return difficulty[static_cast<size_t>(std::clamp(levelNumber - 1, 0, last))];
}

void LevelsParameters::BindFields(engine::FieldBinder& b) {
    ParametersAsset::BindFields(b);
    engine::Bind(b, "levels", levels);
    engine::Bind(b, "difficulty", difficulty);
    BindDefinedRewards(b);
}

// A scripted list may be none (null in the designer's array): that run gets the kill-based drops.
// Read as a list it would be refused as no object and leave an empty list that gives nothing.
void LevelsParameters::BindDefinedRewards(engine::FieldBinder& b) {
    b.Array(
        "definedRewards", definedRewards.size(), [this](size_t n) { definedRewards.resize(n); },
        [this](engine::FieldBinder& element, size_t i) {
            if (element.IsReading() && !element.Has("")) {
                definedRewards[i] = nullptr;
                return;
            }
            engine::Bind(element, "", definedRewards[i]);
        });
}

}  // namespace Corvane::Levels
