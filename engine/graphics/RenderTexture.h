#pragma once
// RenderTexture: an off-screen colour (RGBA8) and 16-bit depth target of a given size. Create()
// makes it on the renderer in use at once; Release() frees the device memory (also on destruction).
// A camera draws into it through Camera::SetTargetTexture; the UI shows ColorTexture() in a RawImage.
#include "engine/render/RenderHandles.h"

namespace engine {

class RenderTexture {
public:
    static constexpr int kDepthBits = 16;

    RenderTexture(int width, int height) : width_(width), height_(height) {}
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // False (logged) for a size that is not positive or a renderer that refuses it.
    bool Create();
    void Release();
    // Made and still alive on the renderer in use.
    bool IsCreated() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    RenderTextureHandle Handle() const { return handle_; }
    TextureHandle ColorTexture() const;

private:
    int width_;
    int height_;
    RenderTextureHandle handle_;
};

}  // namespace engine
