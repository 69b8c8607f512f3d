#pragma once
// ProfilePanelUI: the lobby's profile level and the experience bar toward the next level, drawn
// once at creation from the saved profile (the lobby is created anew on each return).
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Corvane::Profile {

class ProfilePanelUI : public engine::Component {
    ENGINE_TYPE_NAME(ProfilePanelUI)
public:
    // The bar's value for level `level` with `experience` gathered in it: the share of the
    // level's threshold, or 1 at the last level (also past it, and for a threshold of 0).
    static float ExperienceShare(int level, int experience, const std::vector<int>& levels);

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Slider> experienceBar;
    engine::Ref<engine::Text> levelText;
};

}  // namespace Corvane::Profile
