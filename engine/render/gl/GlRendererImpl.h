#pragma once
// The GL renderer's state, shared by its resource code (GlRenderer.cpp), its scene pass
// (GlScenePass.cpp) and its UI pass (GlUiPass.cpp).
#include "engine/render/Font.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/HandlePool.h"
#include "engine/render/gl/GlShader.h"

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace engine {

namespace gl {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

struct GpuTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    bool bottomUp = false;       // a render texture's colour: GL rows, first row at the bottom
    bool ownedByTarget = false;  // released with its render texture, not on its own
};

struct GpuTarget {
    GLuint fbo = 0, depth = 0;
    int width = 0, height = 0;
    TextureHandle color;
};

// One mesh draw as the instanced mesh shader reads it (attributes 3 to 7, one step per instance).
struct MeshInstance {
    glm::vec4 modelRows[3];  // the model matrix's first three rows (its last is 0 0 0 1)
    glm::vec4 color;
    glm::vec3 emission;
};

// Consecutive instances that share a mesh, a texture and its uv scale and offset, a shader and a
// winding: one draw call.
struct MeshRun {
    const GpuMesh* mesh = nullptr;
    GLuint texture = 0;     // 0: untextured
    bool flipV = false;     // the texture's rows run bottom-up
    glm::vec4 uvST{1, 1, 0, 0};
    bool lit = true;
    bool mirrored = false;  // the model and view turn the winding over
    bool emissive = false;  // some instance of the run has an emission
    uint32_t first = 0, count = 0;
};

// One variant of the mesh program (lit or not, textured or not, emissive or not) and its uniforms.
struct MeshProgram {
    GlShader shader;
    GLint viewProj = -1, uvST = -1, flipV = -1, toLight = -1, lightColor = -1, ambient = -1;
    uint64_t passSet = 0;  // the pass whose view and light the uniforms hold
    bool Build(bool lit, bool textured, bool emissive);
    // An unlit untextured draw adds its emission in the vertex stage: it has no emissive variant.
    static int Index(bool lit, bool textured, bool emissive) {
        return (lit ? 4 : 0) | (textured ? 2 : 0) | (emissive && (lit || textured) ? 1 : 0);
    }
};

struct SpriteVertex {  // lines and billboards
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    uint8_t color[4];
};

// A run of indices drawn with one texture (and, in the UI, one clip rect and the bounds of what
// it covers on screen).
struct Batch {
    GLuint texture = 0;
    UiRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    UiRect bounds;
    uint32_t lastQuad = ~0u;  // the UI batch's latest quad; each quad links to the one before it
};

// A vertex and index buffer pair refilled every time it is drawn.
struct DynamicBuffer {
    GLuint vao = 0, vbo = 0, ebo = 0;
    size_t vboBytes = 0, eboBytes = 0;
    void Upload(const void* vertices, size_t vertexBytes, const uint32_t* indices, size_t indexBytes);
};

}  // namespace gl

struct GlRenderer::Impl {
    gl::MeshProgram meshPrograms[8];  // by MeshProgram::Index
    uint64_t passCount = 0;            // passes drawn so far, to tell when pass uniforms are stale
    gl::GlShader sprite, ui;
    GLint spriteViewProj = -1, uiProjection = -1;

    HandlePool<MeshHandle, gl::GpuMesh> meshes;
    HandlePool<TextureHandle, gl::GpuTexture> textures;
    HandlePool<RenderTextureHandle, gl::GpuTarget> targets;
    GLuint white = 0;  // 1x1 texture for draws without one

    Font* font = nullptr;
    GlyphAtlas atlas;
    std::vector<GLuint> atlasPages;

    gl::DynamicBuffer spriteBuffer, uiBuffer;
    GLuint instanceBuffer = 0;
    std::vector<gl::MeshInstance> instances;
    std::vector<gl::MeshRun> meshRuns;
    std::vector<gl::SpriteVertex> spriteVertices;
    std::vector<uint32_t> spriteIndices;
    std::vector<gl::UiVertex> uiVertices;
    std::vector<uint32_t> uiIndices;
    std::vector<uint32_t> uiQuadBatch;  // the batch each UI quad joined, in drawing order
    std::vector<UiRect> uiQuadRect;     // where it shows
    std::vector<uint32_t> uiQuadPrev;   // and the quad before it in its batch (~0u: none)
    std::vector<gl::Batch> batches;
    std::vector<UiRect> clipStack;
    std::vector<uint32_t> order;        // draw order scratch (sorted indices)
    std::vector<float> orderDepth;

    int width = 0, height = 0;
    RenderStats stats;

    bool Init();
    void Destroy();
    const gl::GpuTexture* Texture(TextureHandle h) const { return textures.Get(h); }

    // Scene pass (GlScenePass.cpp)
    void DrawPass(const CameraPass& pass);
    void DrawMeshes(const CameraPass& pass, bool transparent);
    void CollectMeshRuns(const CameraPass& pass, bool sortByState);
    const gl::MeshProgram& UseMeshProgram(const gl::MeshRun& run, const CameraPass& pass,
                                          const gl::MeshProgram*& current);
    void DrawMeshRun(const gl::MeshRun& run);
    void DrawSprites(const CameraPass& pass);
    void AppendLine(const LineStrip& line, glm::vec3 cameraPosition, bool bottomUp);
    void AppendBillboards(const CameraPass& pass);

    // UI pass (GlUiPass.cpp)
    void DrawUi(const UiDrawList& list);
    void AppendUiQuad(const UiRect& rect, const UiRect& uv, const glm::vec4& color, GLuint texture, const UiRect& clip);
    void AppendText(const UiDrawList& list, const UiCommand& text, const UiRect& clip);
    uint32_t BatchFor(GLuint texture, const UiRect& clip, const UiRect& visible);
    bool AnyQuadOverlaps(const uint32_t* batchList, int count, const UiRect& visible) const;
    void BuildUiIndices();
    void UploadAtlas();
    GLuint AtlasPage(int page);

    void CountDraw(GLsizei indices) {
        ++stats.drawCalls;
        stats.triangles += int(indices / 3);
    }
};

}  // namespace engine
