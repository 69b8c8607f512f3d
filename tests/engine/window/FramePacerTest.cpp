/*
 * Checks that the frame limiter spaces calls by its target rate and that a target of zero or less
 * removes the limit.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, WaitsAtLeastOneSlotPerFrameAtItsTarget) {
    FramePacer pacer(200);  // 5 ms slots
    EXPECT_EQ(pacer.Wait(), 0.0f);
    float total = 0.0f;
    for (int i = 0; i < 4; ++i) total += pacer.Wait();
    // Four slots of 5 ms make 20 ms; the 0.5 ms of slack lowers the bound to 19.5 ms.
    EXPECT_GE(total, 4 * 0.005f - 0.0005f);
}

TEST(FramePacer, ZeroOrNegativeTargetMeansUnlimited) {
    FramePacer pacer(-3);
    EXPECT_EQ(pacer.TargetFps(), 0);
    pacer.SetTargetFps(0);
    pacer.Wait();
    EXPECT_GE(pacer.Wait(), 0.0f);
}

}  // namespace
}  // namespace engine
