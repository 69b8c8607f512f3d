// GlRenderer's UI pass: quads and text in pixel space, batched by texture and clip rect.
#include "engine/render/Utf8.h"
#include "engine/render/gl/GlRendererImpl.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using namespace gl;

namespace {

// Rounds to the nearest byte (halves up), as lround would for these non-negative values.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Whether the two rects share some area (as a non-empty Intersect).
bool Overlaps(const UiRect& a, const UiRect& b) {
    return std::min(a.Right(), b.Right()) > std::max(a.x, b.x) && std::min(a.Bottom(), b.Bottom()) > std::max(a.y, b.y);
}

UiRect Union(const UiRect& a, const UiRect& b) {
    float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.Right(), b.Right()) - l, std::max(a.Bottom(), b.Bottom()) - t};
}

// How many batches back a quad may look for one it can join, and how many later quads it may
// test for overlap on the way.
constexpr int kBatchLookBack = 32;
constexpr size_t kOverlapBudget = 512;

}  // namespace

GLuint GlRenderer::Impl::AtlasPage(int page) {
    while (int(atlasPages.size()) <= page) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        int size = atlas.PageSize();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Coverage reads as white with that alpha, so one shader serves images and text.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        atlasPages.push_back(id);
    }
    return atlasPages[size_t(page)];
}

void GlRenderer::Impl::UploadAtlas() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (int page = 0; page < atlas.PageCount(); ++page) {
        int first = 0, last = 0;
        atlas.DirtyRows(page, first, last);
        if (first == last) continue;
        glBindTexture(GL_TEXTURE_2D, AtlasPage(page));
        int size = atlas.PageSize();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size, last - first, GL_RED, GL_UNSIGNED_BYTE,
                        atlas.PagePixels(page) + size_t(first) * size_t(size));
    }
    atlas.MarkClean();
}

// Whether a quad of the listed batches overlaps `visible` (also when there are more quads than
// the budget allows to test).
bool GlRenderer::Impl::AnyQuadOverlaps(const uint32_t* batchList, int count, const UiRect& visible) const {
    size_t budget = kOverlapBudget;
    for (int i = 0; i < count; ++i) {
        for (uint32_t q = batches[batchList[i]].lastQuad; q != ~0u; q = uiQuadPrev[q]) {
            if (budget-- == 0 || Overlaps(uiQuadRect[q], visible)) return true;
        }
    }
    return false;
}

// A quad joins the latest batch with its texture and clip unless a quad of a later batch overlaps
// it on screen: drawing it earlier would then change what covers what. So consecutive quads always
// share a batch, and interleaved ones do wherever they do not overlap what lies between. Only the
// later batches whose bounds reach the quad have their quads looked at.
uint32_t GlRenderer::Impl::BatchFor(GLuint texture, const UiRect& clip, const UiRect& visible) {
    uint32_t reaching[kBatchLookBack];  // later batches walked past whose bounds overlap the quad
    int reachingCount = 0;
    int steps = 0;
    for (size_t k = batches.size(); k-- > 0 && steps++ < kBatchLookBack;) {
        Batch& b = batches[k];
        if (b.texture == texture && b.clip == clip) {
            // An older batch of this kind would have to pass the same quads, so a block ends the search.
            if (AnyQuadOverlaps(reaching, reachingCount, visible)) break;
            b.bounds = Union(b.bounds, visible);
            return uint32_t(k);
        }
        if (Overlaps(b.bounds, visible)) reaching[reachingCount++] = uint32_t(k);
    }
    batches.push_back({texture, clip, 0, 0, visible});
    return uint32_t(batches.size() - 1);
}

void GlRenderer::Impl::BuildUiIndices() {
    uint32_t first = 0;
    for (Batch& b : batches) {
        b.firstIndex = first;
        first += b.indexCount;
        b.indexCount = 0;  // refilled below as a cursor
    }
    uiIndices.resize(first);
    for (size_t q = 0; q < uiQuadBatch.size(); ++q) {
        Batch& b = batches[uiQuadBatch[q]];
        uint32_t v = uint32_t(q * 4);
        uint32_t* out = &uiIndices[b.firstIndex + b.indexCount];
        out[0] = v, out[1] = v + 1, out[2] = v + 2, out[3] = v, out[4] = v + 2, out[5] = v + 3;
        b.indexCount += 6;
    }
}

void GlRenderer::Impl::AppendUiQuad(const UiRect& r, const UiRect& uv, const glm::vec4& color, GLuint texture,
                                    const UiRect& clip) {
    UiRect visible = r.Intersect(clip);
    if (visible.IsEmpty()) return;
    uint32_t batch = BatchFor(texture, clip, visible);
    batches[batch].indexCount += 6;
    uiQuadPrev.push_back(batches[batch].lastQuad);
    batches[batch].lastQuad = uint32_t(uiQuadBatch.size());
    uiQuadBatch.push_back(batch);
    uiQuadRect.push_back(visible);
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    uiVertices.resize(uiVertices.size() + 4);
    UiVertex* v = &uiVertices[uiVertices.size() - 4];
    v[0] = {{r.x, r.y}, {uv.x, uv.y}, {}};
    v[1] = {{r.Right(), r.y}, {uv.Right(), uv.y}, {}};
    v[2] = {{r.Right(), r.Bottom()}, {uv.Right(), uv.Bottom()}, {}};
    v[3] = {{r.x, r.Bottom()}, {uv.x, uv.Bottom()}, {}};
    for (int i = 0; i < 4; ++i) std::copy(rgba, rgba + 4, v[i].color);
}

void GlRenderer::Impl::AppendText(const UiDrawList& list, const UiCommand& c, const UiRect& clip) {
    Font& f = font ? *font : Font::Default();
    Font::Face* face = f.GetFace(c.pixelSize, c.bold);
    if (!face) return;
    std::string_view text = list.Text(c);
    // Glyphs sit on whole pixels so they stay as crisp as the atlas holds them.
    float pen = std::round(c.baseline.x);
    const float baseline = std::round(c.baseline.y);
    char32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = NextCodepoint(text, i);
        pen += f.Kerning(face, previous, cp);
        previous = cp;
        const AtlasGlyph& g = atlas.Get(f, face, cp);
        if (g.page >= 0) {
            UiRect rect{std::round(pen) + float(g.left), baseline + float(g.top), float(g.width), float(g.height)};
            AppendUiQuad(rect, g.uv, c.color, AtlasPage(g.page), clip);
        }
        pen += g.advance;
    }
}

void GlRenderer::Impl::DrawUi(const UiDrawList& list) {
    if (list.Empty()) return;
    uiVertices.clear();
    uiQuadBatch.clear();
    uiQuadRect.clear();
    uiQuadPrev.clear();
    batches.clear();
    clipStack.clear();
    const UiRect screen{0, 0, float(width), float(height)};
    const glm::vec2 whiteUv = atlas.WhiteUv();
    const UiRect white{whiteUv.x, whiteUv.y, 0, 0};
    for (const UiCommand& c : list.Commands()) {
        const UiRect& clip = clipStack.empty() ? screen : clipStack.back();
        switch (c.type) {
            case UiCommandType::Quad: {
                if (!c.texture) {
                    AppendUiQuad(c.rect, white, c.color, AtlasPage(0), clip);
                    break;
                }
                const GpuTexture* t = Texture(c.texture);
                if (!t) break;  // released: draws nothing
                UiRect uv = c.uv;
                if (t->bottomUp) uv = {uv.x, 1.0f - uv.y, uv.width, -uv.height};
                AppendUiQuad(c.rect, uv, c.color, t->id, clip);
                break;
            }
            case UiCommandType::Text: AppendText(list, c, clip); break;
            case UiCommandType::PushClip: clipStack.push_back(c.rect.Intersect(clip)); break;
            case UiCommandType::PopClip:
                if (!clipStack.empty()) clipStack.pop_back();
                break;
        }
    }
    if (uiQuadBatch.empty()) return;

    BuildUiIndices();
    UploadAtlas();
    uiBuffer.Upload(uiVertices.data(), uiVertices.size() * sizeof(UiVertex), uiIndices.data(),
                    uiIndices.size() * sizeof(uint32_t));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(ui.Program());
    const glm::mat4 projection = glm::ortho(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f);
    glUniformMatrix4fv(uiProjection, 1, GL_FALSE, glm::value_ptr(projection));
    for (const Batch& b : batches) {
        // GL scissor boxes count rows from the bottom.
        int x0 = int(std::floor(b.clip.x)), x1 = int(std::ceil(b.clip.Right()));
        int y0 = int(std::floor(b.clip.y)), y1 = int(std::ceil(b.clip.Bottom()));
        glScissor(x0, height - y1, x1 - x0, y1 - y0);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(b.firstIndex) * sizeof(uint32_t)));
        CountDraw(GLsizei(b.indexCount));
        ++stats.uiBatches;
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
