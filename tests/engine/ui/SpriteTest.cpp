// Sprites from SVG: rasterised at the size they are drawn at, one texture per size step, and a
// logged placeholder for a file that cannot be read.
#include "UiTestFixture.h"

#include "engine/assets/Resources.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine::testing {
namespace {

// A 2:1 picture, red on its left half and transparent on its right.
constexpr const char* kHalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"
  viewBox="0 0 64 32"><rect x="0" y="0" width="32" height="32" fill="#ff0000"/></svg>)";

class SpriteTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UiSystem::SetRenderer(&renderer);
        dir = std::filesystem::temp_directory_path() / ("corvane-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Sprites");
        Resources::SetContentRoot(dir.string());
    }
    void TearDown() override {
        UiSystem::SetRenderer(nullptr);
        std::filesystem::remove_all(dir);
        UiTest::TearDown();
    }
    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Sprites" / name, std::ios::binary) << text;
    }
    std::vector<int> TextureWidthsCreated() const {
        std::vector<int> widths;
        for (const ResourceCall& c : renderer.Calls())
            if (c.type == ResourceCallType::CreateTexture) widths.push_back(c.width);
        return widths;
    }
    static size_t Releases(const NullRenderer& r) {
        return size_t(std::count_if(r.Calls().begin(), r.Calls().end(),
                                    [](const ResourceCall& c) { return c.type == ResourceCallType::ReleaseTexture; }));
    }
    void DrawFrame() {
        UiSystem::UpdateLayout();
        UiDrawList list;
        UiSystem::BuildDrawList(list);
    }

    NullRenderer renderer;
    std::filesystem::path dir;
};

TEST_F(SpriteTest, SvgIsReadAtItsOwnSizeWithItsColours) {
    std::shared_ptr<Sprite> s = Sprite::FromSvg(kHalfRed);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsVector());
    EXPECT_EQ(s->Width(), 64);
    EXPECT_EQ(s->Height(), 32);
    const auto pixel = [&](int x, int y) { return &s->Pixels().rgba[(size_t(y) * 64 + size_t(x)) * 4]; };
    EXPECT_EQ(pixel(8, 16)[0], 255);
    EXPECT_EQ(pixel(8, 16)[1], 0);
    EXPECT_EQ(pixel(8, 16)[3], 255);
    EXPECT_EQ(pixel(56, 16)[3], 0);
}

TEST_F(SpriteTest, RasterWidthCoversTheDrawnRectangleInSteps) {
    std::shared_ptr<Sprite> s = Sprite::FromSvg(kHalfRed);
    ASSERT_NE(s, nullptr);
    struct Case { float w, h; int width; };
    for (Case c : {Case{100, 50, 128}, Case{100, 100, 256}, Case{10, 2, 16}, Case{0, 0, 64}, Case{9000, 10, 2048},
                   Case{-5, -5, 64}}) {
        EXPECT_EQ(s->RasterWidthFor(c.w, c.h), c.width) << c.w << "x" << c.h;
    }
}

TEST_F(SpriteTest, ImagesOfOneIconAtTwoSizesKeepOneTextureEach) {
    WriteFile("Half.svg", kHalfRed);
    auto sprite = Resources::Load<Sprite>("Sprites/Half");
    ASSERT_NE(sprite, nullptr);
    GameObject* canvas = MakeCanvas("Canvas");
    MakeBox("Small", canvas, {40, 20})->GetComponent<UiImage>()->SetSprite(sprite);
    MakeBox("Large", canvas, {300, 150})->GetComponent<UiImage>()->SetSprite(sprite);
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(TextureWidthsCreated(), (std::vector<int>{48, 384}));
}

// A scene change drops the sprites nothing uses: their textures go with them, but only on the
// renderer that made them, never on one installed since.
TEST_F(SpriteTest, ASpriteThatGoesReleasesItsTexturesOnTheRendererThatMadeThem) {
    WriteFile("Half.svg", kHalfRed);
    {
        auto sprite = Resources::Load<Sprite>("Sprites/Half");
        ASSERT_NE(sprite, nullptr);
        sprite->Texture(&renderer, 40, 20);
        sprite->Texture(&renderer, 300, 150);
    }
    EXPECT_EQ(Releases(renderer), 0u);  // the cache still holds it
    EXPECT_EQ(Resources::UnloadUnused(), 1u);
    EXPECT_EQ(Releases(renderer), 2u);

    // A renderer installed since, even at the same address, does not own the old textures.
    auto old = Sprite::FromSvg(kHalfRed);
    old->Texture(&renderer, 40, 20);
    UiSystem::SetRenderer(nullptr);
    UiSystem::SetRenderer(&renderer);
    old.reset();
    EXPECT_EQ(Releases(renderer), 2u);
}

TEST_F(SpriteTest, UnreadablePicturesLoadAsALoggedPlaceholder) {
    WriteFile("Broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"");
    WriteFile("NotSvg.svg", "a plain text file");
    WriteFile("BadPng.png", "not a png");
    for (const char* name : {"Broken.svg", "NotSvg.svg", "BadPng.png"}) {
        const std::string file(name);
        LogCapture log;
        auto sprite = Resources::Load<Sprite>("Sprites/" + file.substr(0, file.size() - 4));
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(sprite->IsPlaceholder()) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << name;
        EXPECT_TRUE(log.Contains(file)) << name;
        // It still draws, as its checker.
        EXPECT_TRUE(sprite->Texture(&renderer, 100, 100)) << name;
    }
}

}  // namespace
}  // namespace engine::testing
