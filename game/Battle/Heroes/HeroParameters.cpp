/*
 * Binds the hero's tuning data and looks up the experience a level needs in a table that may be
 * shorter than the level count.
 */
#include "Battle/Heroes/HeroParameters.h"

#include "Foundation/DesignerNumbers.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Corvane {

int HeroParameters::XPForLevel(int level) const {
    // This test must come first: with an empty table last would be -1, and std::clamp needs its
    // upper bound not below the lower.
    if (levelsXP.empty()) {
        engine::Log::Once(engine::LogLevel::Warning, "HeroParameters: levelsXP is empty; every enemy death raises a level");
        return 0;
    }
    const int last = static_cast<int>(levelsXP.size()) - 1;
    // With three entries, level 1 reads index 0 and level 7 reads index 2.
    return levelsXP[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

void HeroParameters::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "initialHealth", initialHealth);
    engine::Bind(b, "initialDamage", initialDamage);
    engine::Bind(b, "fireRate", fireRate);
    DesignerNumbers::CheckAtLeast(b, "fireRate", fireRate, 0.0, true, "the hero fires every frame");
    engine::Bind(b, "initialBulletsExplosionRadius", initialBulletsExplosionRadius);
    engine::Bind(b, "maxLevel", maxLevel);
    engine::Bind(b, "levelsXP", levelsXP);
}

}  // namespace Corvane
