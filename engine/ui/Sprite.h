#pragma once
// Sprite: a picture for Image, loaded by resource path from an SVG, a PNG or another format
// stb_image reads.
//
// A raster sprite keeps its decoded pixels and uploads them once to the UI system's renderer when
// first drawn. A vector sprite (SVG) keeps its text and is rasterised at the size it is drawn at,
// rounded up to a few steps, one texture per step, so that an icon stays sharp on every screen and
// two images of one icon at different sizes do not fight over one texture. With no renderer
// (headless runs) a sprite has no texture and images draw their colour alone. A file that cannot be
// read loads as a placeholder checker, and the loader logs why. A sprite that goes (the assets a
// scene change no longer uses) releases its textures, when the UI system's renderer that made them
// is still the one in place.
#include "engine/assets/Asset.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderHandles.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Renderer;

class Sprite : public Asset {
    ENGINE_TYPE_NAME(Sprite)
public:
    Sprite() = default;
    explicit Sprite(engine::Image pixels) : pixels_(std::move(pixels)) {}
    ~Sprite() override;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // A vector sprite from SVG text; none (and the reason in `error`) when it cannot be read.
    static std::shared_ptr<Sprite> FromSvg(std::string svg, std::string* error = nullptr);
    // The picture shown for a file that could not be read.
    static std::shared_ptr<Sprite> Placeholder();

    bool IsVector() const { return !svg_.empty(); }
    bool IsPlaceholder() const { return placeholder_; }
    // The picture's own size (for SVG, its width and height attributes).
    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    // Raster: the pixels. Vector: the picture at its own size.
    const engine::Image& Pixels() const { return pixels_; }

    // The texture on `renderer` for drawing over `pixelWidth` x `pixelHeight` screen pixels (a
    // raster sprite ignores the size); none without a renderer or pixels.
    TextureHandle Texture(Renderer* renderer, float pixelWidth = 0.f, float pixelHeight = 0.f);
    // The width a vector sprite is rasterised at to cover that many pixels: the picture's aspect
    // ratio is kept, so the width covers both sides, rounded up to the next step.
    int RasterWidthFor(float pixelWidth, float pixelHeight) const;

    // Registers the loaders for .svg and .png files (RegisterUiTypes calls it).
    static void RegisterLoader();

private:
    TextureHandle RasterTexture(Renderer* renderer);
    TextureHandle VectorTexture(Renderer* renderer, int width);
    void ReleaseTextures();

    engine::Image pixels_;
    std::string svg_;
    bool placeholder_ = false;
    Renderer* uploadedTo_ = nullptr;
    uint64_t uploadGeneration_ = 0;  // UiSystem::RendererGeneration when uploadedTo_ was taken
    TextureHandle texture_;
    std::map<int, TextureHandle> sized_;  // vector: textures by rasterised width
};

}  // namespace engine
