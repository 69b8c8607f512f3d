/*
 * Stands in for a device by keeping resource sizes in handle pools and counting what a frame would
 * cost. Draw stores the frame, and VisibleMeshes then filters that stored copy by which handles
 * are alive, for the counters as well as for later callers. Each create or release call adds a log
 * entry, with index 0 when it was refused.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Error.h"

#include <chrono>

namespace engine {

void NullRenderer::BeginFrame(int width, int height) {
    // Negative sizes become 0, since ReadPixels converts both to size_t and would otherwise ask
    // for a huge buffer.
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    stats_ = RenderStats{};
}

void NullRenderer::Draw(const RenderFrame& frame) {
    auto start = std::chrono::steady_clock::now();
    // The copy has to come before the loop, because VisibleMeshes reads lastFrame_ and not the
    // argument.
    lastFrame_ = frame;
    for (size_t p = 0; p < frame.passes.size(); ++p) {
        for (const MeshDraw* d : VisibleMeshes(p)) {
            ++stats_.drawCalls;
            // Get needs no null check here: VisibleMeshes only returns draws whose mesh is alive.
            stats_.triangles += int(meshes_.Get(d->mesh)->triangles);
        }
        // A strip with fewer than two points has no segment and costs nothing, while all
        // billboards of a pass count as one call together.
        for (const LineStrip& l : frame.passes[p].lines) stats_.drawCalls += l.points.size() >= 2 ? 1 : 0;
        stats_.drawCalls += frame.passes[p].billboards.empty() ? 0 : 1;
    }
    // Each quad or text counts as its own batch, with no merging; other commands, such as clips,
    // add nothing.
    for (const UiCommand& c : frame.ui.Commands())
        if (c.type == UiCommandType::Quad || c.type == UiCommandType::Text) ++stats_.uiBatches;
    stats_.drawCalls += stats_.uiBatches;
    ++framesDrawn_;
    stats_.cpuDrawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void NullRenderer::EndFrame() {}

std::vector<uint8_t> NullRenderer::ReadPixels() { return std::vector<uint8_t>(size_t(width_) * size_t(height_) * 4, 0); }

// The pointers lead into lastFrame_, so they must not be kept past the next Draw. Liveness is
// tested at the time of the call: releasing a mesh after Draw shortens the result.
std::vector<const MeshDraw*> NullRenderer::VisibleMeshes(size_t pass) const {
    std::vector<const MeshDraw*> out;
    if (pass >= lastFrame_.passes.size()) return out;
    const CameraPass& p = lastFrame_.passes[pass];
    if (p.target && !IsAlive(p.target)) return out;  // a pass into a released target draws nothing
    // A draw without a texture passes, but one whose texture was released is dropped entirely.
    for (const MeshDraw& d : p.meshes)
        if (IsAlive(d.mesh) && (!d.texture || IsAlive(d.texture))) out.push_back(&d);
    return out;
}

MeshHandle NullRenderer::CreateMesh(const Mesh& mesh) {
    MeshHandle h;
    if (mesh.IsValid()) h = meshes_.Add({mesh.TriangleCount()});
    else Log::Error("NullRenderer::CreateMesh: invalid mesh");
    // The triangle count is logged for a refused mesh too; index 0 tells the two cases apart.
    calls_.push_back({ResourceCallType::CreateMesh, h.index, 0, 0, mesh.TriangleCount()});
    return h;
}

void NullRenderer::ReleaseMesh(MeshHandle mesh) {
    bool released = meshes_.Remove(mesh).has_value();
    calls_.push_back({ResourceCallType::ReleaseMesh, released ? mesh.index : 0});
}

TextureHandle NullRenderer::CreateTexture(int width, int height, std::span<const uint8_t> rgba) {
    TextureHandle h;
    if (width > 0 && height > 0 && rgba.size() >= size_t(width) * size_t(height) * 4)
        h = textures_.Add({width, height, false});
    else Log::Error("NullRenderer::CreateTexture: {}x{} with {} bytes", width, height, rgba.size());
    calls_.push_back({ResourceCallType::CreateTexture, h.index, width, height});
    return h;
}

// The colour texture of a render texture is refused and stays alive, as its target still refers to
// it.
void NullRenderer::ReleaseTexture(TextureHandle texture) {
    const TextureInfo* info = textures_.Get(texture);
    bool released = info && !info->ownedByTarget && textures_.Remove(texture).has_value();
    if (info && info->ownedByTarget) Log::Error("ReleaseTexture: a render texture's colour is released with it");
    calls_.push_back({ResourceCallType::ReleaseTexture, released ? texture.index : 0});
}

RenderTextureHandle NullRenderer::CreateRenderTexture(int width, int height) {
    RenderTextureHandle h;
    // The colour entry lives in the ordinary texture pool, so draws can sample it like any
    // texture; the true flag marks it as owned by the target.
    if (width > 0 && height > 0) h = targets_.Add({width, height, textures_.Add({width, height, true})});
    else Log::Error("NullRenderer::CreateRenderTexture: bad size {}x{}", width, height);
    calls_.push_back({ResourceCallType::CreateRenderTexture, h.index, width, height});
    return h;
}

void NullRenderer::ReleaseRenderTexture(RenderTextureHandle target) {
    std::optional<TargetInfo> info = targets_.Remove(target);
    // The colour goes straight out of the pool, since ReleaseTexture would refuse it, and gets no
    // log entry of its own.
    if (info) textures_.Remove(info->color);
    calls_.push_back({ResourceCallType::ReleaseRenderTexture, info ? target.index : 0});
}

TextureHandle NullRenderer::ColorTexture(RenderTextureHandle target) const {
    const TargetInfo* info = targets_.Get(target);
    return info ? info->color : TextureHandle{};
}

}  // namespace engine
