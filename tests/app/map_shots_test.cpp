// The shots of the map's own pieces: the fog's veil over the tutorial battle and a decorative town.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <sstream>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/battle/battle_hooks.h"

namespace fh::app {
namespace {

class MapShotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("fh_map_shots_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The tutorial map and the terrain as the build ships them.
        SetPackageDataDir(fs::path(FH_BINARY_DIR) / "data");
        Log::SetStderr(false);
    }
    void TearDown() override {
        if (px_) stbi_image_free(px_);
        ResetHooks();  // the fog shot leaves the fog on, as a trial battle does until the next set-up
        Log::SetStderr(true);
        ResetDataDirs();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Renders the screen and loads the picture.
    void Shot(const char* screen) {
        const fs::path png = dir_ / "shot.png";
        std::ostringstream out, err;
        ASSERT_EQ(Main({"--data-dir", (dir_ / "home").string(), "--headless", "shot", "--screen", screen,
                        "--out", png.string()},
                       out, err),
                  0)
            << err.str();
        int n = 0;
        px_ = stbi_load(png.string().c_str(), &w_, &h_, &n, 4);
        ASSERT_NE(px_, nullptr);
    }
    const unsigned char* At(int x, int y) const { return px_ + (size_t(y) * size_t(w_) + size_t(x)) * 4; }
    int Luma(int x, int y) const {
        const unsigned char* p = At(x, y);
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }

    fs::path dir_;
    unsigned char* px_ = nullptr;
    int w_ = 0, h_ = 0;
};

TEST_F(MapShotsTest, TheFogDarkensTheViewOutsideTheLitDisc) {
    Shot("战争迷雾");
    // The paper ground is about 200 bright; under the veil it is about 40.
    for (auto [x, y] : {std::pair{4, 4}, {w_ - 5, 4}, {4, h_ - 5}, {w_ - 5, h_ - 5}})
        EXPECT_LT(Luma(x, y), 50) << x << "," << y;
    int lit = 0, dark = 0;
    for (int y = 0; y < h_; y += 4)
        for (int x = 0; x < w_; x += 4) {
            const int l = Luma(x, y);
            lit += l >= 120;
            dark += l < 50;
        }
    EXPECT_GT(lit, 3000) << "the disc around the leader is clear";
    EXPECT_GT(dark, lit) << "most of a zoomed-out view lies outside it";
}

TEST_F(MapShotsTest, TheTownShowsGreyRoadsWithWhiteEdgesAndHouses) {
    Shot("RandomCityGenerator2D_Fixed");
    int grey = 0, white = 0, house = 0;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const unsigned char* p = At(x, y);
            grey += p[0] == p[1] && p[1] == p[2] && p[0] > 110 && p[0] < 145;
            white += p[0] > 240 && p[1] > 240 && p[2] > 240;
            house += p[0] > 150 && !(p[0] == p[1] && p[1] == p[2]);
        }
    EXPECT_GT(grey, 20000);
    EXPECT_GT(white, 2000);
    EXPECT_GT(house, 20000);
}

}  // namespace
}  // namespace fh::app
