// The faction screen's shot over the tutorial battle.

#include <gtest/gtest.h>

#include "shot_pixels.h"

namespace fh::app::shot_test {
namespace {

using FactionShotsTest = ShotTest;

TEST_F(FactionShotsTest, TheFactionScreenStandsOverTheBattle) {
    ShotPixels s = Shot("势力Panel");
    ASSERT_TRUE(s.ok()) << s.error();
    // The vermilion name and back buttons, and the paper plate of the gift's cost.
    EXPECT_GT(s.Count(560, 60, 880, 100, 0xa8, 0x2e, 0x24), 8000);
    EXPECT_GT(s.Count(940, 630, 1220, 670, 0xa8, 0x2e, 0x24), 8000);
    EXPECT_GT(s.Count(700, 468, 890, 510, 0xef, 0xe4, 0xcc, 20), 3000);
    // The totals, the standing bonuses and the leader are written.
    EXPECT_GT(s.Colours(546, 150, 900, 330), 20u);
    EXPECT_GT(s.Colours(944, 50, 1220, 240), 20u);
    EXPECT_GT(s.Colours(60, 50, 500, 280), 40u);
    // The map shows above the screen's frame, under the veil.
    EXPECT_GT(s.Colours(0, 0, 1280, 18), 10u);
}

}  // namespace
}  // namespace fh::app::shot_test
