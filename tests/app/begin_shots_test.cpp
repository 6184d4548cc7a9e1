// The shots of the start screen and mode choice.

#include <gtest/gtest.h>

#include "shot_pixels.h"

namespace fh::app::shot_test {
namespace {

using BeginShotsTest = ShotTest;

TEST_F(BeginShotsTest, TheFirstStartShowsTheNotesAndTheNextTheMenu) {
    {
        ShotPixels s = Shot("BeginPanel");
        ASSERT_TRUE(s.ok()) << s.error();
        // The notes window's gold frame and its text.
        EXPECT_GT(s.Count(246, 76, 1034, 82, 0xd4, 0xa8, 0x4a, 30), 1000);
        EXPECT_GT(s.Colours(280, 150, 1000, 540), 20u);
    }
    // The notes were seen: the menu alone, the vermilion new-game button at its place.
    ShotPixels s = Shot("BeginPanel");
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_GT(s.Count(655, 415, 955, 470, 0xa8, 0x2e, 0x24), 12000);
    // The title above it is drawn, not a flat backdrop.
    EXPECT_GT(s.Colours(360, 90, 920, 330), 30u);
    // Continue without a save: grey text on a dark face.
    EXPECT_GT(s.Count(325, 415, 625, 470, 0x2e, 0x29, 0x25), 12000);
}

TEST_F(BeginShotsTest, ModeChoiceDrawsThreeCardsOfTheFirstPage) {
    ShotPixels s = Shot("选战役Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_GT(s.Count(160, 220, 440, 540, 0xa8, 0x2e, 0x24), 50000);
    EXPECT_GT(s.Count(500, 220, 780, 540, 0x8a, 0x5a, 0x32), 50000);
    EXPECT_GT(s.Count(840, 220, 1120, 540, 0x4f, 0x8a, 0x74), 50000);
    // Card titles are written on them.
    EXPECT_GT(s.Colours(160, 280, 440, 340), 10u);
}

}  // namespace
}  // namespace fh::app::shot_test
