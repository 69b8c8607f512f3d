/*
 * Builds sprites from PNG and SVG files and hands out textures for them, uploaded on first use. A
 * raster picture has one texture; a vector picture is rasterised again for each width step that
 * drawing asks for and cached by width. The cached handles belong to one renderer and one
 * generation, and Texture forgets them when either changes. Files that cannot be read become
 * placeholder sprites.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorImage.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Rasterised widths: a drawn size is rounded up to the next step, so a tween that grows an icon
// rasterises it a handful of times rather than every frame.
constexpr std::array<int, 15> kWidthSteps{16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048};

// A width of 100 gives 128; widths above 2048 get 2048.
int StepFor(float width) {
    for (int step : kWidthSteps)
        if (float(step) >= width) return step;
    return kWidthSteps.back();
}

bool ReadText(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg, std::string* error) {
    // Rasterised once at its own size, which checks the source and supplies the aspect ratio and
    // the fallback pixels.
    RasteriseResult natural = RasteriseSvg(svg);
    if (natural.image.IsEmpty()) {
        if (error) *error = natural.error;
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(std::move(natural.image));
    sprite->svg_ = std::move(svg);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder() {
    auto sprite = std::make_shared<Sprite>(PlaceholderImage());
    sprite->placeholder_ = true;
    return sprite;
}

int Sprite::RasterWidthFor(float pixelWidth, float pixelHeight) const {
    const float aspect = pixels_.height > 0 ? float(pixels_.width) / float(pixels_.height) : 1.f;
    // Finds the width at which the picture covers both sides: 200 x 100 pixels drawn at 50 x 60
    // need max(50, 60 * 2) = 120, so step 128.
    float width = std::max(pixelWidth, pixelHeight * aspect);
    if (!std::isfinite(width) || width <= 0.f) width = float(pixels_.width);
    return StepFor(width);
}

Sprite::~Sprite() { ReleaseTextures(); }

void Sprite::ReleaseTextures() {
    Renderer* current = UiSystem::GetRenderer();
    // Handles from another renderer mean nothing to the current one, so nothing is released then.
    // The generation is compared too, because a later renderer may sit at the same address.
    if (!current || current != uploadedTo_ || uploadGeneration_ != UiSystem::RendererGeneration()) return;
    std::vector<TextureHandle> made;  // a width whose rasterising failed holds texture_ again
    if (texture_) made.push_back(texture_);
    for (const auto& [width, texture] : sized_)
        if (texture && std::find(made.begin(), made.end(), texture) == made.end()) made.push_back(texture);
    for (TextureHandle texture : made)
        if (current->IsAlive(texture)) current->ReleaseTexture(texture);
}

TextureHandle Sprite::Texture(Renderer* renderer, float pixelWidth, float pixelHeight) {
    if (!renderer || pixels_.IsEmpty()) return {};
    const uint64_t generation = UiSystem::RendererGeneration();
    if (uploadedTo_ != renderer || uploadGeneration_ != generation) {
        uploadedTo_ = renderer;
        uploadGeneration_ = generation;
        texture_ = {};
        sized_.clear();
    }
    return IsVector() ? VectorTexture(renderer, RasterWidthFor(pixelWidth, pixelHeight)) : RasterTexture(renderer);
}

TextureHandle Sprite::RasterTexture(Renderer* renderer) {
    // Covers both the first use and a texture the renderer no longer has.
    if (!renderer->IsAlive(texture_)) texture_ = renderer->CreateTexture(pixels_.width, pixels_.height, pixels_.rgba);
    return texture_;
}

TextureHandle Sprite::VectorTexture(Renderer* renderer, int width) {
    // The first request for a width adds an empty handle, which is then filled below through the
    // reference.
    TextureHandle& texture = sized_[width];
    if (renderer->IsAlive(texture)) return texture;
    RasteriseResult r = RasteriseSvg(svg_, width);
    if (r.image.IsEmpty()) {
        Log::Error("Sprite '{}': cannot rasterise at width {}: {}; drawing it at its own size", Name(), width,
                   r.error);
        texture = RasterTexture(renderer);  // kept for this width, so the error shows once
        return texture;
    }
    texture = renderer->CreateTexture(r.image.width, r.image.height, r.image.rgba);
    return texture;
}

void Sprite::RegisterLoader() {
    Resources::RegisterFileLoader(".png", [](const std::string& file) -> std::shared_ptr<Asset> {
        engine::Image pixels = LoadImageFile(file);
        // A placeholder keeps the loader from returning null for a picture that cannot be read.
        if (pixels.IsEmpty()) return Placeholder();
        return std::make_shared<Sprite>(std::move(pixels));
    });
    Resources::RegisterFileLoader(".svg", [](const std::string& file) -> std::shared_ptr<Asset> {
        // The initial text is the reason logged when ReadText fails; FromSvg replaces it when
        // rasterising fails.
        std::string text, error = "cannot open the file";
        std::shared_ptr<Sprite> sprite;
        if (ReadText(file, text)) sprite = FromSvg(std::move(text), &error);
        if (sprite) return sprite;
        Log::Error("Sprite: cannot read the SVG picture '{}' ({}); showing a placeholder", file, error);
        return Placeholder();
    });
}

}  // namespace engine
