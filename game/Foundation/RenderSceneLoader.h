#pragma once
// RenderSceneLoader: shows a separately rendered 3D preview in the UI. Each time it is enabled it
// makes a render texture of `resolution`, shows it in `rawImage`, instantiates
// `renderSceneTemplate` in the active scene, moves it `offset` along world x out of the main
// view and points its camera at the texture. Each time it is disabled it clears the image,
// releases the texture and destroys the instance if it still exists (a scene unload may have
// taken it). So it holds one texture and one instance exactly while it is enabled.
#include "Foundation/RenderScene.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Corvane {

class RenderSceneLoader : public engine::Component {
    ENGINE_TYPE_NAME(RenderSceneLoader)

public:
    // The live instance while enabled.
    Corvane::RenderScene* RenderScene() const { return renderScene.Get(); }
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return renderTexture; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowPreview();

    engine::Ref<engine::RawImage> rawImage;
    std::shared_ptr<engine::Template> renderSceneTemplate;
    glm::ivec2 resolution{512, 512};
    float offset = 0.f;
    engine::Ref<Corvane::RenderScene> renderScene;
    engine::Ref<engine::GameObject> instance;  // the instance's object, even without a RenderScene on it
    std::shared_ptr<engine::RenderTexture> renderTexture;
};

}  // namespace Corvane
