/*
 * Reads the stage list from the asset, after the fields of the common parameters base.
 */
#include "Battle/LevelsParameters.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::Levels {

void LevelsParameters::BindFields(engine::FieldBinder& b) {
    ParametersAsset::BindFields(b);
    engine::Bind(b, "levels", levels);
}

}  // namespace Corvane::Levels
