/*
 * Plays the hit flash on the bound fade group. Enabling subscribes OnHeroDamaged to the event bus
 * and disabling removes it, so a hit taken while disabled starts no flash.
 */
#include "UI/DamageScreen.h"

#include "Foundation/EventBus.h"

#include "engine/assets/FieldBinder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FadeGroup.h"

namespace Corvane::UI {

void DamageScreen::BindFields(engine::FieldBinder& b) { engine::Bind(b, "canvasGroup", canvasGroup); }

void DamageScreen::OnActivated() { EventBus::HeroDamaged().Add(this, &DamageScreen::OnHeroDamaged); }

void DamageScreen::OnDeactivated() { EventBus::HeroDamaged().Remove(this, &DamageScreen::OnHeroDamaged); }

void DamageScreen::OnHeroDamaged() {
    engine::FadeGroup* group = canvasGroup.Get();
    if (!group) return;
    // Ends the fade of the previous hit first; left running, it would keep lowering the alpha that
    // the next line sets.
    engine::Tweens::KillAll(group);
    group->SetAlpha(1.f);
    engine::Ref<engine::FadeGroup> groupRef(group);
    engine::Tweens::Fade(
        group, [groupRef] { return groupRef ? groupRef->Alpha() : 0.f; },
        [groupRef](float a) {
            if (groupRef) groupRef->SetAlpha(a);
        },
        0.f, FlashDuration)
        .SetDelay(FlashDelay);
}

}  // namespace Corvane::UI
