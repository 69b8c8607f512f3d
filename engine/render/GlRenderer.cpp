// GlRenderer: creation, resources and the frame's outline. The passes themselves are in
// gl/GlScenePass.cpp and gl/GlUiPass.cpp.
#include "engine/render/GlRenderer.h"

#include "engine/core/Error.h"
#include "engine/render/gl/GlRendererImpl.h"
#include "engine/render/gl/ShaderSources.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstring>

namespace engine {

using namespace gl;

// Copies the data to the start of both buffers, replacing the previous upload. The VAO is bound
// first because it records the index buffer binding, and it is still bound on return.
void gl::DynamicBuffer::Upload(const void* vertices, size_t vertexBytes, const uint32_t* indices, size_t indexBytes) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Growing to twice the need avoids a new allocation for each small increase: 1000 bytes into a
    // 600-byte buffer allocates 2000, and later uploads up to 2000 reuse it. Buffers never shrink
    // here.
    if (vertexBytes > vboBytes) {
        vboBytes = vertexBytes * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes), vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    if (indexBytes > eboBytes) {
        eboBytes = indexBytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(eboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indexBytes), indices);
}

namespace {

// Leaves the new texture bound, which CreateRenderTexture relies on. Null pixels reserve the
// storage without filling it.
GLuint MakeTexture(int width, int height, const void* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The unpack settings are global GL state, so they are set to tightly packed rows here,
    // whatever an earlier upload left behind.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter expects mipmaps. With just level 0 present, the texture would
    // be incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

// Position, uv and colour attribute layout shared by the sprite and UI buffers.
template <class V>
void SetupDynamic(DynamicBuffer& b, GLint positionSize, GLenum colorType, GLboolean colorNormalized) {
    // Sizes are not set here: Upload allocates the storage when the first data arrives.
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ebo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, uv)));
    glEnableVertexAttribArray(2);
    // With normalising on, colour bytes reach the shader as 0 to 1, so 255 reads as 1.0; float
    // colours pass through as they are.
    glVertexAttribPointer(2, 4, colorType, colorNormalized, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
    // Unbinding the VAO keeps later index buffer binds from changing the one it has recorded.
    glBindVertexArray(0);
}

// A software GL driver allocates its per-frame vertex and binning storage afresh and frees it
// when the frame is rasterised. With glibc's default trim threshold that memory goes back to the
// kernel and faults in again page by page on the next frame, up to a third of a frame's CPU time
// on a busy machine. The process keeps up to this much freed heap at the top instead.
void KeepFreedHeap() {
#if defined(__GLIBC__)
    // 256 << 20 is 268,435,456 bytes, or 256 MiB. The setting covers the whole process, not just
    // the GL driver.
    constexpr int kKeptHeapBytes = 256 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
#endif
}

void DeleteMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
}

}  // namespace

// Each flag becomes a define placed in front of the same two sources, so the variants differ only
// in what the preprocessor keeps. The uniform locations are looked up once, after linking has
// succeeded.
bool gl::MeshProgram::Build(bool lit, bool textured, bool emissive) {
    std::string defines;
    if (lit) defines += "#define LIT\n";
    if (textured) defines += "#define TEXTURED\n";
    if (emissive) defines += "#define EMISSIVE\n";
    if (!shader.Build(defines, shaders::kMeshVertex, shaders::kMeshFragment)) return false;
    viewProj = shader.Uniform("uViewProj");
    uvST = shader.Uniform("uUvST");
    flipV = shader.Uniform("uFlipV");
    toLight = shader.Uniform("uToLight");
    lightColor = shader.Uniform("uLightColor");
    ambient = shader.Uniform("uAmbient");
    return true;
}

bool GlRenderer::Impl::Init() {
    using namespace shaders;
    for (int i = 0; i < 8; ++i) {
        // The slot number is read as three bits: 5 is 4 + 1, so lit and emissive without texture.
        // A slot is built only if Index maps its flags back to that slot; other combinations use
        // the slot Index gives.
        const bool lit = i & 4, textured = i & 2, emissive = i & 1;
        if (MeshProgram::Index(lit, textured, emissive) == i && !meshPrograms[i].Build(lit, textured, emissive))
            return false;
    }
    if (!sprite.Build("", kSpriteVertex, kTintedFragment) || !ui.Build("", kSpriteVertex, kTintedFragment)) return false;
    spriteViewProj = sprite.Uniform("uViewProj");
    uiProjection = ui.Uniform("uViewProj");

    // Multiplying by opaque white leaves a colour unchanged, so untextured drawing can share a
    // textured shader.
    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    white = MakeTexture(1, 1, whitePixel);
    // Sprites carry 3D positions and float colours; UI vertices carry 2D positions and byte
    // colours.
    SetupDynamic<SpriteVertex>(spriteBuffer, 3, GL_FLOAT, GL_FALSE);
    SetupDynamic<UiVertex>(uiBuffer, 2, GL_UNSIGNED_BYTE, GL_TRUE);
    glGenBuffers(1, &instanceBuffer);
    return true;
}

// Also runs after an Init that stopped early. GL ignores the name 0 in delete calls, so objects
// that were never made do no harm.
void GlRenderer::Impl::Destroy() {
    meshes.ForEach(DeleteMesh);
    textures.ForEach([](GpuTexture& t) { glDeleteTextures(1, &t.id); });
    // The colour textures of the targets sit in the texture pool and were deleted just above, so
    // only the framebuffer and depth buffer remain.
    targets.ForEach([](GpuTarget& t) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteRenderbuffers(1, &t.depth);
    });
    for (DynamicBuffer* b : {&spriteBuffer, &uiBuffer}) {
        GpuMesh buffers{b->vao, b->vbo, b->ebo, 0};
        DeleteMesh(buffers);
    }
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    if (!atlasPages.empty()) glDeleteTextures(GLsizei(atlasPages.size()), atlasPages.data());
    if (white) glDeleteTextures(1, &white);
}

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    // Everything below calls GL, which needs a context current on this thread.
    ENGINE_FAIL_IF_V(!SDL_GL_GetCurrentContext(), nullptr, "no current GL context");
    KeepFreedHeap();
    auto impl = std::make_unique<Impl>();
    if (!impl->Init()) {
        // Impl's GL objects are released by an explicit Destroy, so the failure path has to call
        // it too.
        impl->Destroy();
        Log::Error("GlRenderer: shaders did not build");
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The GL context must still be current here, so the renderer has to go before the window.
GlRenderer::~GlRenderer() { impl_->Destroy(); }

// Keeps the pointer without taking ownership, so the font must outlive its use by the renderer.
void GlRenderer::SetFont(Font* font) { impl_->font = font; }

void GlRenderer::BeginFrame(int width, int height) {
    // A minimised window can report 0 x 0. Raising each side to 1 keeps the frame size usable and
    // lets Draw take width 0 to mean that no frame has begun.
    impl_->width = width > 0 ? width : 1;
    impl_->height = height > 0 ? height : 1;
    impl_->stats = RenderStats{};
}

void GlRenderer::Draw(const RenderFrame& frame) {
    // Camera passes run in the order given and the UI comes last, so it lands on top.
    ENGINE_FAIL_IF(impl_->width == 0, "Draw before the first BeginFrame");
    auto start = std::chrono::steady_clock::now();
    for (const CameraPass& pass : frame.passes) impl_->DrawPass(pass);
    impl_->DrawUi(frame.ui);
    // Added up, so several Draw calls between two BeginFrames report their total. This is time
    // spent on the CPU issuing calls; the GPU may still be working afterwards.
    impl_->stats.cpuDrawMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void GlRenderer::EndFrame() {
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the default framebuffer at the size given to BeginFrame and returns RGBA rows from the top
// down. It waits for the GPU to finish the pending drawing.
std::vector<uint8_t> GlRenderer::ReadPixels() {
    const int w = impl_->width, h = impl_->height;
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    const size_t stride = size_t(w) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from both ends towards the middle. With h = 5, rows 0 and 4 swap, then 1 and 3,
    // and row 2 stays where it is.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = pixels.data() + size_t(y) * stride;
        uint8_t* b = pixels.data() + size_t(h - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    return pixels;
}

MeshHandle GlRenderer::CreateMesh(const Mesh& mesh) {
    ENGINE_FAIL_IF_V(!mesh.IsValid(), MeshHandle{}, "invalid mesh ({} positions, {} indices)", mesh.positions.size(),
                     mesh.indices.size());
    struct Vertex {
        glm::vec3 position, normal;
        glm::vec2 uv;
    };
    // Interleaves the separate arrays into one buffer. Missing normals become straight up and
    // missing uvs become 0, so all meshes share one attribute layout.
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.positions[i];
        vertices[i].normal = mesh.normals.empty() ? glm::vec3(0, 1, 0) : mesh.normals[i];
        vertices[i].uv = mesh.uvs.empty() ? glm::vec2(0) : mesh.uvs[i];
    }
    GpuMesh m;
    m.indexCount = GLsizei(mesh.indices.size());
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Unbound before anything else can bind an index buffer, which would otherwise replace this
    // mesh's.
    glBindVertexArray(0);
    return impl_->meshes.Add(m);
}

void GlRenderer::ReleaseMesh(MeshHandle mesh) {
    // Removing the handle first means a second release finds nothing and stops at the check,
    // without deleting GL names twice.
    std::optional<GpuMesh> m = impl_->meshes.Remove(mesh);
    ENGINE_FAIL_IF(!m, "dead mesh handle {}", mesh.index);
    DeleteMesh(*m);
}

TextureHandle GlRenderer::CreateTexture(int width, int height, std::span<const uint8_t> rgba) {
    // Four bytes per pixel: a 2 x 2 image needs at least 16. Extra bytes are accepted and not
    // read.
    ENGINE_FAIL_IF_V(width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4, TextureHandle{},
                     "{}x{} with {} bytes", width, height, rgba.size());
    return impl_->textures.Add({MakeTexture(width, height, rgba.data()), width, height, false, false});
}

void GlRenderer::ReleaseTexture(TextureHandle texture) {
    const GpuTexture* t = impl_->textures.Get(texture);
    ENGINE_FAIL_IF(!t, "dead texture handle {}", texture.index);
    // Deleting the colour texture alone would leave the framebuffer drawing into nothing, so
    // ReleaseRenderTexture handles both together.
    ENGINE_FAIL_IF(t->ownedByTarget, "a render texture's colour is released with the render texture");
    // The GL name is read through t, which points into the pool, so this comes before Remove.
    glDeleteTextures(1, &t->id);
    impl_->textures.Remove(texture);
}

RenderTextureHandle GlRenderer::CreateRenderTexture(int width, int height) {
    ENGINE_FAIL_IF_V(width <= 0 || height <= 0, RenderTextureHandle{}, "bad size {}x{}", width, height);
    GpuTarget t;
    t.width = width;
    t.height = height;
    GLuint color = MakeTexture(width, height, nullptr);
    // Acts on the texture MakeTexture left bound. Clamping replaces its repeat mode, so filtering
    // at one edge does not pull in colour from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // The status is read while the framebuffer is still bound, then the default one is restored
    // for both outcomes.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("CreateRenderTexture: framebuffer incomplete (0x{:x})", unsigned(status));
        // Nothing has entered a pool yet, so the three GL objects are deleted by hand.
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteRenderbuffers(1, &t.depth);
        glDeleteTextures(1, &color);
        return {};
    }
    // Pooling the colour texture gives it an ordinary handle for drawing, while its ownership flag
    // makes ReleaseTexture refuse it.
    t.color = impl_->textures.Add({color, width, height, true, true});
    return impl_->targets.Add(t);
}

void GlRenderer::ReleaseRenderTexture(RenderTextureHandle target) {
    std::optional<GpuTarget> t = impl_->targets.Remove(target);
    ENGINE_FAIL_IF(!t, "dead render texture handle {}", target.index);
    glDeleteFramebuffers(1, &t->fbo);
    glDeleteRenderbuffers(1, &t->depth);
    // The colour handle dies with its target, so materials or UI still holding it will find it no
    // longer alive.
    if (std::optional<GpuTexture> color = impl_->textures.Remove(t->color)) glDeleteTextures(1, &color->id);
}

// A dead target gives a default handle and logs nothing.
TextureHandle GlRenderer::ColorTexture(RenderTextureHandle target) const {
    const GpuTarget* t = impl_->targets.Get(target);
    return t ? t->color : TextureHandle{};
}

bool GlRenderer::IsAlive(MeshHandle mesh) const { return impl_->meshes.Get(mesh) != nullptr; }
bool GlRenderer::IsAlive(TextureHandle texture) const { return impl_->textures.Get(texture) != nullptr; }
bool GlRenderer::IsAlive(RenderTextureHandle target) const { return impl_->targets.Get(target) != nullptr; }

RenderStats GlRenderer::Stats() const { return impl_->stats; }

}  // namespace engine
