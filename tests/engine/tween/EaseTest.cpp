/*
 * Checks the easing curves as pure functions and the lookup between curves and their names. The
 * first test sweeps the enum for rules that hold for each curve, the second compares chosen points
 * with known values, and the third covers the fallback for unknown names.
 */
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactlyAndNamesRoundTrip) {
    // The sweep relies on the enum being contiguous from 0 with InOutBounce last; a curve added
    // after it would go untested until this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        // Exact equality matters here, because a tween that ends on its target needs a factor of
        // exactly 0 or 1. Input outside 0..1 is clamped.
        EXPECT_EQ(EvaluateEase(e, 0.f), 0.f);
        EXPECT_EQ(EvaluateEase(e, 1.f), 1.f);
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.f);
        // Just inside the ends the curves stay near their ends (no jump at the clamp).
        EXPECT_NEAR(EvaluateEase(e, 0.999f), 1.f, 0.05f);
        EXPECT_NEAR(EvaluateEase(e, 0.001f), 0.f, 0.05f);
        EXPECT_EQ(ParseEase(EaseName(e)), e);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For example, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutQuint at 0.5 is 1 - 0.5^5
    // = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCirc, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    }
    // Back overshoots past the end before settling, InBack dips below the start.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f), 0.f);
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.f);
}

TEST(Ease, UnknownNameWarnsOnceAndFallsBackToOutQuad) {
    // Clears the warn-once memory, so an earlier lookup of the same name can't swallow the warning
    // counted below.
    Log::ResetOnce();
    LogCapture log;
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    // Names are case-sensitive, so this one is unknown.
    EXPECT_EQ(EaseFromName("outback"), Ease::OutQuad);
    EXPECT_EQ(EaseFromName("outback"), Ease::OutQuad);
    EXPECT_EQ(log.CountContaining("outback"), 1u);
    EXPECT_EQ(EaseFromName(""), Ease::OutQuad);
}

}  // namespace
}  // namespace engine
