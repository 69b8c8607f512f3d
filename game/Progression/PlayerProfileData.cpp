/*
 * Adds experience to the saved profile and turns it into a level when the threshold is met.
 */
#include "Progression/PlayerProfileData.h"

#include "Progression/SavedRecord.h"
#include "Progression/ProfileParameters.h"
#include "Progression/SaturatingMath.h"

#include <algorithm>

namespace Corvane::Profile {

void PlayerProfileData::AddExperience(int amount) {
    // Without the tuning asset the empty list blocks any level gain, yet the experience is still
    // added and saved.
    static const std::vector<int> none;
    const ProfileParameters* parameters = ProfileParameters::Instance();
    AddExperience(amount, parameters ? parameters->Levels() : none);
}

void PlayerProfileData::AddExperience(int amount, const std::vector<int>& levels) {
    experience = SaturatingAdd(experience, amount);
    // A saved level below 1 counts as 1 here; it is rewritten only when a level is gained.
    const int current = std::max(level, 1);
    if (static_cast<size_t>(current) < levels.size()) {
        const int needed = levels[static_cast<size_t>(current)];
        // With levels {0, 100, 250}, level 1 and 80 experience, adding 50 gives 130, so level 2
        // with 30 left over. A larger surplus stays in experience and is tested again on the next
        // call.
        if (experience >= needed) {
            level = current + 1;
            // A threshold of zero or less grants the level without changing the experience.
            experience = SaturatingAdd(experience, needed > 0 ? -needed : 0);
        }
    }
    Saves::SaveRecord();
}

}  // namespace Corvane::Profile
