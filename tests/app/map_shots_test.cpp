// The shots of the map's own pieces: the fog's veil over the tutorial battle and a decorative town.

#include <gtest/gtest.h>

#include "game/battle/battle_hooks.h"
#include "shot_pixels.h"

namespace fh::app::shot_test {
namespace {

class MapShotsTest : public ShotTest {
  protected:
    void TearDown() override {
        ResetHooks();  // the fog shot leaves the fog on, as a trial battle does until the next set-up
        ShotTest::TearDown();
    }
};

TEST_F(MapShotsTest, TheFogDarkensTheViewOutsideTheLitDisc) {
    const ShotPixels s = Shot("战争迷雾");
    ASSERT_TRUE(s.ok()) << s.error();
    const int w = s.width(), h = s.height();
    // The paper ground is about 200 bright; under the veil it is about 40.
    for (auto [x, y] : {std::pair{4, 4}, {w - 5, 4}, {4, h - 5}, {w - 5, h - 5}})
        EXPECT_LT(s.Luma(x, y), 50) << x << "," << y;
    int lit = 0, dark = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const int l = s.Luma(x, y);
            lit += l >= 120;
            dark += l < 50;
        }
    EXPECT_GT(lit, 3000) << "the disc around the leader is clear";
    EXPECT_GT(dark, lit) << "most of a zoomed-out view lies outside it";
}

TEST_F(MapShotsTest, TheTownShowsGreyRoadsWithWhiteEdgesAndHouses) {
    const ShotPixels s = Shot("RandomCityGenerator2D_Fixed");
    ASSERT_TRUE(s.ok()) << s.error();
    const int w = s.width(), h = s.height();
    int grey = 0, white = 0, house = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = s.At(x, y);
            grey += p[0] == p[1] && p[1] == p[2] && p[0] > 110 && p[0] < 145;
            white += p[0] > 240 && p[1] > 240 && p[2] > 240;
            house += p[0] > 150 && !(p[0] == p[1] && p[1] == p[2]);
        }
    EXPECT_GT(grey, 20000);
    EXPECT_GT(white, 2000);
    EXPECT_GT(house, 20000);
}

}  // namespace
}  // namespace fh::app::shot_test
