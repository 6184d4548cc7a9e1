// Pictures by resource path: found, decoded and kept; a missing or damaged file is one log line, and the
// sprite or figure that asked for it draws its own shapes instead.

#include "engine/draw/pictures.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/draw/render.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

class PicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_ / "模型");
        SetPackageDataDir(dir_);
        pictures::Forget();
        Log::ResetOnce();
    }
    void TearDown() override {
        pictures::Forget();
        ResetDataDirs();
    }
    // A w x h picture of one colour at data/<path>.png.
    void WritePng(const std::string& path, int w, int h) {
        std::vector<uint8_t> px(size_t(w * h * 4), 200);
        fs::path f = dir_ / fs::path(std::u8string(path.begin(), path.end()));
        f += ".png";
        ASSERT_TRUE(stbi_write_png(f.string().c_str(), w, h, 4, px.data(), w * 4));
    }
    void WriteBytes(const std::string& path, const std::string& bytes) {
        fs::path f = dir_ / fs::path(std::u8string(path.begin(), path.end()));
        std::ofstream(f, std::ios::binary) << bytes;
    }
    test::临时目录 tmp_{"pictures"};
    fs::path dir_ = tmp_.root;
};

TEST_F(PicturesTest, AGoodPictureIsFoundWithItsSize) {
    WritePng("模型/县城", 12, 7);
    EXPECT_TRUE(pictures::Available("模型/县城"));
    auto pic = pictures::Load("模型/县城");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width, 12);
    EXPECT_EQ(pic->height, 7);
    EXPECT_EQ(pic->rgba.size(), 12u * 7u * 4u);
    EXPECT_EQ(pictures::FileOf("模型/县城").filename(), fs::path(u8"县城.png"));
}

TEST_F(PicturesTest, AMissingOrDamagedPictureIsOneLogLineAndNoPicture) {
    WritePng("模型/好", 4, 4);
    // A PNG cut short after its header, and bytes that are no picture at all.
    {
        std::ifstream in(dir_ / u8"模型" / u8"好.png", std::ios::binary);
        std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        WriteBytes("模型/断.png", whole.substr(0, 40));
    }
    WriteBytes("模型/乱.png", "not a picture at all");
    WriteBytes("模型/空.png", "");
    struct Case {
        const char* path;
        const char* line;
    } cases[] = {{"模型/没有", "找不到图片: 模型/没有"},
                 {"模型/断", "图片无法读取: 模型/断"},
                 {"模型/乱", "图片无法读取: 模型/乱"},
                 {"模型/空", "图片无法读取: 模型/空"}};
    for (const Case& c : cases) {
        Log::Capture log;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(pictures::Available(c.path)) << c.path;
            EXPECT_FALSE(pictures::Load(c.path)) << c.path;
        }
        EXPECT_EQ(log.CountContaining(c.path), 1u) << c.path;
        EXPECT_TRUE(log.Contains(c.line)) << c.path;
    }
}

// A portrait name from a saved map is any text: it never reaches a file outside the package.
TEST_F(PicturesTest, APathLeavingThePackageFindsTheQuestionMark) {
    // The package one folder down, so that "头像/../../x" would reach a real picture beside it.
    fs::create_directories(dir_ / "包/图标");
    fs::create_directories(dir_ / "包/头像");
    SetPackageDataDir(dir_ / "包");
    WritePng("包/图标/问号", 4, 4);
    WritePng("包/头像/x", 4, 4);
    WritePng("包/头像/a..b", 4, 4);
    WritePng("x", 4, 4);
    const fs::path 问号 = pictures::FileOf("图标/问号");
    ASSERT_FALSE(问号.empty());
    for (const char* path : {"头像/../../x", "../x", "头像/..", "/etc/passwd", "头像\\..\\..\\x", "头像/a\\b"})
        EXPECT_EQ(pictures::FileOf(path), 问号) << path;
    EXPECT_EQ(pictures::FileOf("头像/x").filename(), fs::path("x.png"));
    // Dots inside a name are no parent folder.
    EXPECT_EQ(pictures::FileOf("头像/a..b").filename(), fs::path("a..b.png"));
}

TEST_F(PicturesTest, DecodeRefusesBytesThatAreNoWholePicture) {
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 0, 0, 0, 0};
    EXPECT_FALSE(pictures::Decode(std::span<const uint8_t>(junk, sizeof junk)));
    EXPECT_FALSE(pictures::Decode({}));
}

TEST_F(PicturesTest, ASpriteDrawsItsPictureWhenThereIsOneAndItsShapeWhenNot) {
    WritePng("模型/县城", 8, 8);
    gfx::RenderWorld world;
    gfx::Sprite s(world);
    s.shape = gfx::Shape::Circle;
    s.size = {1, 1};
    s.imageSize = {2, 3};
    s.baseColor = {0.5f, 0.5f, 0.5f, 1};
    s.color = {1, 1, 1, 0.5f};
    s.image = "模型/县城";
    gfx::DrawList with;
    world.Emit(with);
    ASSERT_EQ(with.images().size(), 1u);
    EXPECT_TRUE(with.vertices().empty());
    const gfx::ImageQuad& q = with.images()[0];
    EXPECT_EQ(q.path, "模型/县城");
    // Over imageSize, tinted by the renderer's colour alone: the picture has its own colours.
    EXPECT_FLOAT_EQ(q.corners[2].x - q.corners[0].x, 2);
    EXPECT_FLOAT_EQ(q.corners[2].y - q.corners[0].y, 3);
    EXPECT_EQ(q.tint, (Color{1, 1, 1, 0.5f}));

    Log::Capture log;
    s.image = "模型/没有";
    for (int i = 0; i < 2; ++i) {
        gfx::DrawList without;
        world.Emit(without);
        EXPECT_TRUE(without.images().empty());
        EXPECT_FALSE(without.vertices().empty());  // the circle
    }
    EXPECT_EQ(log.CountContaining("模型/没有"), 1u);
}

TEST_F(PicturesTest, AFigureStandsItsPictureOnItsFeetAndLeansIntoTheAttack) {
    WritePng("模型/兵", 8, 8);
    gfx::RenderWorld world;
    gfx::Figure f(world);
    f.height = 2;
    f.transform.position = {5, 1};
    f.image = "模型/兵";
    gfx::DrawList rest;
    world.Emit(rest);
    ASSERT_EQ(rest.images().size(), 1u);
    const gfx::ImageQuad& q = rest.images()[0];
    EXPECT_FLOAT_EQ(q.corners[0].y, 1);  // the feet on the object's position
    EXPECT_FLOAT_EQ(q.corners[3].y, 3);  // as tall as the figure
    EXPECT_FLOAT_EQ(q.corners[1].x - q.corners[0].x, 2);
    f.animator.SetBool("attack", true);
    gfx::DrawList attack;
    world.Emit(attack);
    ASSERT_EQ(attack.images().size(), 1u);
    // The head goes forward (+x) in the lunge.
    EXPECT_GT(attack.images()[0].corners[3].x, q.corners[3].x + 0.2f);

    f.image = "模型/无此兵";
    gfx::DrawList drawn;
    world.Emit(drawn);
    EXPECT_TRUE(drawn.images().empty());
    EXPECT_FALSE(drawn.vertices().empty());
}

}  // namespace
}  // namespace fh
