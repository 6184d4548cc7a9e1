// The notices' and popup's shots: drawn after the same start-up as the window.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/temp_dirs.h"

namespace fh::app {
namespace {

struct Picture {
    std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};
    int w = 0, h = 0;
    // Pixels of a rectangle for which `f(r, g, b)` holds.
    template <class F>
    int Count(int x0, int y0, int x1, int y1, F f) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = px.get() + (size_t(y) * size_t(w) + size_t(x)) * 4;
                n += f(p[0], p[1], p[2]);
            }
        return n;
    }
    // Pixels within `tol` of a colour on every channel.
    int Count(int x0, int y0, int x1, int y1, int r, int g, int b, int tol = 12) const {
        return Count(x0, y0, x1, y1, [&](int pr, int pg, int pb) {
            return std::abs(pr - r) <= tol && std::abs(pg - g) <= tol && std::abs(pb - b) <= tol;
        });
    }
};

Picture Shot(const char* screen) {
    test::临时目录 tmp{"notice-shots"};
    const fs::path dir = tmp.root;
    SetPackageDataDir(fs::path(FH_BINARY_DIR) / "data");
    Log::SetStderr(false);
    std::ostringstream out, err;
    const fs::path png = dir / "shot.png";
    const int rc = Main({"--data-dir", (dir / "home").string(), "--headless", "shot", "--screen", screen,
                         "--out", png.string()},
                        out, err);
    EXPECT_EQ(rc, 0) << err.str();
    Picture p;
    int n = 0;
    p.px.reset(stbi_load(png.string().c_str(), &p.w, &p.h, &n, 4));
    Log::SetStderr(true);
    ResetDataDirs();
    return p;
}

TEST(NoticeShots, TheNoticesAreDrawnInTheirBoxesAndColours) {
    Picture p = Shot("上升变淡");
    ASSERT_TRUE(p.px);
    ASSERT_EQ(p.w, 1280);
    // The notices have begun to fade, so their colours are matched loosely: gold and yellow.
    auto gold = [](int r, int g, int b) { return r > 120 && g > 90 && b < 90 && r > b + 50; };
    auto yellow = [](int r, int g, int b) { return r > 150 && g > 140 && b < 60; };
    // The item notice at the centre, risen a little: its gold edge.
    EXPECT_GT(p.Count(480, 250, 800, 360, gold), 600);
    // The plain notice's yellow text under it.
    EXPECT_GT(p.Count(580, 400, 700, 460, yellow), 80);
    // The stack of three on the right.
    EXPECT_GT(p.Count(840, 160, 1200, 450, gold), 1800);
    // Nothing in the empty band between the stack and the lacking notice.
    EXPECT_EQ(p.Count(560, 480, 840, 700, gold), 0);
}

TEST(NoticeShots, ThePopupDimsTheScreenAndShowsItsButtons) {
    Picture p = Shot("弹窗");
    ASSERT_TRUE(p.px);
    // Behind the popup the ink backdrop is darkened.
    EXPECT_GT(p.Count(0, 600, 300, 720, 12, 11, 10, 6), 20000);
    // The two vermilion buttons side by side, centred in the box.
    EXPECT_GT(p.Count(450, 450, 625, 505, 0xa8, 0x2e, 0x24), 6000);
    EXPECT_GT(p.Count(655, 450, 830, 505, 0xa8, 0x2e, 0x24), 6000);
    // The gold frame of the box.
    EXPECT_GT(p.Count(330, 180, 950, 540, 0xd4, 0xa8, 0x4a, 40), 1500);
}

}  // namespace
}  // namespace fh::app
