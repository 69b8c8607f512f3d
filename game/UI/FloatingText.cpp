/*
 * Shows one number that drifts, fades and removes itself. Init drives it all: it places the
 * object, writes the text, starts the fade and then the drift. The two tweens overlap rather than
 * follow each other: the drift runs from 0 to 0.3 s and the fade from 0.2 to 0.5 s, and the end of
 * the fade destroys the object. The fade's callbacks hold Refs, so they do nothing once their
 * target is gone.
 */
#include "UI/FloatingText.h"

#include "Foundation/FoundationState.h"
#include "UI/HUDPlacement.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Corvane::UI {

namespace {

// The main camera shared by every floating text, looked up again when none or destroyed.
engine::Camera* SharedCamera() {
    static engine::Ref<engine::Camera> camera;
    // A static initialiser runs once, so the reset is added on the first call only; the comma
    // expression just gives the flag a value.
    static const bool registered = (AddStateReset(&camera, [] { camera.Reset(); }), true);
    (void)registered;
    if (!camera) camera = engine::Camera::Main();
    return camera.Get();
}

}  // namespace

void FloatingText::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "canvasGroup", canvasGroup);
    engine::Bind(b, "valueText", valueText);
    engine::Bind(b, "valueTextFormat", valueTextFormat);
}

std::string FloatingText::FormatValue(const std::string& format, int value) {
    std::string text = format;
    // Only the first placeholder is replaced: "-{0}" with 12 gives "-12", and a format without one
    // is shown unchanged.
    const size_t at = text.find("{0}");
    if (at == std::string::npos) return text;
    return text.replace(at, 3, std::to_string(value));
}

void FloatingText::Init(int value, glm::vec3 worldPosition) {
    // Placement has to come before Drift, which computes its end point from the current anchored
    // position.
    PlaceOverWorldPoint(GetTransform(), SharedCamera(), worldPosition);
    if (engine::Text* text = valueText.Get()) text->SetText(FormatValue(valueTextFormat, std::max(value, 1)));

    engine::Ref<engine::GameObject> self(GetGameObject());
    if (engine::FadeGroup* group = canvasGroup.Get()) {
        engine::Ref<engine::FadeGroup> groupRef(group);
        engine::Tweens::Fade(
            group, [groupRef] { return groupRef ? groupRef->Alpha() : 0.f; },
            [groupRef](float a) {
                if (groupRef) groupRef->SetAlpha(a);
            },
            0.f, DisappearDuration)
            .SetDelay(FadeDelay)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (self) engine::Destroy(self.Get());
            });
    } else {
        // With no group to fade, a timed destroy after 0.2 + 0.3 = 0.5 s gives the same lifetime.
        engine::Destroy(GetGameObject(), FadeDelay + DisappearDuration);
    }

    // The absolute value keeps the drift from going down: r = (-0.5, -0.8) gives an offset of
    // (-15, 24).
    const glm::vec2 r = engine::Random::Global().InsideUnitCircle();
    Drift({r.x * DriftDistance, std::abs(r.y) * DriftDistance});
}

// A UI item's place is its anchored position (the layout writes its local position from it every
// pass), so that is what drifts; any other transform moves its local position.
void FloatingText::Drift(glm::vec2 offset) {
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) {
        engine::Tweens::LocalMove(GetTransform(), glm::vec3(offset, 0.f), DisappearDuration)
            .SetRelative()
            .SetEase(engine::Ease::OutQuad);
        return;
    }
    engine::Ref<engine::RectTransform> ref(rect);
    engine::Tweens::To([ref] { return ref ? ref->AnchoredPosition() : glm::vec2(0.f); },
                       [ref](glm::vec2 p) {
                           if (ref) ref->SetAnchoredPosition(p);
                       },
                       rect->AnchoredPosition() + offset, DisappearDuration, rect)
        .SetEase(engine::Ease::OutQuad);
}

void FloatingText::SetColor(glm::vec4 color) {
    if (engine::Text* text = valueText.Get()) text->SetColor(color);
}

engine::Text* FloatingText::ValueText() const { return valueText.Get(); }

}  // namespace Corvane::UI
