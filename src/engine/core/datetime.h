#pragma once
// Dates and times as 100 ns ticks since 0001-01-01 00:00 (the proleptic Gregorian calendar), with a kind
// (0 unspecified, 1 UTC, 2 local). Saved records hold this type, so it stays a plain aggregate.

#include <compare>
#include <cstdint>
#include <string>

namespace fh {

struct DateTime {
    int64_t ticks = 0;
    uint8_t kind = 0;

    static constexpr uint8_t kUnspecified = 0, kUtc = 1, kLocal = 2;
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks at 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }

    // Builds a date; fields out of range (month 13, day 0, year 10000 ...) give ticks 0 and ok false.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, uint8_t kind = kLocal, bool* ok = nullptr);
    static DateTime FromUnixSeconds(int64_t seconds, uint8_t kind = kUtc);
    int64_t ToUnixSeconds() const { return (ticks - kUnixEpochTicks) / kTicksPerSecond; }

    int Year() const;
    int Month() const;      // 1..12
    int Day() const;        // 1..31
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int Hour() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
    // Whole days since 0001-01-01.
    int64_t DayNumber() const { return ticks / kTicksPerDay; }
    // Midnight of the same day, same kind.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay, kind}; }

    // Arithmetic clamps to the representable range instead of wrapping.
    DateTime AddTicks(int64_t t) const;
    DateTime AddSeconds(double s) const;
    DateTime AddDays(double d) const;
    double TotalSecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }

    // "2026-12-31 03:29:20".
    std::string ToString() const;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

}  // namespace fh
