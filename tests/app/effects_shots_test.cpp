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
