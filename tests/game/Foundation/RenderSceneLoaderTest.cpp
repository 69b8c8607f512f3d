// RenderSceneLoader: one preview instance and one render texture exactly while it is enabled.
#include "Foundation/RenderSceneLoader.h"

#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiModule.h"

#include <gtest/gtest.h>

namespace {

using engine::NullRenderer;
using engine::ResourceCallType;

// Runs the loader against a NullRenderer, which records resource calls and so lets the tests count
// textures without a GPU. The two templates registered in SetUp work as a pair: Lobby holds the
// loader and names Preview as the scene to show. Instantiating Lobby enables the loader, which
// creates the preview and its texture.
class RenderSceneLoaderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiTypes();
        engine::RegisterGraphicsTypes();
        engine::ComponentRegistry::Register<Corvane::RenderScene>();
        engine::ComponentRegistry::Register<Corvane::RenderSceneLoader>();
        auto renderer = std::make_unique<NullRenderer>();
        // Taken before the move: Graphics owns the renderer afterwards, and this plain pointer is
        // only for reading its records.
        null_ = renderer.get();
        engine::Graphics::SetRenderer(std::move(renderer));
        // The camera's cullingMask 128 is bit 7 (1 << 7), matching layer 7 of the objects here, so
        // the preview camera sees the Model sphere.
        engine::Resources::LoadFromText("Templates/Preview", R"({
            "type": "Template", "name": "Preview", "layer": 7, "transform": {"position": [1, 2, 3]},
            "components": [{"type": "RenderScene", "sceneCamera": "@Camera"}],
            "children": [{"name": "Camera", "layer": 7, "components": [{"type": "Camera", "cullingMask": 128}]},
                         {"name": "Model", "layer": 7, "components": [{"type": "MeshRenderer", "mesh": "Sphere"}]}]})");
        engine::Resources::LoadFromText("Templates/Lobby", R"({
            "type": "Template", "name": "Lobby", "rect": {},
            "components": [{"type": "RawImage"},
                           {"type": "RenderSceneLoader", "rawImage": "@", "renderSceneTemplate": "Templates/Preview",
                            "resolution": [256, 128], "offset": 100}]})");
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Graphics::Shutdown();
    }
    // Replays the recorded calls as a balance, one up for a create and one down for a release.
    // Calls with index 0 are left out on both sides. A create, release, create sequence gives 1,
    // so a leaked texture shows as a number above the expected one.
    int LiveTextures() const {
        int n = 0;
        for (const auto& call : null_->Calls()) {
            if (call.type == ResourceCallType::CreateRenderTexture && call.index) ++n;
            if (call.type == ResourceCallType::ReleaseRenderTexture && call.index) --n;
        }
        return n;
    }
    // Passes true so that inactive previews are counted as well; a leftover that was merely
    // switched off would still be found.
    static size_t Previews() { return engine::FindObjectsOfType<Corvane::RenderScene>(true).size(); }

    NullRenderer* null_ = nullptr;
};

TEST_F(RenderSceneLoaderTest, EnabledLoaderShowsThePreviewThroughItsTexture) {
    engine::GameObject* lobby = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Lobby"));
    ASSERT_NE(lobby, nullptr);
    auto* loader = lobby->GetComponent<Corvane::RenderSceneLoader>();
    Corvane::RenderScene* preview = loader->RenderScene();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(loader->RenderTexture() && loader->RenderTexture()->IsCreated());
    EXPECT_EQ(loader->RenderTexture()->Width(), 256);
    // The template's own position (1, 2, 3) is kept and the loader's offset of 100 is added on x
    // only, giving 101.
    EXPECT_EQ(preview->GetTransform()->Position(), glm::vec3(101, 2, 3));
    // The preview stands at the scene root instead of under the lobby, so destroying it is the
    // loader's work and does not come from the hierarchy.
    EXPECT_EQ(preview->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(preview->SceneCamera()->TargetTexture(), loader->RenderTexture());
    EXPECT_EQ(lobby->GetComponent<engine::RawImage>()->Texture(), loader->RenderTexture()->ColorTexture());

    Frames(1);
    const auto& passes = engine::Graphics::LastFrame().passes;
    // The preview camera is the only one in this world, so the single pass must be the one drawing
    // the sphere into the loader's texture.
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].target, loader->RenderTexture()->Handle());
    EXPECT_EQ(passes[0].meshes.size(), 1u);
}

TEST_F(RenderSceneLoaderTest, EnableDisableEnableLeavesOneInstanceAndOneTexture) {
    engine::GameObject* lobby = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Lobby"));
    auto* loader = lobby->GetComponent<Corvane::RenderSceneLoader>();
    // Keeps the handle by value, because the texture object is no longer reachable from the loader
    // after the disable.
    const engine::RenderTextureHandle first = loader->RenderTexture()->Handle();
    loader->SetEnabled(false);
    EXPECT_TRUE(lobby->GetComponent<engine::RawImage>()->Texture().IsNone());
    EXPECT_EQ(loader->RenderTexture(), nullptr);
    EXPECT_EQ(loader->RenderScene(), nullptr);
    // The texture is released within the disable itself, with no frame run in between. The preview
    // object lives on until the frame ends, although the loader has already let go of it.
    EXPECT_EQ(LiveTextures(), 0);
    loader->SetEnabled(true);
    Frames(1);  // the first instance goes at the frame's end

    // Counting before that frame could still include the first instance beside the new one.
    EXPECT_EQ(Previews(), 1u);
    EXPECT_EQ(LiveTextures(), 1);
    EXPECT_FALSE(null_->IsAlive(first));
    EXPECT_TRUE(loader->RenderTexture()->IsCreated());

    // An instance already gone (its scene unloaded): the next disable only releases the texture.
    engine::DestroyImmediate(loader->RenderScene()->GetGameObject());
    loader->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Previews(), 0u);
    EXPECT_EQ(LiveTextures(), 0);
}

TEST_F(RenderSceneLoaderTest, MissingTemplateOrBadResolutionIsReported) {
    engine::Resources::LoadFromText("Templates/Broken", R"({
        "type": "Template", "name": "Broken", "rect": {},
        "components": [{"type": "RenderSceneLoader", "resolution": [0, 128]}]})");
    // Must exist before Instantiate, since both reports are logged while the loader is being
    // enabled.
    engine::LogCapture log;
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Broken"));
    auto* loader = go->GetComponent<Corvane::RenderSceneLoader>();
    // One enable gives both messages, so the bad width does not stop the template from being
    // checked too.
    EXPECT_TRUE(log.Contains("0 x 128"));
    EXPECT_TRUE(log.Contains("no renderSceneTemplate"));
    EXPECT_EQ(loader->RenderScene(), nullptr);
    // Disabling a loader that created nothing must also work, and must not leave the texture
    // balance below 0.
    loader->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(LiveTextures(), 0);
}

}  // namespace
