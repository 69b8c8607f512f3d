/*
 * Builds a preview on activation and takes it down on deactivation. The texture comes first, since
 * both the image and the preview's camera are then pointed at it; teardown copes with a preview
 * that was only partly built.
 */
#include "Foundation/RenderSceneLoader.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Corvane {

void RenderSceneLoader::OnActivated() {
    renderTexture = std::make_shared<engine::RenderTexture>(resolution.x, resolution.y);
    renderTexture->Create();
    if (engine::RawImage* image = rawImage.Get()) image->SetTexture(renderTexture->ColorTexture());
    ShowPreview();
}

void RenderSceneLoader::ShowPreview() {
    if (!renderSceneTemplate) {
        engine::Log::Error("RenderSceneLoader on '{}': no renderSceneTemplate to show", GetGameObject()->Name());
        return;
    }
    engine::GameObject* go = engine::Instantiate(renderSceneTemplate);
    if (!go) return;
    // Kept before the RenderScene lookup, so that OnDeactivated destroys the object even when the
    // lookup fails.
    instance = go;
    engine::Transform* t = go->GetTransform();
    // The offset is added to the position the template brings along, not put in its place.
    t->SetPosition(t->Position() + glm::vec3(offset, 0.f, 0.f));
    renderScene = go->GetComponent<Corvane::RenderScene>();
    if (!renderScene) {
        engine::Log::Error("RenderSceneLoader on '{}': template '{}' has no RenderScene at its root",
                           GetGameObject()->Name(), renderSceneTemplate->Path());
        return;
    }
    renderScene->SetRenderTexture(renderTexture);
}

void RenderSceneLoader::OnDeactivated() {
    // The image lets go of the texture before it is released, so it is not left showing a released
    // one.
    if (engine::RawImage* image = rawImage.Get()) image->SetTexture({});
    if (renderTexture) renderTexture->Release();
    renderTexture.reset();
    if (engine::GameObject* go = instance.Get()) engine::Destroy(go);
    instance.Reset();
    renderScene.Reset();
}

void RenderSceneLoader::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "rawImage", rawImage);
    engine::Bind(b, "renderSceneTemplate", renderSceneTemplate);
    engine::Bind(b, "resolution", resolution);
    engine::Bind(b, "offset", offset);
}

}  // namespace Corvane
