// A small lit scene built from the scene components, drawn by GlRenderer on a hidden offscreen
// window (llvmpipe), written to PNG and checked at sample pixels of the file read back.
#include "GraphicsTest.h"

#include "engine/assets/Resources.h"
#include "engine/graphics/Light.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::testing {
namespace {

constexpr int kW = 160, kH = 120;

class LitSceneGl : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        WindowOptions o;
        o.width = kW;
        o.height = kH;
        o.hidden = true;
        o.resizable = false;
        window_ = Window::Create(o);
        std::unique_ptr<GlRenderer> renderer = window_ ? GlRenderer::Create() : nullptr;
        if (!renderer) GTEST_SKIP() << "GL did not start (needs SDL_VIDEODRIVER=offscreen with Mesa EGL)";
        Graphics::SetRenderer(std::move(renderer));
        Screen::SetSize(kW, kH);
    }
    void TearDown() override {
        GraphicsTest::TearDown();  // frees the GL renderer before its context goes
        window_.reset();
    }
    std::unique_ptr<Window> window_;
};

glm::ivec4 At(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(LitSceneGl, LitSceneDrawnThroughComponentsMatchesAtSamplePixels) {
    Resources::LoadFromText("Materials/Red", R"({"type": "Material", "color": [1, 0, 0, 1]})");
    Resources::LoadFromText("Materials/Glow", R"({"type": "Material", "color": [0, 1, 0, 1], "lit": false})");
    Camera* camera = MakeCamera("Camera", {0, 0, -6});
    camera->SetBackgroundColor({0, 0, 1, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({0, 0, 0});  // shines along +z, straight at the faces we see
    sun->AddComponent<Light>();
    Graphics::SetAmbientColor(glm::vec3(0.0f));

    MeshRenderer* lit = MakeMesh("Lit", "Cube", {-1.2f, 0, 0});
    lit->SetSharedMaterial(Resources::Load<Material>("Materials/Red"));
    MeshRenderer* glow = MakeMesh("Glow", "Sphere", {1.2f, 0, 0});
    glow->SetSharedMaterial(Resources::Load<Material>("Materials/Glow"));
    MeshRenderer* hidden = MakeMesh("Hidden", "Cube", {0, 1.5f, 0}, 4);
    hidden->SetColor({1, 1, 1, 1});
    camera->SetCullingMask(~(1 << 4));

    Frames(1);
    const std::vector<uint8_t> pixels = Graphics::GetRenderer().ReadPixels();
    window_->Swap();
    const auto file = std::filesystem::temp_directory_path() / "corvane_lit_scene.png";
    ASSERT_TRUE(WritePng(file.string(), pixels, kW, kH));
    const Image image = LoadImageFile(file.string());
    std::filesystem::remove(file);
    ASSERT_EQ(image.width, kW);
    ASSERT_EQ(image.height, kH);

    const auto cube = camera->WorldToScreenPoint({-1.2f, 0, -0.5f});
    const auto sphere = camera->WorldToScreenPoint({1.2f, 0, 0});
    const auto above = camera->WorldToScreenPoint({0, 1.5f, -0.5f});
    // Screen points have their origin at the bottom-left, image rows go top-down.
    const glm::ivec4 red = At(image, int(cube.x), kH - 1 - int(cube.y));
    const glm::ivec4 green = At(image, int(sphere.x), kH - 1 - int(sphere.y));
    const glm::ivec4 sky = At(image, int(above.x), kH - 1 - int(above.y));
    EXPECT_GT(red.r, 200) << "fully lit face";
    EXPECT_LT(red.g + red.b, 40);
    EXPECT_GT(green.g, 240);
    EXPECT_LT(green.r + green.b, 20);
    EXPECT_EQ(sky, glm::ivec4(0, 0, 255, 255)) << "the object on a culled layer is not drawn";
    EXPECT_EQ(At(image, 2, 2), glm::ivec4(0, 0, 255, 255));

    // Light turned away: the lit cube goes dark (no ambient), the unlit sphere does not change.
    sun->GetTransform()->SetEulerAngles({0, 180, 0});
    Frames(1);
    const std::vector<uint8_t> dark = Graphics::GetRenderer().ReadPixels();
    window_->Swap();
    const uint8_t* d = &dark[(size_t(kH - 1 - int(cube.y)) * kW + size_t(cube.x)) * 4];
    EXPECT_LT(d[0], 30);
    const uint8_t* g = &dark[(size_t(kH - 1 - int(sphere.y)) * kW + size_t(sphere.x)) * 4];
    EXPECT_GT(g[1], 240);
}

}  // namespace
}  // namespace engine::testing
