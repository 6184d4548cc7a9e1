// The shots of the battle HUD over the tutorial battle.

#include <gtest/gtest.h>

#include "shot_pixels.h"

namespace fh::app::shot_test {
namespace {

using HudShotsTest = ShotTest;

TEST_F(HudShotsTest, TheHudLiesOverTheBattleMap) {
    ShotPixels s = Shot("游戏Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // The vermilion pause button at the top left and the route-mode button at the bottom right.
    EXPECT_GT(s.Count(272, 16, 318, 54, 0xa8, 0x2e, 0x24), 1200);
    EXPECT_GT(s.Count(842, 580, 968, 628, 0xa8, 0x2e, 0x24), 4000);
    // The selected city's information is written in its panel.
    EXPECT_GT(s.Colours(952, 64, 1260, 214), 20u);
    // The map shows between the groups: cities, roads and zones, not one flat colour.
    EXPECT_GT(s.Colours(440, 200, 840, 560), 40u);
}

TEST_F(HudShotsTest, AnOfferDrawsItsFramedBoxOverTheMap) {
    ShotPixels s = Shot("游戏Panel/奖励");
    ASSERT_TRUE(s.ok()) << s.error();
    // The gold edge along the box's top and the three cards' icons and text.
    EXPECT_GT(s.Count(300, 187, 1000, 190, 0xd4, 0xa8, 0x4a, 30), 1000);
    for (int x : {234, 510, 786}) EXPECT_GT(s.Colours(x, 214, x + 258, 360), 20u) << x;
}

TEST_F(HudShotsTest, VictoryShowsTheSealTheBannerAndTheResultButton) {
    ShotPixels s = Shot("游戏Panel/胜利");
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_GT(s.Count(570, 115, 710, 255, 0xa8, 0x2e, 0x24), 10000);
    EXPECT_GT(s.Count(534, 470, 746, 526, 0xa8, 0x2e, 0x24), 8000);
    // The yellow banner text.
    EXPECT_GT(s.Count(440, 270, 840, 410, 0xff, 0xeb, 0x04, 60), 300);
}

TEST_F(HudShotsTest, TheSkillCountReadsOverItsPicture) {
    ShotPixels s = Shot("游戏Panel/技能");
    ASSERT_TRUE(s.ok()) << s.error();
    // The count's black outline on the icon, which has none of its own.
    EXPECT_GT(s.Count(988, 648, 1042, 702, 0, 0, 0, 10), 150);
}

TEST_F(HudShotsTest, TheStatisticsTableColoursTheRowsByDiplomacy) {
    ShotPixels s = Shot("统计Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // The player's row green, an ally cyan, a truce yellow, a nemesis red.
    const int colours[][3] = {{0, 0xff, 0}, {0, 0xff, 0xff}, {0xff, 0xeb, 0x04}, {0xff, 0, 0}};
    for (const auto& c : colours)
        EXPECT_GT(s.Count(70, 104, 1210, 600, c[0], c[1], c[2], 40), 150) << c[0] << c[1] << c[2];
    // The ochre headers across the top.
    EXPECT_GT(s.Count(70, 60, 1210, 100, 0x8a, 0x5a, 0x32, 20), 20000);
}

TEST_F(HudShotsTest, TheSystemMenuLiesOverThePausedBattle) {
    ShotPixels s = Shot("GamingPanel");
    ASSERT_TRUE(s.ok()) << s.error();
    // The gold frame's top edge, the vermilion continue button, and the switch rows' labels.
    EXPECT_GT(s.Count(200, 37, 1080, 40, 0xd4, 0xa8, 0x4a, 30), 1500);
    EXPECT_GT(s.Count(180, 130, 440, 180, 0xa8, 0x2e, 0x24), 8000);
    for (int x : {482, 806}) EXPECT_GT(s.Colours(x, 152, x + 294, 214), 20u) << x;
    // The map still shows beside the menu.
    EXPECT_GT(s.Colours(1150, 60, 1275, 160), 20u);
}

}  // namespace
}  // namespace fh::app::shot_test
