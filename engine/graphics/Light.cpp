/*
 * Converts a light's transform and fields into the values a camera pass takes, and joins or leaves
 * Graphics' light list as it is activated or deactivated.
 */
#include "engine/graphics/Light.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Transform.h"

namespace engine {

DirectionalLight Light::ToDirectional() const {
    DirectionalLight light;
    light.direction = GetTransform()->Forward();
    // Alpha is dropped: (1, 0.5, 0, 0.3) gives (1, 0.5, 0).
    light.color = glm::vec3(color_);
    light.intensity = intensity_;
    return light;
}

void Light::BindFields(FieldBinder& b) {
    Bind(b, "lightType", type_);
    Bind(b, "color", color_);
    Bind(b, "intensity", intensity_);
}

void Light::OnActivated() { Graphics::Register(this); }
void Light::OnDeactivated() { Graphics::Unregister(this); }

}  // namespace engine
