// The shots of the screens after a battle: each is reached through a short tutorial battle.

#include <gtest/gtest.h>

#include "shot_pixels.h"

namespace fh::app::shot_test {
namespace {

using AfterShotsTest = ShotTest;

TEST_F(AfterShotsTest, TheChartsDrawBothSeriesInTheirColours) {
    ShotPixels s = Shot("图表Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // Red on the left axis and green on the right, inside the plot.
    EXPECT_GT(s.Count(80, 130, 1200, 580, 0xff, 0, 0, 40), 300);
    EXPECT_GT(s.Count(80, 130, 1200, 580, 0, 0xff, 0, 40), 300);
    // Title, axis names and month labels are written.
    EXPECT_GT(s.Colours(300, 70, 980, 100), 10u);
    EXPECT_GT(s.Colours(60, 578, 1220, 598), 10u);
    // The vermilion main-menu button.
    EXPECT_GT(s.Count(1090, 650, 1230, 690, 0xa8, 0x2e, 0x24), 3000);
}

TEST_F(AfterShotsTest, TheRankingListsTheBattleJustWon) {
    ShotPixels s = Shot("排行Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // The first row's two lines of text over its dark face, the map in the left list.
    EXPECT_GT(s.Colours(400, 165, 900, 220), 15u);
    EXPECT_GT(s.Colours(50, 100, 330, 135), 10u);
    // No second row.
    EXPECT_LT(s.Colours(400, 240, 900, 290), 3u);
}

TEST_F(AfterShotsTest, TheSettlementShowsTheLeaderTheRewardsAndTheWaitingAdButton) {
    ShotPixels s = Shot("结算Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // A portrait, reward rows with pictures, the deep jade ad button dimmed.
    EXPECT_GT(s.Colours(60, 150, 200, 280), 30u);
    EXPECT_GT(s.Colours(560, 140, 640, 320), 30u);
    EXPECT_GT(s.Count(560, 555, 940, 600, 0x10, 0x1f, 0x1a, 8), 10000);
}

}  // namespace
}  // namespace fh::app::shot_test
