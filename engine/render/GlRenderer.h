#pragma once
// GlRenderer: the Renderer on GL 3.3 core or GLES 3.0 (whichever context is current when it is
// made; it must stay current while the renderer lives). Per pass it draws opaque meshes (lit:
// lambert + ambient + emission; or unlit) sorted by their state, each run of one mesh, texture
// and shader as one instanced call, then blended meshes farthest first (consecutive ones of the
// same state also instanced), line strips as
// camera-facing ribbons and billboards; a pass may target a render texture (FBO, 16-bit depth).
// The UI goes last in pixel space with alpha blending and scissor clips; consecutive UI quads and
// text with the same texture and clip share one draw call, and so do interleaved ones wherever
// nothing drawn between them overlaps them. Text comes from a glyph atlas whose
// first page also holds the white block used by untextured quads.
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Font;

class GlRenderer final : public Renderer {
public:
    // None (logged) when no GL context is current or the shaders do not build.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    void BeginFrame(int width, int height) override;
    void Draw(const RenderFrame& frame) override;
    void EndFrame() override;
    std::vector<uint8_t> ReadPixels() override;

    MeshHandle CreateMesh(const Mesh& mesh) override;
    void ReleaseMesh(MeshHandle mesh) override;
    TextureHandle CreateTexture(int width, int height, std::span<const uint8_t> rgba) override;
    void ReleaseTexture(TextureHandle texture) override;
    RenderTextureHandle CreateRenderTexture(int width, int height) override;
    void ReleaseRenderTexture(RenderTextureHandle target) override;
    TextureHandle ColorTexture(RenderTextureHandle target) const override;

    bool IsAlive(MeshHandle mesh) const override;
    bool IsAlive(TextureHandle texture) const override;
    bool IsAlive(RenderTextureHandle target) const override;

    RenderStats Stats() const override;

    // The font for UI text; Font::Default() unless set. The font must outlive its use here.
    void SetFont(Font* font);

    struct Impl;

private:
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
