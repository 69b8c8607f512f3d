#pragma once
// GameplayScreenUI: the screen over a running stage: the stage label, the play timer (game time
// since the screen's creation), the hero's health bar and number, the experience bar and level,
// the boss bar, the pause button and, as children, the speed button and the input area. Listens to
// the hero's experience and health events while enabled; the timer advances each frame by the
// scaled frame time, so it stands still while the game is paused.
#include "UI/ButtonUI.h"
#include "UI/ScreenUI.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Corvane::UI {
class StageHealthBarHUD;
}

namespace Corvane::UI::Screens {

class GameplayScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(GameplayScreenUI)
public:
    // Minutes and seconds of n whole seconds, two digits at least each ("01:05", "100:00").
    static std::string ToTimerString(int seconds);

    UI::StageHealthBarHUD* StageHealthBarHUD() const { return stageHealthBarHUD.Get(); }
    double Timer() const { return timer; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void OnHeroExperienceChanged(int experience, int experienceNeeded, int level);
    void UpdateHeroHealth();
    void OnPauseButtonClicked();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> levelText;
    std::string levelTextFormat = "{0}";
    engine::Ref<ButtonUI> pauseButton;
    engine::Ref<engine::Slider> hpBar;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<UI::StageHealthBarHUD> stageHealthBarHUD;
    engine::Ref<engine::Text> stageText;
    double timer = 0.0;  // in double: a float sum of frame steps drifts by minutes over a long stage
};

}  // namespace Corvane::UI::Screens
