/*
 * Pins the numbers that fixed seeds give and checks how a raw 32-bit draw becomes an int or float
 * in a range. An Rng holds its own sequence and counts its draws, while Random is one shared
 * sequence, so its tests seed it before drawing. MapRange and MapUnit take the draw as an
 * argument, which lets the extreme draws be fed in directly.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace fh {
namespace {

TEST(Random, SeedPinsTheSequenceOnEveryPlatform) {
    Rng r(42);
    EXPECT_EQ(r.NextU32(), 1776835114u);
    EXPECT_EQ(r.NextU32(), 4165204688u);
    EXPECT_EQ(r.NextU32(), 17111135u);
    EXPECT_EQ(r.NextU32(), 2317295270u);

    Random::Seed(42);
    // The first four follow from the raw draws above, scaled by the span: 1776835114 * 100 / 2^32
    // is 41.4, giving 41, and 17111135 gives 0.4, so 0. A modulo would give 14 and 35.
    const int expected[] = {41, 96, 0, 53, 65};
    for (int e : expected) EXPECT_EQ(Random::Range(0, 100), e);

    Random::Seed(7);
    EXPECT_EQ(Random::Value(), 0.4193505346775055f);
    EXPECT_EQ(Random::Value(), 0.3618946969509125f);
    EXPECT_EQ(Random::Value(), 0.6968157887458801f);
}

TEST(Random, EveryCallConsumesExactlyOneDraw) {
    Rng r(1);
    r.Range(0, 10);
    r.Range(3, 3);  // equal bounds still draw
    r.Range(9, 2);
    r.Range(0.f, 1.f);
    r.Value();
    EXPECT_EQ(r.draws(), 5u);

    // And the following values are the generator's sixth draw onwards.
    Rng ref(1);
    for (int i = 0; i < 5; ++i) ref.NextU32();
    EXPECT_EQ(r.NextU32(), ref.NextU32());
}

struct IntCase {
    int a, b, lo, hi;  // every result in [lo, hi]
};

TEST(Random, IntegerRangesAtTheirEnds) {
    // The last two cases span 4294967295 values, more than an int holds, so b - a cannot be taken
    // in int.
    const IntCase cases[] = {
        {0, 10, 0, 9},  // upper bound excluded
        {5, 6, 5, 5},   // a span of one
        {4, 4, 4, 4},   // equal bounds give a
        {5, 2, 3, 5},   // reversed: from b + 1 to a
        {-3, 3, -3, 2},
        {0, -1, 0, 0},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX},
    };
    for (const auto& c : cases) {
        // The extreme draws reach both ends exactly.
        EXPECT_EQ(Rng::MapRange(0, c.a, c.b), c.a < c.b ? c.lo : c.a > c.b ? c.hi : c.a) << c.a << "," << c.b;
        // Draw 0 gives a in every case; the largest draw gives the end next to b. For (5, 2) that
        // is 5, then 3.
        EXPECT_EQ(Rng::MapRange(UINT32_MAX, c.a, c.b), c.a < c.b   ? c.hi
                                                       : c.a > c.b ? c.lo
                                                                   : c.a)
            << c.a << "," << c.b;
        Rng r(99);
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.lo) << c.a << "," << c.b;
            ASSERT_LE(v, c.hi) << c.a << "," << c.b;
        }
    }
}

TEST(Random, SmallRangesHitEveryValue) {
    Rng r(5);
    std::set<int> seen, reversed;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(r.Range(0, 4));
        reversed.insert(r.Range(5, 2));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(reversed, (std::set<int>{3, 4, 5}));
}

TEST(Random, FloatRangesIncludeBothEnds) {
    EXPECT_EQ(Rng::MapUnit(0), 0.f);
    EXPECT_EQ(Rng::MapUnit(UINT32_MAX), 1.f);
    // Floats just below 1 are 2^-24 apart, and 256 / 2^32 is that same step, so a draw 256 under
    // the top must already land below 1.
    EXPECT_LT(Rng::MapUnit(UINT32_MAX - 256), 1.f);

    Rng r(3);
    for (int i = 0; i < 2000; ++i) {
        const float v = r.Range(2.f, 5.f);
        ASSERT_GE(v, 2.f);
        ASSERT_LE(v, 5.f);
        const float w = r.Range(5.f, 2.f);  // a + (b - a) * u works reversed
        ASSERT_GE(w, 2.f);
        ASSERT_LE(w, 5.f);
    }
    Rng same(8), other(8);
    EXPECT_EQ(same.Range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(same.draws(), 1u);
    // a + (b - a) * u with the same draw as Value().
    const float u = other.Value();
    Rng again(8);
    EXPECT_FLOAT_EQ(again.Range(10.f, 20.f), 10.f + 10.f * u);
}

TEST(Random, CosmeticDrawsLeaveTheGameSequenceAlone) {
    Random::Seed(11);
    const int first = Random::Range(0, 1000000);
    Random::Seed(11);
    for (int i = 0; i < 10; ++i) CosmeticRandom::Value();
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST(Random, MixedArgumentsTakeTheFloatForm) {
    Random::Seed(2);
    // Taken as integers the bounds would be 0 and 0 and the result 0, which passes both range
    // checks; only the comparison with the all-float call on the same seed tells the forms apart.
    const float a = Random::Range(0, 0.5f);
    EXPECT_GE(a, 0.f);
    EXPECT_LE(a, 0.5f);
    Random::Seed(2);
    EXPECT_EQ(Random::Range(0.f, 0.5f), a);
}

}  // namespace
}  // namespace fh
