#pragma once
// Camera: a perspective view from its transform along the transform's forward (+z), drawn into
// the screen or a render texture. Cameras draw in ascending depth (render-texture cameras before
// the screen's); each sees the renderers whose object's layer has its bit set in the culling mask.
// Screen points are in pixels of its target with the origin at the bottom-left; their z is the
// distance in front of the camera.
#include "engine/graphics/RenderTexture.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {

enum class CameraClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static constexpr std::string_view TypeName = "Camera";
    static constexpr std::string_view kMainTag = "MainCamera";

    // The first active camera tagged "MainCamera", else the first active camera, else none.
    static Camera* Main();

    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float d) { nearClipPlane_ = d; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float d) { farClipPlane_ = d; }
    glm::vec4 BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(glm::vec4 c) { backgroundColor_ = c; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // None: the screen. The camera keeps the texture alive; a released texture draws nothing.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // Size in pixels of what it draws into.
    glm::ivec2 PixelSize() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // View, projection, clear settings and target of this camera's pass.
    void FillPass(CameraPass& pass) const;

    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    glm::vec4 backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0.0f;
    int cullingMask_ = -1;  // every layer
    std::string tag_;
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
