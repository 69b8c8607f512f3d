#pragma once
// SpeedButton: the game-speed button of the gameplay screen. Its creation sets the chosen speed
// CurrentTimeScale and the engine's time scale to 1. From stage 5 on a click switches between 1.5
// and 1 (the label reads x1.5 / x1); before that it shows the tip for 2 s in unscaled time.
// CurrentTimeScale outlives the button: the pause popup and the card offer restore it.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Corvane::UI {

class ButtonUI;

class SpeedButton : public engine::Component {
    ENGINE_TYPE_NAME(SpeedButton)
public:
    static constexpr int UnlockStageNumber = 5;
    static constexpr float FastTimeScale = 1.5f;

    static float CurrentTimeScale();
    // Back to 1 (program start, and the test fixtures).
    static void ResetCurrentTimeScale();

    void SwitchTime();
    // "x" followed by the speed in its shortest form: x1, x1.5.
    static std::string FormatSpeed(float scale);

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnButtonClicked();
    void ShowTip();

    engine::Ref<engine::Text> timeText;
    engine::Ref<ButtonUI> button;
    engine::Ref<engine::Transform> tip;
    bool isNormalTimeScale = false;
};

}  // namespace Corvane::UI
