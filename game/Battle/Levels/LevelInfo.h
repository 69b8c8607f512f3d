#pragma once
// LevelInfo: one difficulty row of the stage list (a record inside LevelsParameters): the factors
// every enemy's health and damage take at its creation.
namespace engine {
class FieldBinder;
}

namespace Corvane::Levels {

struct LevelInfo {
    float healthMultiplier = 1.f;
    float damageMultiplier = 1.f;

    float HealthMultiplier() const { return healthMultiplier; }
    float DamageMultiplier() const { return damageMultiplier; }

    void Bind(engine::FieldBinder& b);
};

}  // namespace Corvane::Levels
