// GlRenderer's camera passes: meshes, line ribbons and billboards.
#include "engine/render/gl/GlRendererImpl.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using namespace gl;

void GlRenderer::Impl::DrawPass(const CameraPass& pass) {
    int w = width, h = height;
    if (pass.target) {
        const GpuTarget* t = targets.Get(pass.target);
        if (!t) return;  // the target was released: the pass shows nowhere
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        w = t->width;
        h = t->height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (pass.clearColorBuffer) {
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearDepth) {
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawMeshes(pass, false);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawMeshes(pass, true);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    DrawSprites(pass);
    glDepthMask(GL_TRUE);
}

void GlRenderer::Impl::DrawMeshes(const CameraPass& pass, bool transparent) {
    // Opaque draws keep their order; blended ones go farthest first.
    order.clear();
    orderDepth.resize(pass.meshes.size());
    for (uint32_t i = 0; i < pass.meshes.size(); ++i) {
        const MeshDraw& d = pass.meshes[i];
        if (d.transparent != transparent) continue;
        order.push_back(i);
        orderDepth[i] = (pass.view * d.model[3]).z;
    }
    if (order.empty()) return;
    if (transparent)
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return orderDepth[a] < orderDepth[b]; });

    const glm::mat4 viewProj = pass.projection * pass.view;
    const glm::vec3 toLight = -glm::normalize(pass.light.direction);
    const glm::vec3 lightColor = pass.light.color * pass.light.intensity;
    const GlShader* current = nullptr;
    const MeshUniforms* u = nullptr;
    GLuint boundTexture = ~0u;
    for (uint32_t i : order) {
        const MeshDraw& d = pass.meshes[i];
        const GpuMesh* mesh = meshes.Get(d.mesh);
        const GpuTexture* texture = d.texture ? Texture(d.texture) : nullptr;
        if (!mesh || (d.texture && !texture)) continue;
        const GlShader* shader = d.lit ? &lit : &unlit;
        if (shader != current) {
            current = shader;
            u = d.lit ? &litU : &unlitU;
            glUseProgram(shader->Program());
            glUniformMatrix4fv(u->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniform3fv(u->toLight, 1, glm::value_ptr(toLight));
            glUniform3fv(u->lightColor, 1, glm::value_ptr(lightColor));
            glUniform3fv(u->ambient, 1, glm::value_ptr(pass.ambient));
        }
        // A mirroring view or model (the scene's z-forward world seen through GL's -z eye space, a
        // negative scale) turns the winding over, so the front side follows the sign of the determinant.
        glFrontFace(glm::determinant(glm::mat3(pass.view * d.model)) < 0.0f ? GL_CW : GL_CCW);
        glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(d.model)));
        glUniformMatrix4fv(u->model, 1, GL_FALSE, glm::value_ptr(d.model));
        glUniformMatrix3fv(u->normalMat, 1, GL_FALSE, glm::value_ptr(normalMat));
        glUniform4fv(u->color, 1, glm::value_ptr(d.color));
        glUniform3fv(u->emission, 1, glm::value_ptr(d.emission));
        glUniform4f(u->uvST, d.uvScale.x, d.uvScale.y, d.uvOffset.x, d.uvOffset.y);
        glUniform1f(u->flipV, texture && texture->bottomUp ? 1.0f : 0.0f);
        GLuint id = texture ? texture->id : white;
        if (id != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, id);
            boundTexture = id;
        }
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        CountDraw(mesh->indexCount);
    }
}

namespace {
// A ribbon's texture coordinate: u along it, v across, scaled and offset like a mesh's, with v
// turned the same way as for meshes (image rows run top-down unless the texture is bottom-up).
glm::vec2 LineUv(const LineStrip& line, float along, float across, bool bottomUp) {
    const glm::vec2 uv = glm::vec2(along, across) * line.uvScale + line.uvOffset;
    return {uv.x, bottomUp ? uv.y : 1.0f - uv.y};
}
}  // namespace

void GlRenderer::Impl::AppendLine(const LineStrip& line, glm::vec3 eye, bool bottomUp) {
    const size_t n = line.points.size();
    const bool perPointWidth = line.widths.size() == n, perPointColor = line.colors.size() == n;
    const uint32_t base = uint32_t(spriteVertices.size());
    glm::vec3 side{0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = line.points[i];
        glm::vec3 tangent = line.points[std::min(i + 1, n - 1)] - line.points[i > 0 ? i - 1 : 0];
        glm::vec3 s = glm::cross(tangent, eye - p);
        float len = glm::length(s);
        if (len > 1e-6f) side = s / len;  // a degenerate point keeps the previous side
        float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
        float width = perPointWidth ? line.widths[i] : line.startWidth + (line.endWidth - line.startWidth) * t;
        glm::vec4 color = perPointColor ? line.colors[i] : line.startColor + (line.endColor - line.startColor) * t;
        glm::vec3 half = side * (width * 0.5f);
        spriteVertices.push_back({p - half, LineUv(line, t, 0.0f, bottomUp), color});
        spriteVertices.push_back({p + half, LineUv(line, t, 1.0f, bottomUp), color});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        uint32_t a = base + i * 2;
        spriteIndices.insert(spriteIndices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
}

void GlRenderer::Impl::AppendBillboards(const CameraPass& pass) {
    const glm::vec3 right{pass.view[0][0], pass.view[1][0], pass.view[2][0]};
    const glm::vec3 up{pass.view[0][1], pass.view[1][1], pass.view[2][1]};
    order.clear();
    orderDepth.clear();
    for (uint32_t i = 0; i < pass.billboards.size(); ++i) {
        order.push_back(i);
        orderDepth.push_back((pass.view * glm::vec4(pass.billboards[i].position, 1.0f)).z);
    }
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return orderDepth[a] < orderDepth[b]; });
    for (uint32_t i : order) {
        const Billboard& b = pass.billboards[i];
        const GpuTexture* texture = b.texture ? Texture(b.texture) : nullptr;
        if (b.texture && !texture) continue;
        GLuint id = texture ? texture->id : white;
        if (batches.empty() || batches.back().texture != id)
            batches.push_back({id, {}, uint32_t(spriteIndices.size()), 0});
        float c = std::cos(b.rotation) * b.size * 0.5f, s = std::sin(b.rotation) * b.size * 0.5f;
        glm::vec3 r = right * c + up * s, u = up * c - right * s;
        float v0 = texture && texture->bottomUp ? 0.0f : 1.0f, v1 = 1.0f - v0;
        uint32_t base = uint32_t(spriteVertices.size());
        spriteVertices.push_back({b.position - r - u, {0, v0}, b.color});
        spriteVertices.push_back({b.position + r - u, {1, v0}, b.color});
        spriteVertices.push_back({b.position + r + u, {1, v1}, b.color});
        spriteVertices.push_back({b.position - r + u, {0, v1}, b.color});
        spriteIndices.insert(spriteIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        batches.back().indexCount += 6;
    }
}

void GlRenderer::Impl::DrawSprites(const CameraPass& pass) {
    if (pass.lines.empty() && pass.billboards.empty()) return;
    spriteVertices.clear();
    spriteIndices.clear();
    batches.clear();
    const glm::vec3 eye = glm::inverse(pass.view)[3];
    const std::vector<uint32_t> lineOrder = LineDrawOrder(pass.lines);
    auto appendLines = [&](bool overBillboards) {
        for (uint32_t i : lineOrder) {
            const LineStrip& line = pass.lines[i];
            if (DrawsOverBillboards(line) != overBillboards) continue;
            const GpuTexture* texture = line.texture ? Texture(line.texture) : nullptr;
            if (line.points.size() < 2 || (line.texture && !texture)) continue;
            GLuint id = texture ? texture->id : white;
            if (batches.empty() || batches.back().texture != id)
                batches.push_back({id, {}, uint32_t(spriteIndices.size()), 0});
            size_t before = spriteIndices.size();
            AppendLine(line, eye, texture && texture->bottomUp);
            batches.back().indexCount += uint32_t(spriteIndices.size() - before);
        }
    };
    appendLines(false);
    AppendBillboards(pass);
    appendLines(true);
    if (spriteIndices.empty()) return;

    spriteBuffer.Upload(spriteVertices.data(), spriteVertices.size() * sizeof(SpriteVertex), spriteIndices.data(),
                        spriteIndices.size() * sizeof(uint32_t));
    glUseProgram(sprite.Program());
    const glm::mat4 viewProj = pass.projection * pass.view;
    glUniformMatrix4fv(spriteViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    for (const Batch& b : batches) {
        if (b.indexCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(b.firstIndex) * sizeof(uint32_t)));
        CountDraw(GLsizei(b.indexCount));
    }
}

}  // namespace engine
