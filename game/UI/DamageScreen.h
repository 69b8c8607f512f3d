#pragma once
// DamageScreen: the full-screen overlay that flashes while enabled each time the hero is damaged:
// alpha 1, then a fade to 0 in 0.75 s after 0.25 s of game time; each hit restarts the flash.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class FadeGroup;
}

namespace Corvane::UI {

class DamageScreen : public engine::Component {
    ENGINE_TYPE_NAME(DamageScreen)
public:
    static constexpr float FlashDelay = 0.25f;
    static constexpr float FlashDuration = 0.75f;

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnHeroDamaged();

    engine::Ref<engine::FadeGroup> canvasGroup;
};

}  // namespace Corvane::UI
