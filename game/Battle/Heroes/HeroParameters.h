#pragma once
// HeroParameters: the hero's tuning asset ("Parameters/HeroParameters"): base health and damage
// (the inventory totals are added at the hero's creation), the volley period, the starting explosion
// radius of its bullets, the in-stage level cap and the experience table. Read-only designer data.
#include "Foundation/ParametersAsset.h"

#include <vector>

namespace Corvane {

class HeroParameters : public ParametersAsset<HeroParameters> {
    ENGINE_TYPE_NAME(HeroParameters)
public:
    float InitialHealth() const { return initialHealth_; }
    float InitialDamage() const { return initialDamage_; }
    float FireRate() const { return fireRate_; }
    float InitialBulletsExplosionRadius() const { return initialBulletsExplosionRadius_; }
    int MaxLevel() const { return maxLevel_; }
    const std::vector<int>& LevelsXP() const { return levelsXP_; }

    // Experience needed to leave `level` (counted from 1): levels beyond the table repeat its last
    // entry, levels below 1 read the first; an empty table reads 0 (logged once).
    int XPForLevel(int level) const;

    void BindFields(engine::FieldBinder& b) override;

private:
    float initialHealth_ = 100.f;
    float initialDamage_ = 10.f;
    float fireRate_ = 1.f;
    float initialBulletsExplosionRadius_ = 1.f;
    int maxLevel_ = 1;
    std::vector<int> levelsXP_;
};

}  // namespace Corvane
