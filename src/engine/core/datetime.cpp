/*
 * Converts between tick counts and calendar fields. The two civil-date helpers count days from
 * 1970 while ticks count from year 1, so callers shift by 719162 days between them. Year, Month,
 * Day and ToString each decode the ticks afresh through CivilOf. The Add methods and
 * FromUnixSeconds pass through ClampTicks, which keeps results within the supported years.
 */
#include "engine/core/datetime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fh {

namespace {

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm), valid for the whole 1..9999 range.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March here, so a leap day falls at the very end and does not shift
    // any month's offset.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0 and 1 January gives 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, era 4 gives 584388 and the day within
    // it is 135080; together they make 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil; the two must keep the same March-based year and the same 719468
// shift.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next calendar year, which undoes the shift made in
    // DaysFromCivil.
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / DateTime::kTicksPerDay - DateTime::kUnixEpochTicks / DateTime::kTicksPerDay);
}

// The limits are tested before the cast because converting an out-of-range floating value to an
// integer is undefined. Fractions of a tick are cut off.
int64_t ClampTicks(long double t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= static_cast<long double>(DateTime::kMaxTicks)) return DateTime::kMaxTicks;
    return static_cast<int64_t>(t);
}

}  // namespace

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // The leap test applies to February alone; other months read the table.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             uint8_t kind, bool* ok) {
    // The month is checked before the day, so DaysInMonth gets a real month. A second of 60 is
    // refused.
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
                       minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
    if (ok) *ok = valid;
    // The requested kind is kept even for a refused date.
    if (!valid) return {0, kind};
    const int64_t days = DaysFromCivil(year, month, day) + kUnixEpochTicks / kTicksPerDay;
    return {days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond +
                millisecond * kTicksPerMillisecond,
            kind};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, uint8_t kind) {
    // The product is formed in long double, as a large seconds value would overflow 64 bits before
    // it could be clamped.
    return {ClampTicks(static_cast<long double>(seconds) * kTicksPerSecond + kUnixEpochTicks), kind};
}

int DateTime::Year() const {
    return CivilOf(ticks).year;
}
int DateTime::Month() const {
    return CivilOf(ticks).month;
}
int DateTime::Day() const {
    return CivilOf(ticks).day;
}

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks);
    // Both dates lie in the same year, so the difference runs from 0, and 1 January is day 1.
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 0 gives 1, Monday. For 1970-01-01, 719163 % 7 is 4, a Thursday.
    return static_cast<int>((DayNumber() + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t t) const {
    return {ClampTicks(static_cast<long double>(ticks) + static_cast<long double>(t)), kind};
}

DateTime DateTime::AddSeconds(double s) const {
    // Rounds to the nearest tick, as a decimal fraction is rarely exact in a double: 0.1 s adds
    // 1,000,000 ticks.
    return {ClampTicks(static_cast<long double>(ticks) +
                       std::round(static_cast<long double>(s) * kTicksPerSecond)),
            kind};
}

DateTime DateTime::AddDays(double d) const {
    return AddSeconds(d * 86400.0);
}

std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buf;
}

}  // namespace fh
