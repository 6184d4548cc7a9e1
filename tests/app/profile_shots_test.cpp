// The shots of the profile's screens over a seeded profile.

#include <gtest/gtest.h>

#include "shot_pixels.h"

namespace fh::app::shot_test {
namespace {

using ProfileShotsTest = ShotTest;

TEST_F(ProfileShotsTest, TheWarehouseListsItemsAndSelectsTheFirst) {
    ShotPixels s = Shot("仓库Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // The selected first row in ochre, further rows with pictures, the description written.
    EXPECT_GT(s.Count(44, 96, 490, 150, 0x8a, 0x5a, 0x32, 12), 8000);
    EXPECT_GT(s.Colours(50, 170, 100, 620), 40u);
    EXPECT_GT(s.Colours(560, 160, 1200, 200), 8u);
}

TEST_F(ProfileShotsTest, TheSummonStripShowsItsCardsIdleAndRolling) {
    ShotPixels idle = Shot("抽奖Panel");
    ShotPixels rolling = Shot("抽奖Panel/滚动");
    ASSERT_TRUE(idle.ok()) << idle.error();
    ASSERT_TRUE(rolling.ok()) << rolling.error();
    // Portraits on the strip in both; the vermilion start button below.
    EXPECT_GT(idle.Colours(60, 130, 1220, 330), 40u);
    EXPECT_GT(rolling.Colours(60, 130, 1220, 330), 40u);
    EXPECT_GT(idle.Count(520, 600, 760, 650, 0xa8, 0x2e, 0x24, 12), 5000);
}

TEST_F(ProfileShotsTest, TheRosterListsItsLeadersAndShowsTheFirst) {
    ShotPixels s = Shot("将Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // Five portraits in the list, the selected leader's portrait and skills, the jade level-up button.
    EXPECT_GT(s.Colours(48, 96, 110, 460), 30u);
    EXPECT_GT(s.Colours(370, 110, 510, 250), 30u);
    EXPECT_GT(s.Count(866, 178, 1036, 250, 0x4f, 0x8a, 0x74, 12), 6000);
}

}  // namespace
}  // namespace fh::app::shot_test
