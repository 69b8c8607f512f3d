#include "Battle/Heroes/HeroParameters.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Corvane {

int HeroParameters::XPForLevel(int level) const {
    if (levelsXP_.empty()) {
        engine::Log::Once(engine::LogLevel::Warning, "HeroParameters: levelsXP is empty; every enemy death raises a level");
        return 0;
    }
    const int last = static_cast<int>(levelsXP_.size()) - 1;
    return levelsXP_[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

void HeroParameters::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "initialHealth", initialHealth_);
    engine::Bind(b, "initialDamage", initialDamage_);
    engine::Bind(b, "fireRate", fireRate_);
    engine::Bind(b, "initialBulletsExplosionRadius", initialBulletsExplosionRadius_);
    engine::Bind(b, "maxLevel", maxLevel_);
    engine::Bind(b, "levelsXP", levelsXP_);
}

}  // namespace Corvane
