#pragma once
// NullRenderer: a Renderer with no window and no GL, for headless runs and tests. It keeps a copy
// of the last frame it was asked to draw and a log of every resource call, so a test can check
// what would be visible and in which order. Handles live and die exactly as in GlRenderer.
// Made with keepFrames false (the headless game, benchmarks), it takes no frames: nothing reads them.
#include "engine/render/HandlePool.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

enum class ResourceCallType {
    CreateMesh,
    ReleaseMesh,
    CreateTexture,
    ReleaseTexture,
    CreateRenderTexture,
    ReleaseRenderTexture,
};

struct ResourceCall {
    ResourceCallType type;
    uint32_t index = 0;  // the handle made or released (0 when refused)
    int width = 0, height = 0;  // textures and render textures
    size_t triangles = 0;       // meshes
};

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(bool keepFrames = true) : keepFrames_(keepFrames) {}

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

    bool IsAlive(MeshHandle mesh) const override { return meshes_.Get(mesh) != nullptr; }
    bool IsAlive(TextureHandle texture) const override { return textures_.Get(texture) != nullptr; }
    bool IsAlive(RenderTextureHandle target) const override { return targets_.Get(target) != nullptr; }

    RenderStats Stats() const override { return stats_; }
    bool ConsumesFrames() const override { return keepFrames_; }

    const RenderFrame& LastFrame() const { return lastFrame_; }
    const std::vector<ResourceCall>& Calls() const { return calls_; }
    int FramesDrawn() const { return framesDrawn_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The mesh draws of one pass whose mesh (and texture, if any) are alive, in drawing order (what GL would show).
    std::vector<const MeshDraw*> VisibleMeshes(size_t pass) const;
    void ClearCalls() { calls_.clear(); }

private:
    struct MeshInfo {
        size_t triangles;
    };
    struct TextureInfo {
        int width, height;
        bool ownedByTarget;
    };
    struct TargetInfo {
        int width, height;
        TextureHandle color;
    };

    HandlePool<MeshHandle, MeshInfo> meshes_;
    HandlePool<TextureHandle, TextureInfo> textures_;
    HandlePool<RenderTextureHandle, TargetInfo> targets_;
    std::vector<ResourceCall> calls_;
    RenderFrame lastFrame_;
    RenderStats stats_;
    int width_ = 0, height_ = 0;
    int framesDrawn_ = 0;
    bool keepFrames_ = true;
};

}  // namespace engine
