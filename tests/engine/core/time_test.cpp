/*
 * Checks the frame clock, the wall clock that can be frozen for tests, and the calendar arithmetic
 * of DateTime. Time and Clock are static, so the fixture resets them around its tests; the
 * DateTime tests work on plain values and need no fixture.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fh {
namespace {

class TimeTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        Time::Reset();
        Clock::Reset();
    }
};

// The scale applies to each step as it is made, not to the total: 0.1 at scale 1 plus 0.1 at scale
// 2 gives 0.3 of game time against 0.2 unscaled. A paused step still counts as a frame.
TEST_F(TimeTest, ScaledAndUnscaledTime) {
    Time::Advance(0.1f);
    Time::timeScale = 2;
    Time::Advance(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(Time::time, 0.3f);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 0.2f);
    Time::timeScale = 0;
    Time::Advance(0.1f);
    EXPECT_EQ(Time::deltaTime, 0.f);
    EXPECT_FLOAT_EQ(Time::time, 0.3f);
    EXPECT_EQ(Time::frameCount, 3);
}

// Negative and NaN steps count as 0, while infinity and 5 s are cut to the maximum.
TEST_F(TimeTest, BadFrameTimesAreTamed) {
    const float cases[] = {-1.f, NAN, INFINITY, 5.f};
    const float expected[] = {0.f, 0.f, Time::maximumDeltaTime, Time::maximumDeltaTime};
    for (int i = 0; i < 4; ++i) {
        Time::Advance(cases[i]);
        EXPECT_EQ(Time::unscaledDeltaTime, expected[i]) << i;
    }
    Time::timeScale = -3;  // a negative scale stops the clock rather than running it backwards
    Time::Advance(0.1f);
    EXPECT_EQ(Time::deltaTime, 0.f);
}

TEST_F(TimeTest, FixedClockForTests) {
    const DateTime t = DateTime::FromParts(2026, 12, 31, 23, 59, 30);
    Clock::SetFixed(t);
    EXPECT_EQ(Clock::Now(), t);
    EXPECT_EQ(Clock::Now().kind, DateTime::kLocal);
    // 45 s after 23:59:30 is 00:00:15 on the first of January, so every field from second to year
    // has to carry.
    Clock::AdvanceFixed(45);
    EXPECT_EQ(Clock::Now().Year(), 2027);
    EXPECT_EQ(Clock::Now().Day(), 1);
    EXPECT_EQ(Clock::Now().Second(), 15);
    Clock::Reset();
    EXPECT_FALSE(Clock::IsFixed());
    // The real clock is somewhere after this code was written.
    EXPECT_GE(Clock::Now().Year(), 2024);
    // The ticks of local time include the zone offset, which is at most 14 hours; the bound leaves
    // one to spare.
    EXPECT_LE(std::llabs(Clock::Now().ticks - Clock::UtcNow().ticks), 15 * DateTime::kTicksPerHour);
}

// Weekdays count from Sunday as 0, so Thursday 1 January 1970 is 4. Days of the year start at 1:
// 29 February is 31 + 29 = 60.
struct DateCase {
    int y, m, d, h, mi, s;
    int64_t unixSeconds;
    int dayOfWeek, dayOfYear;
};

TEST(DateTimeParts, RoundTripsThroughTicks) {
    const DateCase cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 4, 1},
        {2000, 2, 29, 12, 0, 0, 951825600, 2, 60},
        {2026, 12, 31, 3, 29, 20, 1798687760, 4, 365},
        {1, 1, 1, 0, 0, 0, -62135596800, 1, 1},
        {9999, 12, 31, 23, 59, 59, 253402300799, 5, 365},
    };
    for (const auto& c : cases) {
        bool ok = false;
        const DateTime t = DateTime::FromParts(c.y, c.m, c.d, c.h, c.mi, c.s, 0, DateTime::kUtc, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(t.ToUnixSeconds(), c.unixSeconds) << c.y;
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.y;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.y;
        EXPECT_EQ(DateTime::FromUnixSeconds(c.unixSeconds), t);
    }
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).ticks, 0);
    // A millisecond is 10000 ticks, so the last one begins 9999 ticks before the maximum.
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).ticks + 9999, DateTime::kMaxTicks);
}

TEST(DateTimeParts, InvalidDatesAreRefused) {
    const int bad[][3] = {{2025, 2, 29}, {2026, 13, 1}, {2026, 0, 1},
                          {0, 1, 1},     {10000, 1, 1}, {2026, 4, 31}};
    for (auto& b : bad) {
        // Starts as true, so the refusal has to write false itself.
        bool ok = true;
        EXPECT_EQ(DateTime::FromParts(b[0], b[1], b[2], 0, 0, 0, 0, DateTime::kLocal, &ok).ticks, 0);
        EXPECT_FALSE(ok) << b[0] << "-" << b[1] << "-" << b[2];
    }
    bool ok = true;
    DateTime::FromParts(2026, 1, 1, 24, 0, 0, 0, DateTime::kLocal, &ok);
    EXPECT_FALSE(ok);
}

TEST(DateTimeParts, ArithmeticClampsAndDatesCompare) {
    const DateTime t = DateTime::FromParts(2026, 3, 1, 10, 0, 0);
    EXPECT_EQ(t.AddDays(-1).Day(), 28);
    EXPECT_EQ(t.AddDays(1).Date(), DateTime::FromParts(2026, 3, 2));
    EXPECT_DOUBLE_EQ(t.AddSeconds(90).TotalSecondsSince(t), 90.0);
    EXPECT_EQ(t.AddDays(-1e9).ticks, 0);
    EXPECT_EQ(t.AddDays(1e9).ticks, DateTime::kMaxTicks);
    // The plain sum would overflow 64 bits, so the clamp must come before the addition.
    EXPECT_EQ(DateTime{DateTime::kMaxTicks}.AddTicks(INT64_MAX).ticks, DateTime::kMaxTicks);
    EXPECT_LT(t, t.AddSeconds(1));
    EXPECT_EQ(t.ToString(), "2026-03-01 10:00:00");
}

}  // namespace
}  // namespace fh
