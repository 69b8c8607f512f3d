/*
 * Turns button clicks into a change of game speed or, below the unlock stage, into a short tip.
 * The chosen speed is one static value kept apart from the engine's time scale, so it is still
 * known while the time stands. A switch writes that value first and then takes both the label and
 * the engine's scale from it.
 */
#include "UI/SpeedButton.h"

#include "Foundation/Extensions.h"
#include "Foundation/FoundationState.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesManager.h"
#include "UI/ButtonUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace Corvane::UI {

namespace {

constexpr float TipScaleDuration = 0.35f;
constexpr float TipShownSeconds = 2.f;

float& ChosenTimeScale() {
    static float scale = 1.f;
    static const bool registered = (AddStateReset(&scale, [] { scale = 1.f; }), true);
    (void)registered;
    return scale;
}

}  // namespace

float SpeedButton::CurrentTimeScale() { return ChosenTimeScale(); }
void SpeedButton::ResetCurrentTimeScale() { ChosenTimeScale() = 1.f; }

std::string SpeedButton::FormatSpeed(float scale) {
    char text[32];
    // %g keeps six significant digits, which hides the error of widening a float: 1.1f is about
    // 1.10000002 as a double and still prints x1.1.
    std::snprintf(text, sizeof text, "x%g", static_cast<double>(scale));
    return text;
}

void SpeedButton::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "timeText", timeText);
    engine::Bind(b, "button", button);
    engine::Bind(b, "tip", tip);
}

void SpeedButton::OnCreated() {
    ChosenTimeScale() = 1.f;
    engine::Time::SetTimeScale(1.f);
    if (ButtonUI* b = button.Get()) b->Clicked.Add(this, &SpeedButton::OnButtonClicked);
}

void SpeedButton::OnDestroyed() {
    if (ButtonUI* b = button.Get()) b->Clicked.Remove(this, &SpeedButton::OnButtonClicked);
}

void SpeedButton::OnButtonClicked() {
    // The stage reached is one more than the completed levels: 4 completed give 5 and switch the
    // speed, 3 give 4 and show the tip.
    if (SaturatingAdd(Saves::SavesManager::Instance().CompletedLevels(), 1) >= UnlockStageNumber)
        SwitchTime();
    else
        ShowTip();
}

void SpeedButton::ShowTip() {
    engine::Transform* shownTip = tip.Get();
    if (!shownTip) return;
    engine::Tweens::KillAll(shownTip);
    shownTip->GetGameObject()->SetActive(true);
    shownTip->SetLocalScale(glm::vec3(1.f));
    // The callbacks run later, when the tip may already be destroyed, so they hold a Ref and
    // resolve it again instead of keeping the raw pointer.
    engine::Ref<engine::Transform> tipRef(shownTip);
    Extensions::ScaleAppear(shownTip, TipScaleDuration, [tipRef] {
        engine::Transform* shown = tipRef.Get();
        if (!shown) return;
        Extensions::ScaleDisappear(shown, TipScaleDuration, true, [tipRef] {
            if (engine::Transform* hidden = tipRef.Get()) hidden->GetGameObject()->SetActive(false);
        }, TipShownSeconds).SetUpdate(true);
    }).SetUpdate(true);
}

void SpeedButton::SwitchTime() {
    // The flag is false at speed 1: the first click picks 1.5 and leaves it true, the second picks
    // 1 and leaves it false.
    const bool wasNormal = isNormalTimeScale;
    isNormalTimeScale = !isNormalTimeScale;
    ChosenTimeScale() = wasNormal ? 1.f : FastTimeScale;
    if (engine::Text* text = timeText.Get()) text->SetText(FormatSpeed(ChosenTimeScale()));
    // While the game time stands (a pause or card offer opening over the button) the switch only
    // chooses the speed; the one who stopped the time gives the chosen speed back.
    if (engine::Time::TimeScale() > 0.f) engine::Time::SetTimeScale(ChosenTimeScale());
}

}  // namespace Corvane::UI
