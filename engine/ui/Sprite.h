#pragma once
// Sprite: a picture for Image, loaded by resource path from a PNG (or another format stb_image
// reads). It keeps the decoded pixels and uploads them once to the UI system's renderer when first
// drawn; with no renderer (headless tests) it has no texture and images draw their colour alone.
#include "engine/assets/Asset.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderHandles.h"

namespace engine {

class Renderer;

class Sprite : public Asset {
    ENGINE_TYPE_NAME(Sprite)
public:
    Sprite() = default;
    explicit Sprite(engine::Image pixels) : pixels_(std::move(pixels)) {}

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    const engine::Image& Pixels() const { return pixels_; }
    // The texture on `renderer`, uploaded on first use; none without a renderer or pixels.
    TextureHandle Texture(Renderer* renderer);

    // Registers the loader for .png files (RegisterUiTypes calls it).
    static void RegisterLoader();

private:
    engine::Image pixels_;
    Renderer* uploadedTo_ = nullptr;
    TextureHandle texture_;
};

}  // namespace engine
