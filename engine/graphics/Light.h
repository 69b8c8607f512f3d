#pragma once
// Light: a directional light shining along its transform's forward. Each camera pass takes the
// first active directional light; the scene's ambient colour is Graphics::SetAmbientColor.
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

namespace engine {

enum class LightType { Directional = 0 };

class Light : public Component {
public:
    static constexpr std::string_view TypeName = "Light";

    LightType Type() const { return type_; }
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

    DirectionalLight ToDirectional() const;

    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    LightType type_ = LightType::Directional;
    glm::vec4 color_{1.0f};
    float intensity_ = 1.0f;
};

}  // namespace engine
