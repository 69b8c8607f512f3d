/*
 * Checks the built-in meshes as geometry: size, normals, winding and triangle count at each level
 * of detail, and which level is picked for a given view. A table of cases feeds one parameterised
 * test, which builds a shape at three details and passes each to CheckShape. Plain tests cover
 * what the table leaves open, such as the way flat shapes face and what makes a mesh invalid.
 */
#include "engine/render/Primitives.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// The box from min to max is the exact extent the mesh must fill, at low detail as well as full.
struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    glm::vec3 min, max;
    bool closed;  // a solid around the origin, so every normal points away from the axis or centre
};

class PrimitiveShapes : public ::testing::TestWithParam<PrimitiveCase> {};

void CheckShape(const PrimitiveCase& c, const Mesh& m, const char* detail);

// A failed ASSERT inside CheckShape only leaves that call, so the other details are still checked;
// the last argument names the failing one in the trace.
TEST_P(PrimitiveShapes, HaveTheirSizeAndFaceOutwardsAtEveryDetail) {
    const PrimitiveCase& c = GetParam();
    CheckShape(c, Primitives::Make(c.type, PrimitiveDetail::Full), "full");
    CheckShape(c, Primitives::Make(c.type, PrimitiveDetail::Low), "low");
    CheckShape(c, Primitives::Make(c.type, PrimitiveDetail::Tiny), "tiny");
}

TEST(Primitives, LowerDetailHasFewerTrianglesForRoundShapesOnly) {
    for (PrimitiveType t : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        // Indices stand for triangles here, three to one. Low may have at most half of Full, and
        // Tiny at most two thirds of Low: with 300 indices in Low, Tiny may have up to 200.
        const size_t low = Primitives::Make(t, PrimitiveDetail::Low).indices.size();
        EXPECT_LE(low * 2, Primitives::Make(t).indices.size());
        EXPECT_LE(Primitives::Make(t, PrimitiveDetail::Tiny).indices.size() * 3, low * 2);
    }
    for (PrimitiveType t : {PrimitiveType::Cube, PrimitiveType::Plane, PrimitiveType::Quad})
        for (PrimitiveDetail detail : {PrimitiveDetail::Low, PrimitiveDetail::Tiny})
            EXPECT_EQ(Primitives::Make(t, detail).indices, Primitives::Make(t).indices);
}

TEST(Primitives, DetailFollowsTheSizeInTheView) {
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
    const glm::mat4 perspective = glm::perspective(glm::radians(60.0f), 0.5f, 0.1f, 500.0f);
    // This view is 8 units high, whatever the distance. A sphere scaled to 0.2 covers 1/40 of it:
    // 58 pixels of 2340 give Low, 18 of 720 give Tiny. Scaled to 2 it covers a quarter, which
    // gives Full.
    const glm::mat4 ortho = glm::ortho(-2.0f, 2.0f, -4.0f, 4.0f, 0.1f, 100.0f);
    // The scale applies in the shape's own space, before the move, so p stays the centre in the
    // world whatever the scale. The camera stands at z = 10, which puts z = -100 at 110 units in
    // front of it.
    auto at = [](glm::vec3 p, float scale) { return glm::scale(glm::translate(glm::mat4(1), p), glm::vec3(scale)); };
    struct Case {
        const char* name;
        PrimitiveType type;
        glm::mat4 model, projection;
        int viewHeight;  // pixels
        PrimitiveDetail expected;
    };
    // A unit sphere 110 units in front of that perspective spans 1/127 of the view's height: 18
    // pixels of 2340, 39 of 5000.
    const Case cases[] = {
        {"near sphere", PrimitiveType::Sphere, at({0, 0, 0}, 1), perspective, 2340, PrimitiveDetail::Full},
        {"far sphere", PrimitiveType::Sphere, at({0, 0, -100}, 1), perspective, 5000, PrimitiveDetail::Low},
        {"far sphere, fewer pixels", PrimitiveType::Sphere, at({0, 0, -100}, 1), perspective, 2340,
         PrimitiveDetail::Tiny},
        {"far sphere, pixels not known", PrimitiveType::Sphere, at({0, 0, -100}, 1), perspective, 0,
         PrimitiveDetail::Low},
        {"far but scaled up", PrimitiveType::Capsule, at({0, 0, -100}, 20), perspective, 2340, PrimitiveDetail::Full},
        {"mirrored far cylinder", PrimitiveType::Cylinder, glm::scale(at({0, 0, -100}, 1), {-1, 1, 1}), perspective,
         2340, PrimitiveDetail::Tiny},
        {"behind the camera", PrimitiveType::Sphere, at({0, 0, 300}, 1), perspective, 2340, PrimitiveDetail::Full},
        {"around the camera", PrimitiveType::Sphere, at({0, 0, 9.9f}, 1), perspective, 2340, PrimitiveDetail::Full},
        {"far cube: one level", PrimitiveType::Cube, at({0, 0, -100}, 1), perspective, 2340, PrimitiveDetail::Full},
        {"small under ortho", PrimitiveType::Sphere, at({0, 0, 0}, 0.2f), ortho, 2340, PrimitiveDetail::Low},
        {"tiny under ortho", PrimitiveType::Sphere, at({0, 0, 0}, 0.2f), ortho, 720, PrimitiveDetail::Tiny},
        {"large under ortho", PrimitiveType::Sphere, at({0, 0, -80}, 2), ortho, 2340, PrimitiveDetail::Full},
    };
    // The cases also fix the edges: with a view height of 0 the far sphere gets Low rather than
    // Tiny, a mirrored model counts by its size and not its sign, and a shape behind or around the
    // camera stays at Full, where a projected size would mean nothing.
    for (const Case& c : cases)
        EXPECT_EQ(Primitives::DetailFor(c.type, c.model, view, c.projection, c.viewHeight), c.expected) << c.name;
}

// Works from the cheap checks to the costly ones. The ASSERTs on validity and equal array lengths
// must come first, because the loops below index normals and uvs by position and step through the
// indices in threes.
void CheckShape(const PrimitiveCase& c, const Mesh& m, const char* detail) {
    SCOPED_TRACE(detail);
    ASSERT_TRUE(m.IsValid());
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());

    // Starting far outside any shape lets the first vertex replace both corners.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (glm::vec3 p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // A round shape passes only if vertices lie on the extremes of each axis. A ring of five sides
    // with radius 0.5 and a corner at +0.5 would reach only about -0.40 on the other side and
    // fail.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lo[k], c.min[k], 1e-4f) << c.name << " axis " << k;
        EXPECT_NEAR(hi[k], c.max[k], 1e-4f) << c.name << " axis " << k;
    }
    for (size_t i = 0; i < m.positions.size(); ++i) {
        EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f);
        EXPECT_GE(m.uvs[i].x, -1e-5f);
        EXPECT_LE(m.uvs[i].y, 1.0f + 1e-5f);
        if (c.closed) {
            // In a convex solid around the origin, an outward normal never points back towards the
            // centre. The top cap of the cylinder, for example, has normal (0, 1, 0) and y = 1,
            // which gives 1. The small negative margin allows for rounding.
            EXPECT_GE(glm::dot(m.normals[i], m.positions[i]), -1e-4f) << c.name << " vertex " << i;
        }
    }
    // Counter-clockwise winding must agree with the normals, or back-face culling hides the mesh.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], b = m.indices[t + 1], d = m.indices[t + 2];
        // The cross product points to the side from which a, b, d run counter-clockwise, and its
        // length is twice the triangle's area. A length near zero means two corners coincide or
        // all three lie on a line, as can happen where rings close at a pole.
        glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[d] - m.positions[a]);
        ASSERT_GT(glm::length(face), 1e-7f) << c.name << " triangle " << t / 3 << " collapses";
        // The three corner normals are summed because on a round shape none of them need match the
        // flat face. Only the sign of the dot product matters, so the sum is not normalised.
        glm::vec3 n = m.normals[a] + m.normals[b] + m.normals[d];
        EXPECT_GT(glm::dot(face, n), 0.0f) << c.name << " triangle " << t / 3;
    }
}

// The lambda turns the name field into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveShapes,
    ::testing::Values(PrimitiveCase{PrimitiveType::Cube, "cube", glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      PrimitiveCase{PrimitiveType::Sphere, "sphere", glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      PrimitiveCase{PrimitiveType::Capsule, "capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                      PrimitiveCase{PrimitiveType::Cylinder, "cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                      PrimitiveCase{PrimitiveType::Plane, "plane", {-5, 0, -5}, {5, 0, 5}, false},
                      PrimitiveCase{PrimitiveType::Quad, "quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// CheckShape only proves that winding and normals agree, which a flat shape facing the wrong way
// would also pass. Fixing the normals here settles the side.
TEST(Primitives, FlatShapesFaceUpAndTowardsTheDefaultCamera) {
    for (glm::vec3 n : Primitives::Plane().normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
    for (glm::vec3 n : Primitives::Quad().normals) EXPECT_EQ(n, glm::vec3(0, 0, 1));
}

TEST(Mesh, InvalidDataIsRecognised) {
    // Three indices are added so that the count stays a multiple of three and only the range rule
    // is broken. Each later case starts again from a fresh quad for the same reason.
    Mesh m = Primitives::Quad();
    m.indices.push_back(99);
    m.indices.push_back(0);
    m.indices.push_back(1);
    EXPECT_FALSE(m.IsValid());  // index out of range
    m = Primitives::Quad();
    m.normals.pop_back();
    EXPECT_FALSE(m.IsValid());  // attribute count differs
    m = Primitives::Quad();
    m.indices.pop_back();
    EXPECT_FALSE(m.IsValid());  // not whole triangles
    EXPECT_FALSE(Mesh{}.IsValid());
}

}  // namespace
}  // namespace engine
