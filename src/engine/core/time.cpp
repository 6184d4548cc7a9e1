/*
 * Adds up scaled and real frame time in doubles and copies the totals into the public float fields
 * each frame, so float rounding does not build up. The wall clock is separate: it reads the system
 * clock unless a fixed time is set, which then serves for both UTC and local time.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace fh {

namespace {
double gTime = 0, gUnscaled = 0;
}

void Time::Advance(float unscaledDt) {
    if (!(unscaledDt > 0)) unscaledDt = 0;  // also NaN
    if (unscaledDt > maximumDeltaTime) unscaledDt = maximumDeltaTime;
    // A negative or NaN scale counts as 0, so it cannot turn game time back. With the default cap,
    // a 0.5 s frame at scale 0.5 gives a deltaTime of about 0.167.
    const float scale = timeScale > 0 ? timeScale : 0;
    unscaledDeltaTime = unscaledDt;
    deltaTime = unscaledDt * scale;
    gTime += deltaTime;
    gUnscaled += unscaledDt;
    time = static_cast<float>(gTime);
    unscaledTime = static_cast<float>(gUnscaled);
    ++frameCount;
}

double Time::TimeExact() {
    return gTime;
}
double Time::UnscaledTimeExact() {
    return gUnscaled;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
    timeScale = 1;
    frameCount = 0;
    gTime = gUnscaled = 0;
}

DateTime Clock::UtcNow() {
    if (fixed_) return {fixed_->ticks, DateTime::kUtc};
    using namespace std::chrono;
    const int64_t us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return {DateTime::kUnixEpochTicks + us * 10, DateTime::kUtc};
}

DateTime Clock::Now() {
    if (fixed_) return {fixed_->ticks, DateTime::kLocal};
    const DateTime utc = UtcNow();
    const std::time_t secs = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    localtime_r(&secs, &local);
    // tm_gmtoff is seconds east of UTC, daylight saving included.
    return {utc.ticks + static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond, DateTime::kLocal};
}

void Clock::SetFixed(DateTime t) {
    fixed_ = t;
}
void Clock::AdvanceFixed(double seconds) {
    if (fixed_) fixed_ = fixed_->AddSeconds(seconds);
}
bool Clock::IsFixed() {
    return fixed_.has_value();
}
void Clock::Reset() {
    fixed_.reset();
}

}  // namespace fh
