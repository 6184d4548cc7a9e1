#pragma once
// Random numbers with fixed semantics: the same seed gives the same sequence on every platform.
// The generator is xoshiro128** (32-bit output), seeded through splitmix64.

#include <array>
#include <cstdint>

namespace fh {

// One generator. Every Range and Value call consumes exactly one 32-bit draw.
class Rng {
  public:
    Rng() { Seed(0); }
    explicit Rng(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // a <= r < b; a when a == b; b < r <= a when a > b.
    int Range(int a, int b);
    // a + (b - a) * u with u = Value(), so both ends are included and reversed bounds work.
    float Range(float a, float b);
    // Uniform in [0, 1], both ends included (24-bit steps).
    float Value();
    // How one 32-bit draw becomes a result (exposed so tests can reach the ends exactly).
    static int MapRange(uint32_t x, int a, int b);
    static float MapUnit(uint32_t x);
    // Number of 32-bit draws since the last Seed.
    uint64_t draws() const { return draws_; }
    using State = std::array<uint32_t, 4>;
    State state() const { return s_; }
    void set_state(const State& s) { s_ = s; }

  private:
    State s_{};
    uint64_t draws_ = 0;
};

// The game's global generator. Unseeded it starts from a random seed; tests and headless runs seed it.
class Random {
  public:
    static void Seed(uint64_t seed) { rng().Seed(seed); }
    static int Range(int a, int b) { return rng().Range(a, b); }
    static float Range(float a, float b) { return rng().Range(a, b); }
    // Mixed int/float arguments take the float form, as an int literal beside a float would.
    static float Range(int a, float b) { return rng().Range(static_cast<float>(a), b); }
    static float Range(float a, int b) { return rng().Range(a, static_cast<float>(b)); }
    static float Value() { return rng().Value(); }
    static uint64_t draws() { return rng().draws(); }
    static Rng& rng();
};

// Presentation-only draws (music changes, decorations, effects), so drawing a screen never moves a battle.
class CosmeticRandom {
  public:
    static void Seed(uint64_t seed) { rng().Seed(seed); }
    static int Range(int a, int b) { return rng().Range(a, b); }
    static float Range(float a, float b) { return rng().Range(a, b); }
    static float Value() { return rng().Value(); }
    static Rng& rng();
};

// A seed from the operating system, for play.
uint64_t EntropySeed();

}  // namespace fh
