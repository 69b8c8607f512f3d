#pragma once
// RenderScene: the root of a 3D preview template. It names the preview's own camera, which the
// RenderSceneLoader points at an off-screen texture while the preview is shown.
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Corvane {

class RenderScene : public engine::Component {
    ENGINE_TYPE_NAME(RenderScene)

public:
    // Layer declared for preview objects (designer data uses it; no code reads it).
    static constexpr int RenderSceneLayer = 7;

    engine::Camera* SceneCamera() const { return sceneCamera.Get(); }
    // Makes the preview camera draw into `texture` (none: the screen). Logs when there is no camera.
    void SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture);

    void BindFields(engine::FieldBinder& b) override;

private:
    engine::Ref<engine::Camera> sceneCamera;
};

}  // namespace Corvane
