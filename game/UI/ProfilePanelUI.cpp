#include "UI/ProfilePanelUI.h"

#include "Progression/ProfileGlobal.h"
#include "Progression/SavesGlobal.h"
#include "Progression/SavesManager.h"
#include "Progression/ProfileParameters.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvane::Profile {

void ProfilePanelUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "experienceBar", experienceBar);
    engine::Bind(b, "levelText", levelText);
}

// Levels count from 1: a stored level of 0 or below has no threshold and reads as an empty bar
// (its label and the record stay as stored). At or past the last level, and at a threshold of 0
// (which would divide by zero), the bar is full.
float ProfilePanelUI::ExperienceShare(int level, int experience, const std::vector<int>& levels) {
    if (level < 1) return 0.f;
    if (size_t(level) >= levels.size() || levels[size_t(level)] <= 0) return 1.f;
    return std::clamp(float(experience) / float(levels[size_t(level)]), 0.f, 1.f);
}

void ProfilePanelUI::OnCreated() {
    const PlayerProfileData& profile = Global::SavesManager().PlayerProfileData();
    const ProfileParameters* parameters = Global::ProfileParameters();
    static const std::vector<int> kNoLevels;
    const float share = ExperienceShare(profile.Level(), profile.Experience(), parameters ? parameters->Levels() : kNoLevels);
    if (engine::Slider* bar = experienceBar.Get()) {
        bar->SetRange(0.f, 1.f);
        bar->SetValue(share);
    }
    if (engine::Text* t = levelText.Get()) t->SetText(fmt::format("lvl {0}", profile.Level()));
}

}  // namespace Corvane::Profile
