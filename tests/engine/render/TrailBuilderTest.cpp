/*
 * Moves a trail's head, lets time pass and checks which points remain and what strip they form.
 * SetHead lays points and Step ages them; Build then writes the strip from head to tail, or
 * returns false when too little is left.
 */
#include "engine/render/TrailBuilder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TrailBuilder, PointsExpireAfterTheirTimeAndTheStripRunsHeadToTail) {
    TrailSettings s;
    s.time = 0.3f;
    s.minVertexDistance = 0.5f;
    s.startWidth = 1.0f;
    s.endWidth = 0.0f;
    TrailBuilder trail(s);
    for (int i = 0; i < 10; ++i) {  // the head moves 1 unit every 0.1 s
        trail.SetHead({float(i), 0, 0});
        trail.Step(0.1f);
    }
    // After ten steps the points at x = 9 and x = 8 are 0.1 and 0.2 s old, and the one at 7 has
    // reached 0.3.
    EXPECT_EQ(trail.PointCount(), 2u) << "points laid more than 0.3 s ago are gone";
    trail.SetHead({10, 0, 0});
    LineStrip strip;
    ASSERT_TRUE(trail.Build(strip));
    ASSERT_EQ(strip.points.size(), 3u);
    EXPECT_EQ(strip.points.front(), glm::vec3(10, 0, 0));
    EXPECT_EQ(strip.points.back(), glm::vec3(8, 0, 0));
    ASSERT_EQ(strip.widths.size(), 3u);
    EXPECT_FLOAT_EQ(strip.widths[0], 1.0f);
    // Width follows age: the tail is 0.2 s into its 0.3 s, so a third of the start width is left.
    EXPECT_NEAR(strip.widths[2], 1.0f - 0.2f / 0.3f, 1e-4f);
    EXPECT_GT(strip.colors[0].a, strip.colors[2].a);

    trail.Step(1.0f);
    EXPECT_EQ(trail.PointCount(), 0u);
    EXPECT_FALSE(trail.Build(strip));
}

TEST(TrailBuilder, SmallMovesLayNoPointButTheHeadStillLeads) {
    TrailSettings s;
    s.minVertexDistance = 1.0f;
    TrailBuilder trail(s);
    trail.SetHead({0, 0, 0});
    trail.SetHead({0.4f, 0, 0});
    EXPECT_EQ(trail.PointCount(), 1u);
    LineStrip strip;
    ASSERT_TRUE(trail.Build(strip));
    EXPECT_EQ(strip.points.front(), glm::vec3(0.4f, 0, 0));
}

}  // namespace
}  // namespace engine
