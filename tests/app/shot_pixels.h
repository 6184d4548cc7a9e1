#pragma once
// A screen drawn by the shot command after the window's start-up, read back as pixels.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/temp_dirs.h"

namespace fh::app::shot_test {

class ShotPixels {
  public:
    // Draws `screen` with `home` as the private data folder into `png`; ok() tells whether it worked and
    // error() why not.
    ShotPixels(const std::string& screen, const fs::path& home, const fs::path& png) {
        std::ostringstream out, err;
        if (Main({"--data-dir", home.string(), "--headless", "shot", "--screen", screen, "--out",
                  png.string()},
                 out, err) != 0) {
            error_ = err.str();
            return;
        }
        int n = 0;
        px_.reset(stbi_load(png.string().c_str(), &w_, &h_, &n, 4));
        if (!px_) error_ = "无法读取 " + png.string();
    }
    bool ok() const { return px_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Pixels of a rectangle within `tol` of a colour on every channel.
    int Count(int x0, int y0, int x1, int y1, int r, int g, int b, int tol = 12) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = px_.get() + (size_t(y) * size_t(w_) + size_t(x)) * 4;
                n += std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
            }
        return n;
    }
    // One pixel's RGBA bytes, and its brightness.
    const unsigned char* At(int x, int y) const {
        return px_.get() + (size_t(y) * size_t(w_) + size_t(x)) * 4;
    }
    int Luma(int x, int y) const {
        const unsigned char* p = At(x, y);
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
    // Distinct colours in a rectangle (text and pictures give many, a flat panel one).
    size_t Colours(int x0, int y0, int x1, int y1) const {
        std::set<uint32_t> c;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = px_.get() + (size_t(y) * size_t(w_) + size_t(x)) * 4;
                c.insert(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16);
            }
        return c.size();
    }

  private:
    struct Free {
        void operator()(unsigned char* p) const { stbi_image_free(p); }
    };
    std::unique_ptr<unsigned char, Free> px_;
    int w_ = 0, h_ = 0;
    std::string error_;
};

// Shots with a private data folder of their own (kept across the shots of one test, so a second shot
// sees what the first start wrote) and the built package data.
class ShotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetPackageDataDir(fs::path(FH_BINARY_DIR) / "data");
        Log::SetStderr(false);
    }
    void TearDown() override {
        Log::SetStderr(true);
        ResetDataDirs();
    }
    ShotPixels Shot(const std::string& screen) {
        return ShotPixels(screen, dir_ / "home", dir_ / "shot.png");
    }
    test::临时目录 tmp_{"shots"};
    fs::path dir_ = tmp_.root;
};

}  // namespace fh::app::shot_test
