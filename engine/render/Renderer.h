#pragma once
// Renderer: draws RenderFrames and owns the GPU resources they refer to. One frame is
// BeginFrame(size) -> Draw(frame) -> EndFrame(); ReadPixels returns what the last frame left on
// the screen (before the window swaps). Resources are made and released through handles; a
// released or stale handle is refused where it is released, and an item that names one (its mesh,
// its texture or its target) draws nothing.
// Backends: GlRenderer (GL 3.3 core / GLES 3.0) and NullRenderer (records, draws nothing).
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderHandles.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int uiBatches = 0;       // draw calls of the UI pass (part of drawCalls)
    double cpuDrawMs = 0.0;  // time spent in Draw on the CPU
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(int width, int height) = 0;
    virtual void Draw(const RenderFrame& frame) = 0;
    virtual void EndFrame() = 0;
    // RGBA8 of the screen, rows top-down, width * height * 4 bytes.
    virtual std::vector<uint8_t> ReadPixels() = 0;

    virtual MeshHandle CreateMesh(const Mesh& mesh) = 0;
    virtual void ReleaseMesh(MeshHandle mesh) = 0;
    // rgba: width * height * 4 bytes, rows top-down.
    virtual TextureHandle CreateTexture(int width, int height, std::span<const uint8_t> rgba) = 0;
    virtual void ReleaseTexture(TextureHandle texture) = 0;
    // Colour RGBA8 and a 16-bit depth buffer, allocated at once.
    virtual RenderTextureHandle CreateRenderTexture(int width, int height) = 0;
    // Frees both buffers; the colour texture's handle dies with it.
    virtual void ReleaseRenderTexture(RenderTextureHandle target) = 0;
    // The render texture's colour buffer as a texture for meshes and UI quads.
    virtual TextureHandle ColorTexture(RenderTextureHandle target) const = 0;

    virtual bool IsAlive(MeshHandle mesh) const = 0;
    virtual bool IsAlive(TextureHandle texture) const = 0;
    virtual bool IsAlive(RenderTextureHandle target) const = 0;

    virtual RenderStats Stats() const = 0;

    // Whether anything looks at the frames this renderer is given. When not (a headless run with
    // no screenshot), the engine builds no frame and no UI draw list at all.
    virtual bool ConsumesFrames() const { return true; }

    // Decodes an image file and uploads it; none (logged) when the file cannot be read.
    TextureHandle LoadTexture(const std::string& path);
};

}  // namespace engine
