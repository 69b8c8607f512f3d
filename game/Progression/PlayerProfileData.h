#pragma once
// PlayerProfileData: the saved profile level (counted from 1) and the experience gathered inside
// the current level. It grows only through experience rewards.
#include "engine/assets/FieldBinder.h"

#include <vector>

namespace Corvane::Profile {

class PlayerProfileData {
public:
    int Level() const { return level; }
    int Experience() const { return experience; }

    // Adds experience, gains at most one level against ProfileParameters, saves the record.
    void AddExperience(int amount);
    // The same against the given thresholds (element i: experience needed to leave level i).
    void AddExperience(int amount, const std::vector<int>& levels);

    void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "level", level);
        engine::Bind(b, "experience", experience);
    }

private:
    int level = 1;
    int experience = 0;
};

}  // namespace Corvane::Profile
