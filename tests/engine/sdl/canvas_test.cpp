#include "engine/sdl/canvas.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/draw/render.h"
#include "engine/sdl/ui_host.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/ui_layer.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

struct Px {
    uint8_t r, g, b, a;
};

class CanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto c = Canvas::OpenOffscreen(200, 100);
        ASSERT_TRUE(c) << c.message();
        canvas = std::move(c.value());
        camera.SetViewport(200, 100);
        camera.position = {0, 0, -10};
        camera.orthographicSize = 5;  // 10 world units high: 10 px a unit
    }
    Px At(const std::vector<uint8_t>& px, int x, int y) const {
        size_t i = (size_t(y) * 200 + size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    std::vector<uint8_t> Draw(const gfx::DrawList& dl) {
        canvas->Clear({0, 0, 0, 1});
        canvas->Draw(dl, camera);
        canvas->Present();
        return canvas->ReadPixels();
    }
    std::unique_ptr<Canvas> canvas;
    gfx::Camera camera;
};

TEST_F(CanvasTest, PixelRectanglesAndOutlineLandOnTheirPixels) {
    gfx::DrawList dl;
    dl.PixelFillRect({10, 10}, {20, 20}, {1, 0, 0, 1});
    dl.PixelRectOutline({100, 20}, {50, 40}, {0, 0, 1, 1});
    auto px = Draw(dl);
    ASSERT_EQ(px.size(), 200u * 100u * 4u);
    EXPECT_EQ(At(px, 15, 15).r, 255);
    EXPECT_EQ(At(px, 5, 5).r, 0);
    EXPECT_EQ(At(px, 31, 15).r, 0);
    // The outline's edges are one pixel wide, all four inside the rectangle.
    for (auto [x, y] : {std::pair{100, 40}, {149, 40}, {120, 20}, {120, 59}})
        EXPECT_EQ(At(px, x, y).b, 255) << x << "," << y;
    for (auto [x, y] : {std::pair{101, 40}, {148, 40}, {120, 21}, {120, 58}, {120, 40}, {99, 40}, {150, 40}})
        EXPECT_EQ(At(px, x, y).b, 0) << x << "," << y;
}

TEST_F(CanvasTest, WorldShapesGoThroughTheCamera) {
    gfx::DrawList dl;
    dl.FillCircle({0, 0}, 1, {0, 1, 0, 1});         // centre of the view
    dl.FillRect({-8, 4}, {1, 1}, 0, {1, 1, 0, 1});  // upper left
    auto px = Draw(dl);
    EXPECT_EQ(At(px, 100, 50).g, 255);
    EXPECT_EQ(At(px, 100, 62).g, 0);  // beyond the radius of 10 px
    EXPECT_EQ(At(px, 20, 10).r, 255);
    EXPECT_EQ(At(px, 20, 10).g, 255);
    // Moving the camera right moves the world left.
    camera.position.x = 2;
    px = Draw(dl);
    EXPECT_EQ(At(px, 80, 50).g, 255);
    EXPECT_EQ(At(px, 112, 50).g, 0);
}

TEST_F(CanvasTest, LineShowsEachEndsColour) {
    gfx::DrawList dl;
    dl.Line({-9, 0}, {9, 0}, 1, {1, 0, 0, 1}, {0, 0, 1, 1});
    auto px = Draw(dl);
    Px left = At(px, 12, 50), right = At(px, 188, 50), mid = At(px, 100, 50);
    EXPECT_GT(left.r, 220);
    EXPECT_LT(left.b, 35);
    EXPECT_GT(right.b, 220);
    EXPECT_LT(right.r, 35);
    EXPECT_NEAR(mid.r, 128, 12);
    EXPECT_NEAR(mid.b, 128, 12);
}

TEST_F(CanvasTest, SortingOrderDecidesWhatIsOnTop) {
    gfx::DrawList dl;
    dl.sort.order = 5;
    dl.FillRect({0, 0}, {4, 4}, 0, {1, 0, 0, 1});
    dl.sort.order = 1;
    dl.FillRect({0, 0}, {4, 4}, 0, {0, 1, 0, 1});  // added later, drawn first
    auto px = Draw(dl);
    EXPECT_EQ(At(px, 100, 50).r, 255);
    EXPECT_EQ(At(px, 100, 50).g, 0);
}

TEST_F(CanvasTest, AlphaBlendsOverWhatIsBelow) {
    gfx::DrawList dl;
    dl.FillRect({0, 0}, {4, 4}, 0, {1, 1, 1, 1});
    dl.FillRect({0, 0}, {4, 4}, 0, {0, 0, 0, 0.5f});
    auto px = Draw(dl);
    EXPECT_NEAR(At(px, 100, 50).r, 128, 3);
}

TEST_F(CanvasTest, ChineseWorldTextIsDrawnWithItsOwnGlyphs) {
    UiHost ui;
    ASSERT_TRUE(ui.BuildFonts()) << "the CJK font did not load";
    auto ink = [&](const char* text) {
        gfx::DrawList dl;
        gfx::TextRun run;
        run.utf8 = text;
        run.pos = {0, 0};
        run.height = 4;  // 40 px
        dl.Text(run);
        auto px = Draw(dl);
        std::vector<bool> mask;
        int lit = 0;
        for (int y = 25; y < 75; ++y)
            for (int x = 50; x < 150; ++x) {
                bool on = At(px, x, y).r > 128;
                mask.push_back(on);
                lit += on;
            }
        return std::pair{lit, mask};
    };
    auto [luoyang, m1] = ink("洛阳");
    auto [changan, m2] = ink("长安");
    EXPECT_GT(luoyang, 150);
    EXPECT_GT(changan, 150);
    // Missing glyphs would draw the same fallback box for both names.
    EXPECT_NE(m1, m2);
    // Text stays where the anchor is: nothing far outside the block.
    gfx::DrawList dl;
    gfx::TextRun run;
    run.utf8 = "洛阳";
    run.height = 4;
    dl.Text(run);
    auto px = Draw(dl);
    EXPECT_EQ(At(px, 5, 5).r, 0);
    EXPECT_EQ(At(px, 195, 95).r, 0);
}

TEST_F(CanvasTest, PngRoundTripsThePixels) {
    gfx::DrawList dl;
    dl.PixelFillRect({0, 0}, {100, 100}, {1, 0.5f, 0, 1});
    Draw(dl);
    fs::path file = fs::temp_directory_path() / ("fh_canvas_" + std::to_string(::getpid()) + ".png");
    auto saved = canvas->SavePng(file);
    ASSERT_TRUE(saved) << saved.message();
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    auto live = canvas->ReadPixels();
    EXPECT_TRUE(std::equal(live.begin(), live.end(), data));
    stbi_image_free(data);
    fs::remove(file);
}

TEST_F(CanvasTest, WidgetsFindTheirPicturesInThePackageData) {
    test::临时目录 tmp{"pictures"};
    const fs::path dir = tmp.root;
    fs::create_directories(dir / "图标");
    const unsigned char rgba[] = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                  255, 255, 255, 255, 9, 9,   9, 255, 9, 9, 9,   255};
    ASSERT_TRUE(stbi_write_png((dir / "图标" / "金币.png").string().c_str(), 2, 3, 4, rgba, 8));
    SetPackageDataDir(dir);
    widgets::Image coin("金币", "图标/金币"), none("无", "图标/没有这张");
    EXPECT_TRUE(coin.HasPicture());
    EXPECT_FALSE(none.HasPicture());
    ResetDataDirs();
}

TEST_F(CanvasTest, SpritePicturesKeepTheirOrientationAndAMissingOneIsItsTint) {
    test::临时目录 tmp{"sprite-pictures"};
    const fs::path dir = tmp.root;
    fs::create_directories(dir / "模型");
    // 16 x 16 in quadrants: upper left red, upper right green, lower left blue, lower right white.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool right = x >= 8, low = y >= 8;
            rgba.insert(rgba.end(), {uint8_t(!right || low ? (low && !right ? 0 : 255) : 0),
                                     uint8_t(right ? 255 : 0), uint8_t(low ? 255 : 0), 255});
        }
    ASSERT_TRUE(stbi_write_png((dir / "模型" / "城.png").string().c_str(), 16, 16, 4, rgba.data(), 64));
    SetPackageDataDir(dir);
    Log::ResetOnce();
    Log::Capture log;
    gfx::RenderWorld world;
    gfx::Sprite city(world), gone(world);
    city.image = "模型/城";
    city.size = {4, 4};  // 40 x 40 px around the centre
    gone.image = "模型/没有";
    gone.transform.position = {-7, 0};
    gone.color = {1, 1, 0, 1};
    gfx::DrawList dl;
    world.Emit(dl);
    auto px = Draw(dl);
    auto rgb = [&](int x, int y) {
        Px p = At(px, x, y);
        return std::tuple{p.r > 128, p.g > 128, p.b > 128};
    };
    EXPECT_EQ(rgb(85, 35), std::tuple(true, false, false));   // upper left: red
    EXPECT_EQ(rgb(115, 35), std::tuple(false, true, false));  // upper right: green
    EXPECT_EQ(rgb(85, 65), std::tuple(false, false, true));   // lower left: blue
    EXPECT_EQ(rgb(115, 65), std::tuple(true, true, true));    // lower right: white
    // Mirrored, left and right swap.
    city.flipX = true;
    dl.Clear();
    world.Emit(dl);
    px = Draw(dl);
    EXPECT_EQ(rgb(85, 35), std::tuple(false, true, false));
    // The missing picture is a yellow square, logged once however often it is drawn.
    EXPECT_EQ(rgb(30, 50), std::tuple(true, true, false));
    EXPECT_EQ(log.CountContaining("模型/没有"), 1u);
    ResetDataDirs();
}

TEST(Canvas, BadSizesAndBadPathsAreErrors) {
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {100000, 10}}) {
        auto c = Canvas::OpenOffscreen(w, h);
        EXPECT_FALSE(c);
        EXPECT_FALSE(c.message().empty());
    }
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    EXPECT_FALSE(WritePng("/proc/定不能写/x.png", px, 4, 4));
    EXPECT_FALSE(WritePng("/tmp/x.png", px, 8, 8));  // too few pixels for the size
}

}  // namespace
}  // namespace fh

namespace fh {
namespace {
TEST_F(CanvasTest, SlantedBandWithARightAngledHalfIsNotDrawnAsARectangle) {
    // The fan's second triangle (-12,-1) (12,-1) (-12,1) is right-angled and axis-aligned; the software
    // renderer must still draw the whole band, not that triangle's bounding box.
    gfx::DrawList dl;
    Vec2 band[4] = {{-12, -1}, {12, -3}, {12, -1}, {-12, 1}};
    dl.FillConvex(band, 4, {1, 1, 1, 1});
    auto px = Draw(dl);
    // At x = 0 (pixel column 100) the band spans y from -2 to 0: pixel rows 50 to 70.
    EXPECT_EQ(At(px, 100, 65).r, 255);
    EXPECT_EQ(At(px, 100, 45).r, 0);
    EXPECT_EQ(At(px, 100, 75).r, 0);
    // Near the left edge (x = -9.5) it spans y -0.8 .. 1.2: rows 38 to 58.
    EXPECT_EQ(At(px, 5, 48).r, 255);
    EXPECT_EQ(At(px, 5, 62).r, 0);
}
}  // namespace
}  // namespace fh

namespace fh {
namespace {
TEST_F(CanvasTest, MissingFontIsOneLogLineAndTextFallsBackToTheDefaultFont) {
    Log::ResetOnce();
    Log::Capture log;
    UiHost ui;
    EXPECT_FALSE(ui.BuildFonts("/nonexistent/没有字体.ttc"));
    EXPECT_FALSE(ui.cjkFont());
    EXPECT_EQ(log.CountContaining("没有字体"), 1u);
    // Latin text still draws with ImGui's own font, and a UI frame runs.
    gfx::DrawList dl;
    gfx::TextRun run;
    run.utf8 = "AB 12";
    run.height = 3;
    dl.Text(run);
    auto px = Draw(dl);
    int lit = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 50; x < 150; ++x) lit += At(px, x, y).r > 128;
    EXPECT_GT(lit, 40);
    InputState in;
    ui.NewFrame(in, 200, 100, 1.f / 60);
    ui.Render();
    canvas->DrawUi();
}
}  // namespace
}  // namespace fh

namespace fh {
namespace {
// A per-pixel effect reaches the screen through the canvas's upload hook: the square's pixels land where
// the widget is, and they follow a change of the material.
TEST_F(CanvasTest, EffectPixelsAreUploadedAndFollowTheirMaterial) {
    UiHost ui;
    ui.BuildFonts();
    widgets::Widget& root = widgets::UiRoot();
    auto* square = root.Add<widgets::Image>("方");
    square->SetAnchor({0, 0});
    square->set_pivot({0, 0});
    square->set_position({20, 10});
    square->set_size({100, 80});
    square->set_effect(widgets::Effect::kSvSquare);
    square->OwnMaterial().SetColor("_ColorSelected", {0, 0, 1, 1});
    auto frame = [&] {
        InputState in;
        ui.NewFrame(in, 200, 100, 1.f / 60);
        ui.Render();
        canvas->Clear({0, 0, 0, 1});
        canvas->DrawUi();
        canvas->Present();
        return canvas->ReadPixels();
    };
    auto px = frame();
    // Top-right: full saturation and value, the hue itself; bottom: black; top-left: white.
    EXPECT_GT(At(px, 117, 12).b, 235);
    EXPECT_LT(At(px, 117, 12).r, 20);
    EXPECT_GT(At(px, 22, 12).r, 235);
    EXPECT_GT(At(px, 22, 12).g, 235);
    EXPECT_LT(At(px, 70, 88).b, 20);
    EXPECT_EQ(At(px, 150, 50).b, 0);  // beside it, the clear colour
    square->material()->SetColor("_ColorSelected", {1, 0, 0, 1});
    px = frame();
    EXPECT_GT(At(px, 117, 12).r, 235);
    EXPECT_LT(At(px, 117, 12).b, 20);
    square->Destroy();
    widgets::Widget::FlushDestroyed();
}
}  // namespace
}  // namespace fh
