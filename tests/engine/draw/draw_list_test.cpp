/*
 * Checks how a DrawList turns shapes into triangles and items, and in which order it hands them
 * out. The list's sort field is state: it applies to whatever is drawn after it is set.
 * Neighbouring shapes with equal keys share one item, and Sorted breaks ties between items by
 * their sequence number. The rest covers line and outline geometry, circle detail and the packed
 * colour format.
 */
#include <gtest/gtest.h>

#include "engine/draw/gfx.h"

namespace fh::gfx {
namespace {

TEST(DrawList, SortsByLayerThenOrderThenAddition) {
    DrawList dl;
    struct Add {
        int layer, order;
    };
    const Add adds[] = {{0, 5}, {-1, 9}, {0, 5}, {0, -2}, {2, 0}, {-1, 9}};
    for (Add a : adds) {
        dl.sort = {a.layer, a.order};
        TextRun run;
        run.utf8 = "x";
        dl.Text(run);
    }
    auto sorted = dl.Sorted();
    ASSERT_EQ(sorted.size(), 6u);
    // Expected: (-1,9)#1, (-1,9)#5, (0,-2)#3, (0,5)#0, (0,5)#2, (2,0)#4.
    const uint64_t expected[] = {1, 5, 3, 0, 2, 4};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(sorted[i]->seq, expected[i]) << i;
}

TEST(DrawList, LineCarriesAColourAtEachEnd) {
    DrawList dl;
    Color a{1, 0, 0, 1}, b{0, 0, 1, 0.5f};
    dl.Line({0, 0}, {4, 0}, 0.5f, a, b);
    ASSERT_EQ(dl.items().size(), 1u);
    // One quad of two triangles.
    ASSERT_EQ(dl.vertices().size(), 6u);
    for (const Vertex& v : dl.vertices()) {
        // Vertices at x = 0 take the first colour, at x = 4 the second; the width spans y = +-0.25.
        EXPECT_EQ(v.color, v.pos.x < 2 ? Pack(a) : Pack(b));
        EXPECT_NEAR(std::abs(v.pos.y), 0.25f, 1e-6f);
    }
}

TEST(DrawList, ZeroLengthOrWidthLineDrawsNothing) {
    DrawList dl;
    // A line without length has no direction to lay its width across, and one without width covers
    // no area; neither may leave an empty item behind.
    dl.Line({1, 1}, {1, 1}, 1, kWhite, kWhite);
    dl.Line({0, 0}, {1, 1}, 0, kWhite, kWhite);
    EXPECT_TRUE(dl.items().empty());
}

TEST(DrawList, PixelOutlineIsFourOnePixelEdgesInsideTheRectangle) {
    DrawList dl;
    // Takes a corner and a size, so the far edges lie at 10 + 30 = 40 and 20 + 40 = 60. The
    // one-pixel edges grow inwards and never pass these.
    dl.PixelRectOutline({10, 20}, {30, 40}, {0, 0, 1, 1});
    // Four rectangles of two triangles each, merged into one pixel-space item.
    ASSERT_EQ(dl.items().size(), 1u);
    EXPECT_EQ(dl.items()[0].space, Space::Pixel);
    EXPECT_EQ(dl.vertices().size(), 4u * 6u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex& v : dl.vertices()) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
    }
    EXPECT_EQ(minX, 10);
    EXPECT_EQ(maxX, 40);
    EXPECT_EQ(minY, 20);
    EXPECT_EQ(maxY, 60);
}

TEST(DrawList, ItemsOfDifferentKeysAreNotMerged) {
    DrawList dl;
    dl.FillRect({0, 0}, {1, 1}, 0, kWhite);
    dl.FillRect({1, 0}, {1, 1}, 0, kWhite);
    EXPECT_EQ(dl.items().size(), 1u);
    // Equal keys merged the first two rectangles; the changed order forces a new item although the
    // shapes touch.
    dl.sort.order = 1;
    dl.FillRect({2, 0}, {1, 1}, 0, kWhite);
    EXPECT_EQ(dl.items().size(), 2u);
    EXPECT_EQ(dl.items()[1].order, 1);
}

TEST(Color, PackIsRgbaBytesLittleEndian) {
    // Red is the lowest byte and alpha the highest. Half intensity is 127.5 and rounds up to 0x80.
    EXPECT_EQ(Pack({1, 0, 0, 1}), 0xff0000ffu);
    EXPECT_EQ(Pack({0, 0, 1, 0}), 0x00ff0000u);
    // Out of range components clamp.
    EXPECT_EQ(Pack({2, -1, 0.5f, 1}), 0xff8000ffu);
}

}  // namespace
}  // namespace fh::gfx

namespace fh::gfx {
namespace {
TEST(DrawList, CirclesTakeDetailFromTheirSizeOnScreen) {
    struct Case {
        float unitsPerPixel, radius;
        int segments;
    };
    // Unknown scale: the default; else a segment about every three pixels of rim, 8 to 64.
    const Case cases[] = {{0, 1, 32}, {0.1f, 1, 20}, {0.01f, 1, 64}, {1, 1, 8}, {0.05f, -1, 41}};
    for (const Case& c : cases) {
        DrawList dl;
        dl.unitsPerPixel = c.unitsPerPixel;
        // At 0.1 units per pixel a radius of 1 is 10 pixels, its rim 62.8, and a third of that
        // rounds down to 20. The last case has a rim of 125.7 pixels, giving 41; the sign of its
        // radius does not matter.
        EXPECT_EQ(dl.SegmentsFor(c.radius), c.segments) << c.unitsPerPixel << " " << c.radius;
        dl.FillCircle({0, 0}, c.radius, kWhite);
        // A fan from one rim point, without a centre vertex: n segments need n - 2 triangles.
        EXPECT_EQ(dl.vertices().size(), size_t(c.segments - 2) * 3);
    }
}
}  // namespace
}  // namespace fh::gfx
