/*
 * Makes, frees and reports on one off-screen target held by a handle, asking the renderer whether
 * a set handle is still alive.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    if (width_ <= 0 || height_ <= 0) {
        Log::Error("RenderTexture: cannot create a texture of {} x {}", width_, height_);
        return false;
    }
    handle_ = Graphics::GetRenderer().CreateRenderTexture(width_, height_);
    return IsCreated();
}

void RenderTexture::Release() {
    if (IsCreated()) Graphics::GetRenderer().ReleaseRenderTexture(handle_);
    // The handle is cleared even when the renderer no longer knows it, so a second Release does
    // nothing.
    handle_ = {};
}

bool RenderTexture::IsCreated() const { return handle_ && Graphics::GetRenderer().IsAlive(handle_); }

TextureHandle RenderTexture::ColorTexture() const {
    return IsCreated() ? Graphics::GetRenderer().ColorTexture(handle_) : TextureHandle{};
}

}  // namespace engine
