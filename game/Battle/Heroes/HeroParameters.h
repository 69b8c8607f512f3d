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
    float InitialHealth() const { return initialHealth; }
    float InitialDamage() const { return initialDamage; }
    float FireRate() const { return fireRate; }
    float InitialBulletsExplosionRadius() const { return initialBulletsExplosionRadius; }
    int MaxLevel() const { return maxLevel; }
    const std::vector<int>& LevelsXP() const { return levelsXP; }

    // Experience needed to leave `level` (counted from 1): levels beyond the table repeat its last
    // entry, levels below 1 read the first; an empty table reads 0 (logged once).
    int XPForLevel(int level) const;

    void BindFields(engine::FieldBinder& b) override;

private:
    float initialHealth = 100.f;
    float initialDamage = 10.f;
    float fireRate = 1.f;
    float initialBulletsExplosionRadius = 1.f;
    int maxLevel = 1;
    std::vector<int> levelsXP;
};

}  // namespace Corvane
