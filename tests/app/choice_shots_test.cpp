// The shots of level choice and leader choice.

#include "shot_pixels.h"

namespace fh::app::shot_test {
namespace {

using ChoiceShotsTest = ShotTest;

TEST_F(ChoiceShotsTest, LevelChoiceDrawsItsColumnAndTheLeaderPreview) {
    ShotPixels s = Shot("选关Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // The vermilion start button, left column, near the bottom.
    EXPECT_GT(s.Count(120, 565, 430, 620, 0xa8, 0x2e, 0x24), 10000);
    // The gold title, and the map's name in gold on its button.
    EXPECT_GT(s.Count(40, 28, 200, 70, 0xd4, 0xa8, 0x4a, 40), 150);
    EXPECT_GT(s.Count(120, 105, 430, 150, 0xd4, 0xa8, 0x4a, 40), 60) << "the map name is drawn";
    // The difficulty's text in its box.
    EXPECT_GT(s.Colours(44, 318, 430, 400), 10u);
    // The preview on the right: portrait and attribute texts, far from one flat colour.
    EXPECT_GT(s.Colours(790, 110, 1230, 340), 40u);
}

TEST_F(ChoiceShotsTest, LeaderChoiceDrawsTheLeaderAndItsSkills) {
    ShotPixels s = Shot("选人Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // Skill entries on paper under the widget, with their coloured texts.
    EXPECT_GT(s.Count(790, 370, 1230, 600, 0xef, 0xe4, 0xcc, 6), 20000);
    EXPECT_GT(s.Colours(790, 370, 1230, 600), 30u);
    // The empty roster's note on the left list.
    EXPECT_GT(s.Colours(60, 140, 320, 190), 10u);
}

}  // namespace
}  // namespace fh::app::shot_test
