// The game's real window on a private X display (Xvfb): the same start-up, canvas and renderer as the
// game, compared with the offscreen shot of the same state, and held to the same text check.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screens.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/headless/headless.h"
#include "engine/sdl/stage.h"

namespace fh::app {
namespace {

constexpr int kW = 1280, kH = 720;

// An X server of our own; `display` is empty when none could start.
class PrivateX {
  public:
    PrivateX() {
        const char* xvfb = "/usr/bin/Xvfb";
        if (::access(xvfb, X_OK) != 0) {
            why_ = "Xvfb is not installed (scripts/setup installs it)";
            return;
        }
        int fds[2];
        if (::pipe(fds) != 0) return;
        // Xvfb picks a free display itself and writes its number to the pipe.
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{xvfb, "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            // The server goes with the test, even when the test dies, and holds none of its output.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int null = ::open("/dev/null", O_RDWR);
            for (int f : {0, 1, 2}) ::dup2(null, f);
            ::close(fds[0]);
            ::execv(xvfb, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (pid_ > 0 && ::poll(&p, 1, 10000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start a display";
            return;
        }
        display_ = ":" + number;
    }
    ~PrivateX() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::string why_ = "no X server could start";
};

struct BlockDiff {
    int worst = 0;  // the largest difference of a block's mean on one channel
    int far = 0;    // blocks whose mean differs by more than 24 on some channel
};

BlockDiff CompareBlocks(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    constexpr int kB = 8;
    BlockDiff d;
    for (int by = 0; by < kH / kB; ++by)
        for (int bx = 0; bx < kW / kB; ++bx) {
            int sum[2][3] = {};
            for (int y = by * kB; y < (by + 1) * kB; ++y)
                for (int x = bx * kB; x < (bx + 1) * kB; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * kW + size_t(x)) * 4 + size_t(c);
                        sum[0][c] += a[i];
                        sum[1][c] += b[i];
                    }
            int m = 0;
            for (int c = 0; c < 3; ++c) m = std::max(m, std::abs(sum[0][c] - sum[1][c]) / (kB * kB));
            d.worst = std::max(d.worst, m);
            d.far += m > 24;
        }
    return d;
}

class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("fh_real_window_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        SetPackageDataDir(fs::path(FH_BINARY_DIR) / "data");
        Log::SetStderr(false);
        RegisterScreens();
    }
    void TearDown() override {
        Log::SetStderr(true);
        ResetDataDirs();
        unsetenv("SDL_VIDEODRIVER");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Options Fresh(const std::string& name) {
        Options o;
        o.dataDir = dir_ / name;
        return o;
    }
    // The state in the game's window: the pixels of its last frame.
    std::vector<uint8_t> InWindow(const std::string& screen, std::string& renderer) {
        StageOptions quiet;
        quiet.audio.silent = true;
        Stage stage(nullptr, quiet);
        auto canvas = Canvas::OpenWindow({.width = kW, .height = kH, .resizable = false, .vsync = false});
        EXPECT_TRUE(canvas) << canvas.message();
        if (!canvas) return {};
        renderer = canvas.value()->rendererName();
        canvas.value()->SetKeepPresented(true);
        stage.SetCanvas(std::move(canvas.value()));
        std::vector<uint8_t> px;
        auto r = RunShotFrames(Fresh("window_" + screen), stage, screen,
                               [&] { px = stage.canvas()->presentedPixels(); });
        EXPECT_TRUE(r) << r.message();
        return px;
    }
    std::vector<uint8_t> Offscreen(const std::string& screen) {
        headless::Options ho;
        ho.offscreen = true;
        auto runner = headless::Runner::Create(ho);
        EXPECT_TRUE(runner) << runner.message();
        if (!runner) return {};
        std::vector<uint8_t> px;
        Stage& stage = runner.value()->stage();
        auto r = RunShotFrames(Fresh("offscreen_" + screen), stage, screen,
                               [&] { px = stage.canvas()->ReadPixels(); });
        EXPECT_TRUE(r) << r.message();
        return px;
    }
    fs::path dir_;
};

TEST_F(RealWindow, StartScreenAndHudLookAsInTheOffscreenShot) {
    PrivateX x;
    if (x.display().empty()) GTEST_SKIP() << "no X server for the real window: " << x.why();
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    for (const char* screen : {"BeginPanel", "游戏Panel", "百科Panel", "界面特效"}) {
        SCOPED_TRACE(screen);
        std::string renderer;
        const std::vector<uint8_t> window = InWindow(screen, renderer);
        const std::vector<uint8_t> offscreen = Offscreen(screen);
        ASSERT_EQ(window.size(), size_t(kW) * kH * 4) << renderer;
        ASSERT_EQ(offscreen.size(), window.size());
        // The renderers place and filter glyphs and edges a little differently, so the pictures are
        // compared by blocks of 8 x 8 pixels: a glyph of another build, a box where text should be or
        // a layer missing in one of them moves a block's mean far more than rounding does.
        const BlockDiff d = CompareBlocks(window, offscreen);
        if (getenv("FH_DUMP")) {
            (void)WritePng(std::string("/tmp/fh-window-") + screen + ".png", window, kW, kH);
            (void)WritePng(std::string("/tmp/fh-offscreen-") + screen + ".png", offscreen, kW, kH);
        }
        // Measured: at most 46 on one block and some 25 blocks of the 14400 over 24, at thin edges.
        EXPECT_LE(d.worst, 96) << renderer;
        EXPECT_LE(d.far, 72) << renderer << ": " << d.far << " blocks differ";
    }
}

}  // namespace
}  // namespace fh::app
