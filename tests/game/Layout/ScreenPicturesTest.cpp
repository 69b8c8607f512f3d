// Every posed screen drawn by the GL renderer at 1080 x 2340 (safe-area insets 100 top, 60 bottom)
// and compared with its picture in docs/screens: a layout change that moves or drops what the player
// sees fails here. With CORVANE_WRITE_SCREENS=DIR set the pictures are written to DIR instead
// (tools/screenshots.sh writes them to docs/screens), and CORVANE_SCREENS_SIZE=WxH draws them at
// another window size, without insets, to look at.
#include "LayoutWorld.h"

#include "engine/graphics/Graphics.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Screen.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace Corvane::testing {
namespace {

constexpr ScreenSize kPhone{"phone", 1080, 2340, 100, 60};

// The phone, or the size CORVANE_SCREENS_SIZE asks for when pictures are written.
ScreenSize PictureSize() {
    const char* asked = std::getenv("CORVANE_SCREENS_SIZE");
    ScreenSize size = kPhone;
    if (asked && std::getenv("CORVANE_WRITE_SCREENS") && std::sscanf(asked, "%dx%d", &size.width, &size.height) == 2 &&
        size.width > 0 && size.height > 0) {
        size.insetTop = size.insetBottom = 0;
        return size;
    }
    return kPhone;
}
// A pixel differs when a channel is off by more than this; a picture differs when more than
// kMaxShare of its pixels do (text antialiasing and float rounding stay well below both).
constexpr int kChannelTolerance = 40;
constexpr double kMaxShare = 0.004;

std::string FileNameOf(const std::string& pose) {
    std::string name;
    for (char c : pose) name += std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : '-';
    return name + ".png";
}

double DifferingShare(const engine::Image& a, const std::vector<uint8_t>& b) {
    size_t differing = 0;
    const size_t pixels = a.rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i * 4 + c]) - int(b[i * 4 + c])) > kChannelTolerance) {
                ++differing;
                break;
            }
    return pixels ? double(differing) / double(pixels) : 1.0;
}

class ScreenPicturesTest : public LayoutWorld {
protected:
    void SetUp() override {
        LayoutWorld::SetUp();
        engine::WindowOptions o;
        o.width = size_.width;
        o.height = size_.height;
        o.hidden = true;
        o.resizable = false;
        window_ = engine::Window::Create(o);
        std::unique_ptr<engine::GlRenderer> renderer = window_ ? engine::GlRenderer::Create() : nullptr;
        if (!renderer) GTEST_SKIP() << "GL did not start (needs SDL_VIDEODRIVER=offscreen with Mesa EGL)";
        engine::Graphics::SetRenderer(std::move(renderer));
    }
    void TearDown() override {
        LayoutWorld::TearDown();  // frees the GL renderer before its context goes
        engine::Graphics::Shutdown();
        window_.reset();
    }
    const ScreenSize size_ = PictureSize();
    std::unique_ptr<engine::Window> window_;
};

TEST_F(ScreenPicturesTest, EveryScreenMatchesItsPicture) {
    StartAt(size_);
    const char* writeDir = std::getenv("CORVANE_WRITE_SCREENS");
    const std::filesystem::path goldens = CORVANE_SCREENS_DIR;
    int pictures = 0;
    PoseEveryScreen([&](const std::string& pose, engine::GameObject*) {
        engine::testing::UiDriver::Frames(1);
        const std::vector<uint8_t> pixels = engine::Graphics::GetRenderer().ReadPixels();
        window_->Swap();
        ASSERT_EQ(pixels.size(), size_t(size_.width) * size_t(size_.height) * 4) << pose;
        ++pictures;
        if (writeDir) {
            EXPECT_TRUE(engine::WritePng((std::filesystem::path(writeDir) / FileNameOf(pose)).string(), pixels,
                                         size_.width, size_.height));
            return;
        }
        const engine::Image golden = engine::LoadImageFile((goldens / FileNameOf(pose)).string());
        ASSERT_EQ(golden.width, kPhone.width) << pose << ": no picture " << FileNameOf(pose) << " of that size";
        ASSERT_EQ(golden.height, kPhone.height) << pose;
        const double share = DifferingShare(golden, pixels);
        EXPECT_LE(share, kMaxShare) << pose << ": " << share * 100 << "% of the pixels differ from " << FileNameOf(pose)
                                    << " (tools/screenshots.sh redraws the pictures after a wanted change)";
    });
    EXPECT_EQ(pictures, 15);
}

}  // namespace
}  // namespace Corvane::testing
