#pragma once
// LevelCompletedScreenUI: the result screen of a stage: the win or the defeat look and one reward
// widget per granted reward line, in order. Its continue button hides it and starts the main-menu
// load in the same click.
#include "UI/ScreenUI.h"

#include "Progression/Reward.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Corvane::UI {
class ButtonUI;
}

namespace Corvane::UI::Screens {

class LevelCompletedScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(LevelCompletedScreenUI)
public:
    struct Parameters : ScreenParameters {
        bool Success = false;
        std::vector<Rewards::RewardPtr> Rewards;
    };

    void Show(ScreenParametersPtr record) override;
    engine::RectTransform* RewardsGroup() const { return rewardsGroup.Get(); }
    // The record of the show, or none before it.
    const Parameters* Record() const { return parameters.get(); }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnContinueButtonClicked();

    engine::Ref<engine::GameObject> winState;
    engine::Ref<engine::GameObject> defeatState;
    engine::Ref<ButtonUI> continueButton;
    engine::Ref<engine::RectTransform> rewardsGroup;
    std::shared_ptr<Parameters> parameters;
};

}  // namespace Corvane::UI::Screens
