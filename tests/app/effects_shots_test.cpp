// The shots of the encyclopedia and of the widget effects.

#include <gtest/gtest.h>

#include "shot_pixels.h"

namespace fh::app::shot_test {
namespace {

using EffectShotsTest = ShotTest;

TEST_F(EffectShotsTest, TheEncyclopediaOpensOnItsFirstEntry) {
    ShotPixels s = Shot("百科Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // The selected entry in its colour (0.9, 0.8, 0.6), the other main entry and the two sub entries grey.
    EXPECT_GT(s.Count(52, 112, 256, 156, 230, 204, 153, 6), 7000);
    EXPECT_GT(s.Count(52, 170, 256, 214, 179, 179, 179, 6), 7000);
    EXPECT_GT(s.Count(302, 112, 506, 214, 179, 179, 179, 6), 14000);
    // The page: paper with a written heading and text.
    EXPECT_GT(s.Count(545, 400, 1230, 680, 0xef, 0xe4, 0xcc, 4), 150000);
    EXPECT_GT(s.Colours(560, 120, 1100, 360), 20u);
}

}  // namespace
}  // namespace fh::app::shot_test

namespace fh::app::shot_test {
namespace {

// Each effect caught mid-way: the shot is the picture that shows them move.
TEST_F(EffectShotsTest, TheEffectsAreCaughtMidAnimation) {
    ShotPixels s = Shot("界面特效");
    ASSERT_TRUE(s.ok()) << s.error();
    // The band lies across the middle of its vermilion button: lighter pixels there, none at its ends.
    auto lighter = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += s.Luma(x, y) > 110 && s.At(x, y)[0] > 200;
        return n;
    };
    EXPECT_GT(lighter(180, 72, 320, 132), 300);
    EXPECT_EQ(lighter(45, 75, 120, 130), 0);
    // The glow over the middle button, brighter than its corners.
    EXPECT_GT(s.Luma(330, 240), s.Luma(245, 175) + 20);
    // The star, still in its resting colour while it swells.
    EXPECT_GT(s.Count(730, 250, 790, 300, 0xd4, 0xa8, 0x4a, 12), 2000);
    // The hue ring: red at the right, cyan at the left; the stroke on the pad in ink.
    EXPECT_GT(s.Count(268, 550, 278, 570, 255, 0, 0, 30), 50);
    EXPECT_GT(s.Count(42, 550, 52, 570, 0, 255, 255, 40), 50);
    EXPECT_GT(s.Count(620, 440, 1000, 690, 0x1c, 0x19, 0x17, 10), 2000);
    // The swatch shows the chosen colour: the hue at 210 degrees, saturation and value from the square.
    const unsigned char* swatch = s.At(560, 560);
    EXPECT_GT(swatch[2], swatch[0] + 60);
    EXPECT_GT(swatch[2], swatch[1]);
}

}  // namespace
}  // namespace fh::app::shot_test
