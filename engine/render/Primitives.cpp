/*
 * Builds the basic shapes as triangle meshes and picks how finely a round one needs to be divided
 * for a given view. Round shapes are lists of rings that AddLathe sweeps around the y axis, while
 * flat parts come from AddFace, AddDisc or a grid. The helpers append to a mesh and offset their
 * indices by the vertices already in it, so one shape can combine several. DetailFor yields a
 * level, which Make turns into segment counts.
 */
#include "engine/render/Primitives.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One ring of a surface of revolution: its radius and height, the normal's radial and vertical
// parts, and the v coordinate of the ring.
struct Ring {
    float radius, y, normalRadial, normalY, v;
};

// Must be read before a part adds its vertices, as it is the index its first vertex will get.
uint32_t Base(const Mesh& m) { return uint32_t(m.positions.size()); }

void AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
}

// A face centred at `centre` spanned by u and v, where cross(u, v) is its outward normal.
void AddFace(Mesh& m, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
    // The length of u and v is half the face's size, so the normal has to be normalised.
    glm::vec3 n = glm::normalize(glm::cross(u, v));
    uint32_t b = Base(m);
    AddVertex(m, centre - u - v, n, {0, 0});
    AddVertex(m, centre + u - v, n, {1, 0});
    AddVertex(m, centre + u + v, n, {1, 1});
    AddVertex(m, centre - u + v, n, {0, 1});
    m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

// Rings must run from bottom to top: the triangle order below faces outward only then. Vertices
// are laid out ring by ring, so adding stride to an index reaches the same column one ring up.
void AddLathe(Mesh& m, const std::vector<Ring>& rings, int segments) {
    uint32_t b = Base(m);
    uint32_t stride = uint32_t(segments + 1);
    for (const Ring& r : rings) {
        // The first column is repeated at the end with u = 1; sharing it would make the last quad
        // run its texture backwards to u = 0.
        for (int j = 0; j <= segments; ++j) {
            float a = glm::two_pi<float>() * float(j) / float(segments);
            glm::vec3 radial{std::cos(a), 0.0f, std::sin(a)};
            glm::vec3 n = glm::normalize(radial * r.normalRadial + glm::vec3(0, r.normalY, 0));
            AddVertex(m, radial * r.radius + glm::vec3(0, r.y, 0), n, {float(j) / float(segments), r.v});
        }
    }
    // A ring of radius 0 is a pole: of each quad touching it, one triangle collapses and is left out.
    for (uint32_t i = 0; i + 1 < rings.size(); ++i) {
        // The test uses a tolerance because the cosine of a float half pi is not exactly 0.
        // Sphere(8, 6) has 6 bands, two of them touching poles, so it gets 8 * (2 * 6 - 2) = 80
        // triangles.
        const bool poleBelow = std::abs(rings[i].radius) < 1e-6f, poleAbove = std::abs(rings[i + 1].radius) < 1e-6f;
        for (uint32_t j = 0; j < uint32_t(segments); ++j) {
            uint32_t a = b + i * stride + j, bb = a + 1, d = a + stride, c = d + 1;
            if (!poleBelow) m.indices.insert(m.indices.end(), {a, d, bb});
            if (!poleAbove) m.indices.insert(m.indices.end(), {bb, d, c});
        }
    }
}

// The disc has its own vertices even where it meets a side wall, because its normals point along y
// and not outward.
void AddDisc(Mesh& m, float y, float radius, bool up, int segments) {
    glm::vec3 n{0, up ? 1.0f : -1.0f, 0};
    uint32_t centre = Base(m);
    AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        float a = glm::two_pi<float>() * float(j) / float(segments);
        glm::vec2 c{std::cos(a), std::sin(a)};
        AddVertex(m, {c.x * radius, y, c.y * radius}, n, c * 0.5f + 0.5f);
    }
    for (uint32_t j = 0; j < uint32_t(segments); ++j) {
        uint32_t p = centre + 1 + j, q = p + 1;
        // Angles grow from +x towards +z, which is clockwise seen from above, so the upward disc
        // swaps p and q to face up.
        if (up) m.indices.insert(m.indices.end(), {centre, q, p});
        else m.indices.insert(m.indices.end(), {centre, p, q});
    }
}

// Rings along a circular arc of the given radius around height y, from angle phi0 to phi1.
void AppendArc(std::vector<Ring>& rings, float radius, float y, float phi0, float phi1, int stacks,
                      float totalHeight) {
    for (int k = 0; k <= stacks; ++k) {
        float phi = phi0 + (phi1 - phi0) * float(k) / float(stacks);
        float py = y + radius * std::sin(phi);
        // The height maps to v around the middle: with totalHeight 2, y = -1 gives 0 and y = 1
        // gives 1. The cosine and sine are already a unit normal.
        rings.push_back({radius * std::cos(phi), py, std::cos(phi), std::sin(phi), py / totalHeight + 0.5f});
    }
}

}  // namespace

Mesh Primitives::Make(PrimitiveType type, PrimitiveDetail detail) {
    const bool low = detail == PrimitiveDetail::Low, tiny = detail == PrimitiveDetail::Tiny;
    switch (type) {
        case PrimitiveType::Cube: return Cube();
        // Low and Tiny pass fewer segments; Cube, Plane and Quad ignore the level, which matches
        // DetailFor answering Full for them.
        case PrimitiveType::Sphere: return tiny ? Sphere(8, 6) : low ? Sphere(12, 8) : Sphere();
        case PrimitiveType::Capsule: return tiny ? Capsule(8, 2) : low ? Capsule(12, 3) : Capsule();
        case PrimitiveType::Cylinder: return tiny ? Cylinder(8) : low ? Cylinder(12) : Cylinder();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return Quad();
    }
    // Reached only by a value that is none of the cases above.
    return Cube();
}

// Works out what share of the view's height the shape's round part covers. Scale 1,
// projection[1][1] = 2 and depth 10 give 0.5 * 1 * 2 / 10 = 0.1, which is 60 pixels in a view 600
// high.
PrimitiveDetail Primitives::DetailFor(PrimitiveType type, const glm::mat4& model, const glm::mat4& view,
                                      const glm::mat4& projection, int viewHeightPixels) {
    float bound = 0.0f;  // radius of the bounding sphere around the origin, before scaling
    switch (type) {
        case PrimitiveType::Sphere: bound = 0.5f; break;
        case PrimitiveType::Capsule: bound = 1.0f; break;
        // The farthest point is on the rim of a cap, 1 up and 0.5 out: the root of 1 + 0.25.
        case PrimitiveType::Cylinder: bound = std::sqrt(1.25f); break;
        default: return PrimitiveDetail::Full;  // one level only
    }
    // The longest axis counts, so a shape stretched in one direction is not judged too small.
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    // The facets show along the round part, of diameter 1 before scaling. Half the view's height
    // spans 1 / projection[1][1] at unit depth under a perspective, and at any under an orthographic one.
    float share = 0.5f * scale * std::abs(projection[1][1]);
    // This element is nonzero when clip w depends on depth, as under a perspective; an
    // orthographic share needs no division.
    if (projection[2][3] != 0.0f) {
        // The camera looks along -z in view space, so the sign is flipped to make depth positive
        // in front.
        const float depth = -(view * model[3]).z;
        if (depth <= bound * scale) return PrimitiveDetail::Full;  // around or behind the camera
        share /= depth;
    }
    // The pixel test comes first, as Tiny is the coarser level. Without a known view height the
    // product would be 0 or less, so such a view can only get Low or Full.
    if (share * float(viewHeightPixels) < kTinyDetailPixels && viewHeightPixels > 0) return PrimitiveDetail::Tiny;
    return share < kLowDetailViewShare ? PrimitiveDetail::Low : PrimitiveDetail::Full;
}

Mesh Primitives::Cube() {
    Mesh m;
    // Half extents, giving edges of length 1. Each pair passed below is ordered so that its cross
    // product points out of the cube.
    const glm::vec3 X{0.5f, 0, 0}, Y{0, 0.5f, 0}, Z{0, 0, 0.5f};
    AddFace(m, X, -Z, Y);
    AddFace(m, -X, Z, Y);
    AddFace(m, Y, X, -Z);
    AddFace(m, -Y, X, Z);
    AddFace(m, Z, X, Y);
    AddFace(m, -Z, -X, Y);
    return m;
}

Mesh Primitives::Sphere(int segments, int stacks) {
    // Fewer than 3 segments or 2 stacks would enclose no volume, so smaller requests are raised.
    segments = std::max(segments, 3);
    stacks = std::max(stacks, 2);
    Mesh m;
    std::vector<Ring> rings;
    AppendArc(rings, 0.5f, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), stacks, 1.0f);
    AddLathe(m, rings, segments);
    return m;
}

Mesh Primitives::Capsule(int segments, int capStacks) {
    segments = std::max(segments, 3);
    capStacks = std::max(capStacks, 1);
    Mesh m;
    std::vector<Ring> rings;
    // The lower arc ends at y = -0.5 and the upper one starts at 0.5 with the same radius, so the
    // lathe joins these two rings into the straight side. With 2 stacks per cap that makes 6 rings
    // and 5 bands.
    AppendArc(rings, 0.5f, -0.5f, -glm::half_pi<float>(), 0.0f, capStacks, 2.0f);
    AppendArc(rings, 0.5f, 0.5f, 0.0f, glm::half_pi<float>(), capStacks, 2.0f);
    AddLathe(m, rings, segments);
    return m;
}

Mesh Primitives::Cylinder(int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    // Two rings with purely radial normals form the wall. With the discs, 8 segments give 16 + 8 +
    // 8 = 32 triangles.
    AddLathe(m, {{0.5f, -1.0f, 1, 0, 0}, {0.5f, 1.0f, 1, 0, 1}}, segments);
    AddDisc(m, 1.0f, 0.5f, true, segments);
    AddDisc(m, -1.0f, 0.5f, false, segments);
    return m;
}

Mesh Primitives::Plane(int cells) {
    cells = std::max(cells, 1);
    Mesh m;
    const float size = 10.0f, step = size / float(cells);
    uint32_t stride = uint32_t(cells + 1);
    // Rows start at z = 5 and go towards -5, so v grows along -z. With 2 cells there are 3 * 3 = 9
    // vertices and 8 triangles.
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
            AddVertex(m, {-5.0f + float(i) * step, 0, 5.0f - float(j) * step}, {0, 1, 0},
                      {float(i) / float(cells), float(j) / float(cells)});
    for (uint32_t j = 0; j < uint32_t(cells); ++j) {
        for (uint32_t i = 0; i < uint32_t(cells); ++i) {
            uint32_t a = j * stride + i, b = a + 1, d = a + stride, c = d + 1;
            // Both triangles run counter-clockwise seen from above; changing the row direction
            // would turn the plane face down.
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
    }
    return m;
}

Mesh Primitives::Quad() {
    Mesh m;
    // One face only, looking along +z, so with back faces culled it cannot be seen from behind.
    AddFace(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
    return m;
}

}  // namespace engine
