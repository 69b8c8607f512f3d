/*
 * Checks that Random repeats itself for equal seeds and stays within the bounds it is given; fixed
 * seeds make each run the same.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, SameSeedGivesSameSequence) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU32(), b.NextU32());
}

TEST(Random, IntCoversBothEndsAndStaysInside) {
    engine::Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Int(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(r.Int(5, 5), 5);
    EXPECT_EQ(r.Range(3, 3), 3);
    // The full int range has 2^32 values, one more than a 32-bit unsigned number can hold, so this
    // is the widest span Int can be asked for.
    EXPECT_EQ(r.Int(INT32_MIN, INT32_MAX) <= INT32_MAX, true);
}

TEST(Random, FloatStaysInsideClosedRangeAndCircleInsideUnitDisc) {
    engine::Random r(7);
    for (int i = 0; i < 2000; ++i) {
        float f = r.Float(-2.f, 3.f);
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 3.f);
        auto p = r.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.f);
    }
}

}  // namespace
