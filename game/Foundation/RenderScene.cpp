/*
 * Redirects the preview's bound camera to a given texture, and binds that camera from the asset
 * data.
 */
#include "Foundation/RenderScene.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Corvane {

void RenderScene::SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture) {
    engine::Camera* camera = sceneCamera.Get();
    if (!camera) {
        engine::Log::Error("RenderScene on '{}': no sceneCamera to draw the preview", GetGameObject()->Name());
        return;
    }
    // An empty pointer is passed on as it is, which returns the camera to the screen.
    camera->SetTargetTexture(std::move(texture));
}

void RenderScene::BindFields(engine::FieldBinder& b) { engine::Bind(b, "sceneCamera", sceneCamera); }

}  // namespace Corvane
