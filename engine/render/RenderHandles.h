#pragma once
// Handles to GPU resources made through a Renderer: a slot index and the slot's generation when
// the resource was made. Releasing a resource bumps its slot's generation, so every old handle to
// it reads as dead and draws nothing, even after the slot is reused. Index 0 is never used, so a
// default-constructed handle is "none".
#include <cstdint>

namespace engine {

template <class Tag>
struct RenderHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNone() const { return index == 0; }
    explicit operator bool() const { return index != 0; }
    friend bool operator==(RenderHandle a, RenderHandle b) = default;
};

struct MeshTag;
struct TextureTag;
struct RenderTextureTag;

using MeshHandle = RenderHandle<MeshTag>;
// Images, and the colour buffers of render textures (see Renderer::ColorTexture).
using TextureHandle = RenderHandle<TextureTag>;
using RenderTextureHandle = RenderHandle<RenderTextureTag>;

}  // namespace engine
