// GlRenderer's camera passes: meshes, line ribbons and billboards.
#include "engine/render/gl/GlRendererImpl.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

using namespace gl;

// Draws one camera pass in the order blending needs: opaque meshes first, writing depth, then
// blended meshes, then lines and billboards, both tested against that depth without adding to it.
// Swapping the stages would blend surfaces over colour that is not there yet.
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
    // glClear obeys the scissor box, so a box left on by the UI pass would clip the clear as well
    // as the draws.
    glDisable(GL_SCISSOR_TEST);
    // A new number makes the `passSet` of the mesh programs stale, so UseMeshProgram uploads view
    // and light again on a program's first use in this pass.
    ++passCount;
    GLbitfield clear = 0;
    if (pass.clearColorBuffer) {
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearDepth) {
        // The depth mask applies to glClear too: with depth writes off, the depth buffer would
        // keep its old contents.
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
    // Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawMeshes(pass, true);
    // DrawMeshRun leaves the winding of its last run behind, which may be GL_CW.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    DrawSprites(pass);
    glDepthMask(GL_TRUE);
}

namespace {

// Describes one float attribute inside MeshInstance. The mesh's vertex array and the instance
// buffer must be bound before the call, since the pointer is recorded in the one and refers to the
// other. The divisor of 1 moves the attribute on once per instance instead of once per vertex.
void SetInstanceAttribute(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
}

// Opaque draws that share their state draw together: the depth test keeps what covers what.
bool DrawsBefore(const MeshRun& a, const MeshRun& b) {
    // The keys run from program choice to texture to geometry, so the earlier ones change least
    // often along the sorted list. Full equality returns false, as a strict ordering must, and the
    // stable sort then keeps list order.
    if (a.lit != b.lit) return a.lit;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.mesh->vao != b.mesh->vao) return a.mesh->vao < b.mesh->vao;
    if (a.mirrored != b.mirrored) return b.mirrored;
    for (int k = 0; k < 4; ++k)
        if (a.uvST[k] != b.uvST[k]) return a.uvST[k] < b.uvST[k];
    return false;
}

// Compares what has to stay constant within one instanced draw. Transform, colour and emission are
// missing because each instance carries its own.
bool SameState(const MeshRun& a, const MeshRun& b) {
    return a.lit == b.lit && a.texture == b.texture && a.mesh == b.mesh && a.mirrored == b.mirrored &&
           a.uvST == b.uvST;
}

}  // namespace

// Fills `instances` in drawing order and `meshRuns` with the runs of equal state among them:
// opaque draws sorted by state (list order within equal state), blended ones farthest first.
void GlRenderer::Impl::CollectMeshRuns(const CameraPass& pass, bool transparent) {
    order.clear();
    // Depths are indexed by the draw's place in `pass.meshes`, not by its place in `order`. Slots
    // of draws that the filter skips may hold old values, but the sort does not read them.
    orderDepth.resize(pass.meshes.size());
    for (uint32_t i = 0; i < pass.meshes.size(); ++i) {
        const MeshDraw& d = pass.meshes[i];
        if (d.transparent != transparent) continue;
        order.push_back(i);
        // The depth of the model's origin stands for the whole mesh. Eye space looks along -z, so
        // the ascending sort puts a mesh at -10 before one at -2, the farther first.
        orderDepth[i] = (pass.view * d.model[3]).z;
    }
    if (transparent)
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return orderDepth[a] < orderDepth[b]; });

    // One run per draw first (the draw's index in `first`), put in order, then merged.
    std::vector<MeshRun>& draws = meshRuns;
    draws.clear();
    for (uint32_t i : order) {
        const MeshDraw& d = pass.meshes[i];
        const GpuMesh* mesh = meshes.Get(d.mesh);
        const GpuTexture* texture = d.texture ? Texture(d.texture) : nullptr;
        // A mesh or texture handle that no longer resolves drops the draw. Having no texture is
        // valid and leaves id 0, which later selects an untextured program.
        if (!mesh || (d.texture && !texture)) continue;
        // A mirroring view or model (the scene's z-forward world seen through GL's -z eye space, a
        // negative scale) turns the winding over, so the front side follows the sign of the determinant.
        const bool mirrored = glm::determinant(glm::mat3(pass.view * d.model)) < 0.0f;
        const glm::vec4 uvST{d.uvScale.x, d.uvScale.y, d.uvOffset.x, d.uvOffset.y};
        const bool emissive = d.emission != glm::vec3(0.0f);
        draws.push_back({mesh, texture ? texture->id : 0, texture && texture->bottomUp, uvST, d.lit, mirrored, emissive, i, 1});
    }
    // Blended draws must keep their depth order, so they merge only where neighbours happen to
    // share state.
    if (!transparent) std::stable_sort(draws.begin(), draws.end(), DrawsBefore);
    instances.clear();
    for (MeshRun& r : draws) {
        const MeshDraw& d = pass.meshes[r.first];
        // From here `first` is an index into `instances` instead of `pass.meshes`, so the draw has
        // to be looked up before this line. Instances are appended in the sorted order, which
        // makes each run a contiguous range.
        r.first = uint32_t(instances.size());
        MeshInstance& in = instances.emplace_back();
        // The fourth row is not stored: the mesh vertex shader takes it as 0, 0, 0, 1, so model
        // matrices have to be affine.
        for (int row = 0; row < 3; ++row) in.modelRows[row] = glm::row(d.model, row);
        in.color = d.color;
        in.emission = d.emission;
    }
    size_t runs = 0;
    // Merges in place: `runs` never passes the element being read, so no unread entry is
    // overwritten. Blended draws with states A A B A become three runs with first 0, 2, 3 and
    // count 2, 1, 1.
    for (const MeshRun& r : draws) {
        if (runs > 0 && SameState(draws[runs - 1], r)) {
            ++draws[runs - 1].count;
            // One emissive draw switches the whole run to the emissive program. The others carry
            // zero emission, so they look the same under it.
            draws[runs - 1].emissive |= r.emissive;
        } else {
            draws[runs++] = r;
        }
    }
    draws.resize(runs);
}

// Draws one run from the shared instance buffer. The instance attributes are pointed at the run's
// first record because instanced draws in GL 3.3 and GLES 3.0 start at instance 0: a run with
// `first` 5 starts 5 * sizeof(MeshInstance) bytes in. Locations 3 to 7 must match the layout in
// kMeshVertex.
void GlRenderer::Impl::DrawMeshRun(const MeshRun& run) {
    glBindVertexArray(run.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const size_t base = size_t(run.first) * sizeof(MeshInstance);
    for (GLuint row = 0; row < 3; ++row)
        SetInstanceAttribute(3 + row, 4, base + offsetof(MeshInstance, modelRows) + row * sizeof(glm::vec4));
    SetInstanceAttribute(6, 4, base + offsetof(MeshInstance, color));
    SetInstanceAttribute(7, 3, base + offsetof(MeshInstance, emission));
    glFrontFace(run.mirrored ? GL_CW : GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, run.mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(run.count));
    ++stats.drawCalls;
    // Counts triangles over the instances: 36 indices drawn 10 times add 120.
    stats.triangles += int(run.mesh->indexCount / 3) * int(run.count);
}

void GlRenderer::Impl::DrawMeshes(const CameraPass& pass, bool transparent) {
    CollectMeshRuns(pass, transparent);
    if (meshRuns.empty()) return;
    // A fresh store each time, so no draw still queued reads the buffer while it is refilled.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(MeshInstance)), instances.data(),
                 GL_STREAM_DRAW);

    const MeshProgram* current = nullptr;
    GLuint boundTexture = 0;
    for (const MeshRun& run : meshRuns) {
        const MeshProgram& program = UseMeshProgram(run, pass, current);
        if (run.texture) {
            // These uniforms are set for each textured run, as runs that share a program can
            // differ in uv scale and offset.
            glUniform4fv(program.uvST, 1, glm::value_ptr(run.uvST));
            glUniform1f(program.flipV, run.flipV ? 1.0f : 0.0f);
            if (run.texture != boundTexture) {
                glBindTexture(GL_TEXTURE_2D, run.texture);
                boundTexture = run.texture;
            }
        }
        DrawMeshRun(run);
    }
}

// Makes the run's program current (unless it is `current` already), with this pass's view and
// light set once per pass.
const MeshProgram& GlRenderer::Impl::UseMeshProgram(const MeshRun& run, const CameraPass& pass,
                                                    const MeshProgram*& current) {
    // Lighting, texture and emission pick the shader variant, so the run's flags must agree with
    // the uniforms set below and in DrawMeshes.
    MeshProgram& program = meshPrograms[MeshProgram::Index(run.lit, run.texture != 0, run.emissive)];
    if (&program == current) return program;
    current = &program;
    glUseProgram(program.shader.Program());
    // Uniform values stay with the program object, so returning to a program within the pass, even
    // from the opaque to the blended meshes, needs no second upload.
    if (program.passSet == passCount) return program;
    program.passSet = passCount;
    const glm::mat4 viewProj = pass.projection * pass.view;
    glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    if (run.lit) {
        // The shader wants the direction towards the light: a light shining along (0, -2, 0) gives
        // (0, 1, 0).
        const glm::vec3 toLight = -glm::normalize(pass.light.direction);
        const glm::vec3 lightColor = pass.light.color * pass.light.intensity;
        glUniform3fv(program.toLight, 1, glm::value_ptr(toLight));
        glUniform3fv(program.lightColor, 1, glm::value_ptr(lightColor));
        glUniform3fv(program.ambient, 1, glm::value_ptr(pass.ambient));
    }
    return program;
}

namespace {
// A ribbon's texture coordinate: u along it, v across, scaled and offset like a mesh's, with v
// turned the same way as for meshes (image rows run top-down unless the texture is bottom-up).
glm::vec2 LineUv(const LineStrip& line, float along, float across, bool bottomUp) {
    const glm::vec2 uv = glm::vec2(along, across) * line.uvScale + line.uvOffset;
    return {uv.x, bottomUp ? uv.y : 1.0f - uv.y};
}
}  // namespace

// Builds a ribbon that faces the eye: each point yields two vertices, half a width to either side,
// along the normal of the plane through the line's direction and the view ray. Needs at least two
// points to form a triangle, which DrawSprites checks.
void GlRenderer::Impl::AppendLine(const LineStrip& line, glm::vec3 eye, bool bottomUp) {
    const size_t n = line.points.size();
    // Per-point lists count only when they match the points in length; otherwise the start and end
    // values are interpolated.
    const bool perPointWidth = line.widths.size() == n, perPointColor = line.colors.size() == n;
    const uint32_t base = uint32_t(spriteVertices.size());
    glm::vec3 side{0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = line.points[i];
        // Inner points take the direction from their previous to their next neighbour, which
        // smooths corners; the clamped indices leave the end points with their single segment.
        glm::vec3 tangent = line.points[std::min(i + 1, n - 1)] - line.points[i > 0 ? i - 1 : 0];
        glm::vec3 s = glm::cross(tangent, eye - p);
        float len = glm::length(s);
        // `side` starts at zero, so degenerate points at the start of a line get no width.
        if (len > 1e-6f) side = s / len;  // a degenerate point keeps the previous side
        // Progress goes by point index, not by distance: five points get 0, 0.25, 0.5, 0.75 and 1
        // however unevenly they are spaced.
        float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
        float width = perPointWidth ? line.widths[i] : line.startWidth + (line.endWidth - line.startWidth) * t;
        glm::vec4 color = perPointColor ? line.colors[i] : line.startColor + (line.endColor - line.startColor) * t;
        glm::vec3 half = side * (width * 0.5f);
        spriteVertices.push_back({p - half, LineUv(line, t, 0.0f, bottomUp), color});
        spriteVertices.push_back({p + half, LineUv(line, t, 1.0f, bottomUp), color});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        // Segment 1 of a ribbon with base 10 has a = 12 and gives the triangles 12, 14, 13 and 13,
        // 14, 15.
        uint32_t a = base + i * 2;
        spriteIndices.insert(spriteIndices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
}

void GlRenderer::Impl::AppendBillboards(const CameraPass& pass) {
    // The rows of the view's rotation are the camera's right and up axes in world space, so quads
    // built on them face the screen.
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
        // Only the last batch may be joined, or the far-to-near order would break: textures A, B,
        // A make three batches.
        if (batches.empty() || batches.back().texture != id)
            batches.push_back({id, {}, uint32_t(spriteIndices.size()), 0});
        // The corner axes are turned by the rotation and already halved: size 2 at a quarter turn
        // gives c = 0 and s = 1, so r is `up` and u is -`right`.
        float c = std::cos(b.rotation) * b.size * 0.5f, s = std::sin(b.rotation) * b.size * 0.5f;
        glm::vec3 r = right * c + up * s, u = up * c - right * s;
        // `v0` belongs to the lower edge, which is the last row, v = 1, of a top-down image.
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
    // The translation column of the inverse view is the camera's world position.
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
    // Sprites write no depth, so the order of these three calls decides which of them cover the
    // others.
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
        // With an index buffer bound, the last argument is a byte offset: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(b.firstIndex) * sizeof(uint32_t)));
        CountDraw(GLsizei(b.indexCount));
    }
}

}  // namespace engine
