#pragma once
// ProfileParameters: the profile tuning asset ("Parameters/ProfileParameters"): element i of
// `levels` is the experience needed to leave level i (element 0 is never read; the highest
// reachable level is the array's length).
#include "Foundation/ParametersAsset.h"

#include "engine/assets/FieldBinder.h"

#include <vector>

namespace Corvane::Profile {

class ProfileParameters : public ParametersAsset<ProfileParameters> {
    ENGINE_TYPE_NAME(ProfileParameters)
public:
    const std::vector<int>& Levels() const { return levels; }

    void BindFields(engine::FieldBinder& b) override {
        engine::Asset::BindFields(b);
        engine::Bind(b, "levels", levels);
    }

private:
    std::vector<int> levels;
};

}  // namespace Corvane::Profile
