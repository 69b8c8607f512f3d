/*
 * Derives the view and projection matrices from the camera's transform and lens fields, and uses
 * them to convert between world and screen points and to fill a CameraPass. Sizes come from
 * PixelSize, so a camera with a target texture works in that texture's pixels and others in the
 * screen's. Nothing is cached: each call recomputes from the current values.
 */
#include "engine/graphics/Camera.h"

#include "engine/assets/FieldBinder.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// The first camera with the main tag wins, else the first in the list; null when there are none.
Camera* Camera::Main() {
    const auto& cameras = Graphics::Cameras();
    for (Camera* c : cameras) {
        if (c->Tag() == kMainTag) return c;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

glm::ivec2 Camera::PixelSize() const {
    if (targetTexture_) return {targetTexture_->Width(), targetTexture_->Height()};
    return {Screen::Width(), Screen::Height()};
}

float Camera::Aspect() const {
    const glm::ivec2 size = PixelSize();
    // An empty target gives 1, which avoids a division by zero.
    return size.x > 0 && size.y > 0 ? float(size.x) / float(size.y) : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform* t = GetTransform();
    // Uses position and rotation only, so the object's scale does not affect the view.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
    // The world looks along +z; GL's eye space looks along -z.
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // Keeps the matrix finite whatever the fields hold: near stays above zero and far beyond near.
    // Near 0.3 with far 0.1 uses a far of 0.3003.
    const float fov = std::clamp(fieldOfView_, 1.0f, 179.0f);
    const float nearPlane = std::max(nearClipPlane_, 1e-4f);
    const float farPlane = std::max(farClipPlane_, nearPlane * 1.001f);
    return glm::perspective(glm::radians(fov), Aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 size = PixelSize();
    // A point level with the camera has w near 0, so a tiny value stands in for the division.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const float depth = glm::dot(world - GetTransform()->Position(), GetTransform()->Forward());
    // Maps -1..1 to pixels: ndc.x = 0 on an 800 wide target gives 400. The third value is a
    // distance along the forward direction, not a depth buffer value.
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, depth};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec2 size = glm::max(glm::vec2(PixelSize()), glm::vec2(1.0f));
    const glm::vec2 ndc = screen / size * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Unprojects the same pixel at both ends of the depth range; the division by w undoes the
    // perspective. The ray starts on the near plane, not at the camera position.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

void Camera::FillPass(CameraPass& pass) const {
    pass.view = ViewMatrix();
    pass.projection = ProjectionMatrix();
    pass.clearColor = backgroundColor_;
    // SolidColor clears colour and depth, Nothing clears neither, and any other flag clears depth
    // only.
    pass.clearColorBuffer = clearFlags_ == CameraClearFlags::SolidColor;
    pass.clearDepth = clearFlags_ != CameraClearFlags::Nothing;
    pass.target = targetTexture_ ? targetTexture_->Handle() : RenderTextureHandle{};
    pass.viewHeight = PixelSize().y;
}

void Camera::BindFields(FieldBinder& b) {
    Bind(b, "fieldOfView", fieldOfView_);
    Bind(b, "nearClipPlane", nearClipPlane_);
    Bind(b, "farClipPlane", farClipPlane_);
    Bind(b, "backgroundColor", backgroundColor_);
    Bind(b, "clearFlags", clearFlags_);
    Bind(b, "depth", depth_);
    Bind(b, "cullingMask", cullingMask_);
    Bind(b, "tag", tag_);
}

void Camera::OnActivated() { Graphics::Register(this); }
void Camera::OnDeactivated() { Graphics::Unregister(this); }

}  // namespace engine
