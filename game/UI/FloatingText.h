#pragma once
// FloatingText: one damage number at a world point (placed at the main camera's screen point of
// it under the HUD layer). It waits 0.2 s, fades out in DisappearDuration and drifts up and
// sideways meanwhile, all in game time, then destroys itself. Values below 1 show as 1.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class FadeGroup;
class Text;
}  // namespace engine

namespace Corvane::UI {

class FloatingText : public engine::Component {
    ENGINE_TYPE_NAME(FloatingText)
public:
    static constexpr float DisappearDuration = 0.3f;
    static constexpr float FadeDelay = 0.2f;
    static constexpr float DriftDistance = 30.f;

    void Init(int value, glm::vec3 worldPosition);
    void SetColor(glm::vec4 color);

    engine::Text* ValueText() const;
    // valueTextFormat with its one "{0}" replaced by value.
    static std::string FormatValue(const std::string& format, int value);

    void BindFields(engine::FieldBinder& b) override;

private:
    void Drift(glm::vec2 offset);

    engine::Ref<engine::FadeGroup> canvasGroup;
    engine::Ref<engine::Text> valueText;
    std::string valueTextFormat = "{0}";
};

}  // namespace Corvane::UI
