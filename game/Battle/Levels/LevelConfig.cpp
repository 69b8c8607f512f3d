/*
 * Binds the designer data of one stage by key, after the fields that engine::Asset binds for
 * itself.
 */
#include "Battle/Levels/LevelConfig.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::Levels {

void LevelConfig::BindFields(engine::FieldBinder& b) {
    engine::Asset::BindFields(b);
    engine::Bind(b, "title", title);
    engine::Bind(b, "scene", scene);
    engine::Bind(b, "planetTemplate", planetTemplate);
    engine::Bind(b, "actions", actions);
}

}  // namespace Corvane::Levels
