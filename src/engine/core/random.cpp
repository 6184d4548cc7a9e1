/*
 * Expands a 64-bit seed into four 32-bit words of state, steps that state once per draw, and maps
 * each draw to an int range or a unit float. The two global generators are separate statics, each
 * seeded from system entropy on first use.
 */
#include "engine/core/random.h"

#include <chrono>
#include <random>

namespace fh {

namespace {
// Advances x through the reference, so consecutive calls on one variable give different outputs.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 31; at 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
          static_cast<uint32_t>(b >> 32)};
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the all-zero state never leaves zero
    draws_ = 0;
}

// xoshiro128** 1.1 (Blackman and Vigna).
uint32_t Rng::NextU32() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes below; the order of these updates defines the sequence.
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    ++draws_;
    return result;
}

int Rng::MapRange(uint32_t x, int a, int b) {
    if (a == b) return a;
    // Span below 2^32 and x below 2^32, so the product fits 64 bits; its high half is in [0, span).
    if (a < b) {
        // Widened before subtracting, since b - a can overflow int. With a = 1, b = 7 and x =
        // 2^31, span is 6, the high half is 3 and the result is 4.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>((x * span) >> 32));
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(a - static_cast<int64_t>((x * span) >> 32));
}

float Rng::MapUnit(uint32_t x) {
    // The top 24 bits fit a float exactly, and the largest, 16777215, gives exactly 1.
    return static_cast<float>(x >> 8) / 16777215.0f;
}

int Rng::Range(int a, int b) {
    return MapRange(NextU32(), a, b);
}

float Rng::Value() {
    return MapUnit(NextU32());
}

float Rng::Range(float a, float b) {
    return a + (b - a) * Value();
}

uint64_t EntropySeed() {
    std::random_device rd;
    const uint64_t hi = rd(), lo = rd();
    const uint64_t now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The shift binds tighter than ^, so hi fills the upper half and lo the lower before the clock
    // is mixed in.
    return (hi << 32 ^ lo) ^ now;
}

Rng& Random::rng() {
    static Rng r(EntropySeed());
    return r;
}

Rng& CosmeticRandom::rng() {
    static Rng r(EntropySeed());
    return r;
}

}  // namespace fh
