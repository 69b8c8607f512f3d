#include "engine/render/Primitives.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    glm::vec3 min, max;
    bool closed;  // a solid around the origin, so every normal points away from the axis or centre
};

class PrimitiveShapes : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveShapes, HaveTheirSizeAndFaceOutwards) {
    const PrimitiveCase& c = GetParam();
    Mesh m = Primitives::Make(c.type);
    ASSERT_TRUE(m.IsValid());
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());

    glm::vec3 lo(1e9f), hi(-1e9f);
    for (glm::vec3 p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lo[k], c.min[k], 1e-4f) << c.name << " axis " << k;
        EXPECT_NEAR(hi[k], c.max[k], 1e-4f) << c.name << " axis " << k;
    }
    for (size_t i = 0; i < m.positions.size(); ++i) {
        EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f);
        EXPECT_GE(m.uvs[i].x, -1e-5f);
        EXPECT_LE(m.uvs[i].y, 1.0f + 1e-5f);
        if (c.closed) {
            EXPECT_GE(glm::dot(m.normals[i], m.positions[i]), -1e-4f) << c.name << " vertex " << i;
        }
    }
    // Counter-clockwise winding must agree with the normals, or back-face culling hides the mesh.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], b = m.indices[t + 1], d = m.indices[t + 2];
        glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[d] - m.positions[a]);
        if (glm::length(face) < 1e-7f) continue;  // pole triangles of a lathe collapse
        glm::vec3 n = m.normals[a] + m.normals[b] + m.normals[d];
        EXPECT_GT(glm::dot(face, n), 0.0f) << c.name << " triangle " << t / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveShapes,
    ::testing::Values(PrimitiveCase{PrimitiveType::Cube, "cube", glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      PrimitiveCase{PrimitiveType::Sphere, "sphere", glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      PrimitiveCase{PrimitiveType::Capsule, "capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                      PrimitiveCase{PrimitiveType::Cylinder, "cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                      PrimitiveCase{PrimitiveType::Plane, "plane", {-5, 0, -5}, {5, 0, 5}, false},
                      PrimitiveCase{PrimitiveType::Quad, "quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Primitives, FlatShapesFaceUpAndTowardsTheDefaultCamera) {
    for (glm::vec3 n : Primitives::Plane().normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
    for (glm::vec3 n : Primitives::Quad().normals) EXPECT_EQ(n, glm::vec3(0, 0, 1));
}

TEST(Mesh, InvalidDataIsRecognised) {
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
