/*
 * Checks that day, hour and minute offsets shift the game clock and that remaining seconds become
 * the right texts. The offsets pass through engine::Preferences, which the fixture switches to a
 * memory store after the base set-up and resets before the base tear-down. Live readings are
 * bracketed or given wide bounds, since the current time differs on each run, while the texts are
 * compared exactly against a table.
 */
#include "FoundationFixture.h"

#include "Foundation/TimeManager.h"
#include "Foundation/TimeUtils.h"

#include "engine/platform/Preferences.h"

namespace Corvane::testing {
namespace {

class TimeManagerTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Preferences::UseMemoryStore();
    }
    void TearDown() override {
        engine::Preferences::Reset();
        FoundationTest::TearDown();
    }
};

TEST_F(TimeManagerTest, StoredOffsetsShiftTheClockFromInitialize) {
    // Written straight to the store, so the offset can only reach the clock when Initialize reads
    // it: 2 x 3600 = 7200 s.
    engine::Preferences::SetInt("TimeManager.HoursOffset", 2);
    EXPECT_EQ(TimeManager::TimeOffset(), 0.0) << "nothing is read before Initialize";
    TimeManager::Initialize();
    EXPECT_EQ(TimeManager::TimeOffset(), 7200.0);

    // Clearing the hours first leaves 1 x 86400 + 1 x 60 = 86460 s, so the setters replace their
    // own part and the parts add up.
    TimeManager::SetHoursOffset(0);
    TimeManager::SetDaysOffset(1);
    TimeManager::SetMinutesOffset(1);
    EXPECT_EQ(engine::Preferences::GetInt("TimeManager.DaysOffset"), 1);
    EXPECT_EQ(TimeManager::TimeOffset(), 86460.0);

    TimeManager::SetMinutesOffset(0);
    // The shifted clock is read between two plain readings, so a second ticking over between the
    // calls can't fail the check.
    const int64_t before = TimeUtils::CurrentTime();
    const int64_t shifted = TimeManager::CurrentTime();
    const int64_t after = TimeUtils::CurrentTime();
    EXPECT_GE(shifted - 86400, before);
    EXPECT_LE(shifted - 86400, after);
    // The date is a whole number of days, not later than the shifted clock and less than one day
    // behind it.
    EXPECT_EQ(TimeManager::CurrentDate() % 86400, 0);
    EXPECT_LE(TimeManager::CurrentDate(), shifted);
    EXPECT_GT(TimeManager::CurrentDate() + 86400, shifted);
}

TEST_F(TimeManagerTest, LargeOffsetsDoNotWrapAround) {
    TimeManager::SetDaysOffset(30000);  // 2,592,000,000 s: past the 32-bit range
    EXPECT_EQ(TimeManager::TimeOffset(), 2592000000.0);
    TimeManager::SetDaysOffset(-30000);
    // The new day count replaces the old one: -30000 x 86400 - 3600 = -2,592,003,600.
    TimeManager::SetHoursOffset(-1);
    EXPECT_EQ(TimeManager::TimeOffset(), -2592003600.0);
}

TEST_F(TimeManagerTest, LocalClockCountsFromYearOne) {
    // Year 2020 starts 63,713,433,600 s after year 1; any run of this test is later than that.
    EXPECT_GT(TimeUtils::CurrentTime(), 63713433600);
    // The LL suffix keeps the product in 64 bits: 200 x 365 x 86400 = 6,307,200,000 would overflow
    // a 32-bit int.
    EXPECT_LT(TimeUtils::CurrentTime(), 63713433600 + 200LL * 365 * 86400);
}

TEST(TimeUtils, RemainingTimeTexts) {
    const std::string d = "<size=75%>d</size>", h = "<size=75%>h</size>", m = "<size=75%>m</size>",
                      s = "<size=75%>s</size>";
    // In these cases the localized text shows at most two units, skips zero ones and drops the
    // rest: 3725 s is 1 h 2 m, without its 5 s. The clock text lets hours run past a day, so 90061
    // s is 25:01:01. Negative input reads as zero.
    const struct {
        int64_t seconds;
        std::string localized, clock;
    } cases[] = {
        {0, "0" + s, "00:00"},
        {-5, "0" + s, "00:00"},
        {59, "59" + s, "00:59"},
        {65, "1" + m + " 5" + s, "01:05"},
        {120, "2" + m, "02:00"},
        {3600, "1" + h, "01:00:00"},
        {3660, "1" + h + " 1" + m, "01:01:00"},
        {3725, "1" + h + " 2" + m, "01:02:05"},
        {86400, "1" + d, "24:00:00"},
        {90061, "1" + d + " 1" + h, "25:01:01"},
        {360000, "4" + d + " 4" + h, "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtils::GetLocalizedStringFromRemainingTime(c.seconds), c.localized) << c.seconds;
        EXPECT_EQ(TimeManager::GetStringFromRemainingTime(c.seconds), c.clock) << c.seconds;
    }
}

}  // namespace
}  // namespace Corvane::testing
