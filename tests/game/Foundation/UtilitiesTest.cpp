/*
 * Checks small helpers: short integer texts, weighted and uniform random picks, iteration with a
 * callback, and vector component masks. Random picks are repeatable because each generator gets a
 * fixed seed. The weighted tests either work out the draw with a twin generator or run many seeds
 * and check what must hold for each of them.
 */
#include "FoundationFixture.h"

#include "Foundation/Extensions.h"
#include "Foundation/IntegerFormatter.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::testing {
namespace {

TEST(IntegerFormatter, FormatToShortTruncatesIntoItsUnit) {
    const std::string K = "<size=85%>K</size>", M = "<size=85%>M</size>", B = "<size=85%>B</size>";
    // Values from 1000 up keep three significant digits, cut and not rounded, without trailing
    // zeros: 9999 / 1000 = 9.999 gives 9.99, and 999999 stays 999 K instead of becoming 1 M.
    // Smaller and negative values are printed in full.
    const struct {
        int value;
        std::string text;
    } cases[] = {
        {0, "0"},           {999, "999"},         {1000, "1" + K},     {1234, "1.23" + K},
        {9999, "9.99" + K}, {12345, "12.3" + K},  {99999, "99.9" + K}, {100000, "100" + K},
        {999999, "999" + K}, {1000000, "1" + M},  {1234567, "1.23" + M}, {1500000, "1.5" + M},
        {INT_MAX, "2.14" + B}, {-5000, "-5000"},  {INT_MIN, std::to_string(INT_MIN)},
        {1150, "1.14" + K},  // 1150 / 1e3 * 100 is just below 115 in double precision
    };
    for (const auto& c : cases) EXPECT_EQ(IntegerFormatter::FormatToShort(c.value), c.text) << c.value;
}

// Every r in [1, S] is hit by some seed; record which element each r gives.
std::vector<int> PicksByDraw(const std::vector<int>& list, const std::vector<int>& weights, int sum) {
    // Draws start at 1, so index 0 stays unused, and -2 marks a draw that no seed has produced.
    std::vector<int> byDraw(sum + 1, -2);
    for (uint64_t seed = 0; seed < 400; ++seed) {
        // Equal seeds give equal sequences, so the value drawn from the first generator is the one
        // GetRandom gets from the second. This holds as long as GetRandom starts with the same
        // Int(1, sum) call.
        engine::Random a(seed), b(seed);
        const int r = a.Int(1, sum);
        byDraw[r] = Extensions::GetRandom(list, weights, b);
    }
    return byDraw;
}

TEST(Extensions, IntegerWeightsMapDrawsOntoTheirRanges) {
    const std::vector<int> list{10, 11, 12};
    // The weights sum to 4: 10 has an empty range, 11 owns draws 1 to 3 and 12 owns draw 4.
    auto byDraw = PicksByDraw(list, {0, 3, 1}, 4);
    EXPECT_EQ(byDraw[1], 11);
    EXPECT_EQ(byDraw[2], 11);
    EXPECT_EQ(byDraw[3], 11);
    EXPECT_EQ(byDraw[4], 12);
}

TEST(Extensions, WeightedPickWithoutAnythingToPickGivesTheDefault) {
    engine::Random random(3);
    // The list holds no 0, so a 0 here can only be the default value and not a picked element.
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{5, 6}, std::vector<int>{0, 0}, random), 0);
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}, std::vector<int>{}, random), 0);
    EXPECT_EQ(Extensions::GetRandom(std::vector<std::shared_ptr<int>>{}, random), nullptr);
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}, std::vector<float>{}, random), 0);
}

TEST(Extensions, FewerWeightsThanElementsNeverPicksPastTheWeights) {
    engine::LogCapture log;
    const std::vector<int> list{1, 2, 3, 4};
    for (uint64_t seed = 0; seed < 50; ++seed) {
        engine::Random random(seed);
        // Element 1 weighs nothing and elements 3 and 4 have no weight, which leaves 2 as the only
        // valid pick for every seed.
        EXPECT_EQ(Extensions::GetRandom(list, std::vector<int>{0, 2}, random), 2);
        EXPECT_EQ(Extensions::GetRandom(list, std::vector<float>{0.f, 2.f}, random), 2);
    }
    EXPECT_TRUE(log.Contains("fewer weights than elements"));
}

TEST(Extensions, FloatWeightsSkipZeroAndCoverTheWholeRange) {
    const std::vector<char> list{'a', 'b', 'c'};
    int counts[3] = {};
    for (uint64_t seed = 0; seed < 300; ++seed) {
        engine::Random random(seed);
        char pick = Extensions::GetRandom(list, std::vector<float>{1.f, 0.f, 3.f}, random);
        // Stops the test before an unexpected character is used as an index into the three
        // counters.
        ASSERT_TRUE(pick == 'a' || pick == 'c') << pick;
        ++counts[pick - 'a'];
    }
    // Weights 1 and 3 suggest about 75 and 225 of 300 picks. Only the order is checked, as the
    // exact split depends on the seeds.
    EXPECT_GT(counts[2], counts[0]);
}

TEST(Extensions, UniformPickReachesEveryElement) {
    const std::vector<int> list{0, 1, 2};
    bool seen[3] = {};
    engine::Random random(9);
    // One generator runs through all 100 draws. Missing a given element has a chance of (2/3)^100,
    // and the fixed seed makes each run the same.
    for (int i = 0; i < 100; ++i) seen[Extensions::GetRandom(list, random)] = true;
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(Extensions, ForEachSkipsAnEmptyCallbackAndStopsAtAShrunkenEnd) {
    std::vector<int> list{1, 2, 3, 4};
    std::function<void(int&)> none;
    // Calling an empty std::function throws, so passing here means that ForEach tests the callback
    // first.
    Extensions::ForEach(list, none);

    std::vector<int> seen;
    // Each call shortens the list: after 1 it has three elements, after 2 it has two, and the next
    // index, 2, is no longer inside. The size must therefore be read again at each step.
    Extensions::ForEach(list, [&](int& v) {
        seen.push_back(v);
        list.pop_back();
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(Extensions, VectorHelpers) {
    const glm::vec3 v{1.f, 2.f, 3.f};
    EXPECT_EQ(Extensions::XZ(v), glm::vec3(1.f, 0.f, 3.f));
    EXPECT_EQ(Extensions::XY(v), glm::vec3(1.f, 2.f, 0.f));
    EXPECT_EQ(Extensions::YZ(v), glm::vec3(0.f, 2.f, 3.f));
    // The vector is const, so SetY has to return a changed copy.
    EXPECT_EQ(Extensions::SetY(v, 7.f), glm::vec3(1.f, 7.f, 3.f));
}

}  // namespace
}  // namespace Corvane::testing
