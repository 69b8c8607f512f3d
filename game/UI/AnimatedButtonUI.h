#pragma once
// AnimatedButtonUI: a ButtonUI that shrinks while pressed and grows back on release, in unscaled
// time so it also animates while the game time is stopped.
#include "UI/ButtonUI.h"

namespace Corvane::UI {

class AnimatedButtonUI : public ButtonUI {
    ENGINE_TYPE_NAME(AnimatedButtonUI)
public:
    static constexpr float ScaleMultiplier = 0.9f;
    static constexpr float ScaleDuration = 0.05f;

    void OverrideScale(float multiplier) { scaleMultiplier = multiplier; }

protected:
    void OnCreated() override;
    void OnPress() override;
    void OnUnpress() override;

private:
    float scaleMultiplier = ScaleMultiplier;
};

}  // namespace Corvane::UI
