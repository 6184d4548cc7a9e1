#pragma once
// Frame time and the global time scale, and the local wall clock with a seam tests can set.

#include <cstdint>
#include <optional>

#include "engine/core/datetime.h"

namespace fh {

// The frame clock, advanced once a frame by Scene::Frame. Values stay as set until the next frame.
struct Time {
    static inline float deltaTime = 0;          // scaled: unscaledDeltaTime * timeScale
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame
    static inline float time = 0;               // scaled seconds since start
    static inline float unscaledTime = 0;       // real seconds since start
    static inline float timeScale = 1;          // 0 pauses the game clock
    static inline int64_t frameCount = 0;
    // A frame longer than this (a stall, a dragged window) counts as this long.
    static inline float maximumDeltaTime = 1.f / 3.f;

    // Starts a new frame of `unscaledDt` real seconds.
    static void Advance(float unscaledDt);
    // Scaled and unscaled time in double precision (the float fields lose precision after hours).
    static double TimeExact();
    static double UnscaledTimeExact();
    // Back to the start: for tests and a fresh headless run.
    static void Reset();
};

// The local date and time.
class Clock {
  public:
    // Local time, kind local; the fixed time when one is set.
    static DateTime Now();
    static DateTime UtcNow();
    // From now on Now() returns `t` (and UtcNow() the same ticks as UTC) until Reset().
    static void SetFixed(DateTime t);
    // Moves a fixed clock on; no effect on the real clock.
    static void AdvanceFixed(double seconds);
    static bool IsFixed();
    static void Reset();

  private:
    static inline std::optional<DateTime> fixed_;
};

}  // namespace fh
