// The atlas built ahead and loaded from the package data folder is the atlas ImGui builds from the font:
// the same pixels, glyphs and places, so every text draws alike. Any other input builds from the font.
#include "engine/widgets/font_cache.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/widgets/glyphs.h"
#include "engine/widgets/ui_layer.h"
#include "support/temp_dirs.h"

namespace fh::widgets {
namespace {

// Every part of a built atlas that drawing reads.
void ExpectSameAtlas(ImFontAtlas& a, ImFontAtlas& b) {
    unsigned char *pa = nullptr, *pb = nullptr;
    int wa = 0, ha = 0, wb = 0, hb = 0;
    a.GetTexDataAsAlpha8(&pa, &wa, &ha);
    b.GetTexDataAsAlpha8(&pb, &wb, &hb);
    ASSERT_EQ(wa, wb);
    ASSERT_EQ(ha, hb);
    EXPECT_EQ(std::memcmp(pa, pb, std::size_t(wa) * std::size_t(ha)), 0) << "pixels";
    EXPECT_EQ(a.TexUvScale.x, b.TexUvScale.x);
    EXPECT_EQ(a.TexUvScale.y, b.TexUvScale.y);
    EXPECT_EQ(a.TexUvWhitePixel.x, b.TexUvWhitePixel.x);
    EXPECT_EQ(a.TexUvWhitePixel.y, b.TexUvWhitePixel.y);
    EXPECT_EQ(std::memcmp(a.TexUvLines, b.TexUvLines, sizeof a.TexUvLines), 0) << "line UVs";
    ASSERT_EQ(a.CustomRects.Size, b.CustomRects.Size);
    for (int i = 0; i < a.CustomRects.Size; ++i) {
        EXPECT_EQ(a.CustomRects[i].X, b.CustomRects[i].X);
        EXPECT_EQ(a.CustomRects[i].Y, b.CustomRects[i].Y);
    }
    ASSERT_EQ(a.Fonts.Size, 1);
    ASSERT_EQ(b.Fonts.Size, 1);
    const ImFont& fa = *a.Fonts[0];
    const ImFont& fb = *b.Fonts[0];
    EXPECT_EQ(fa.FontSize, fb.FontSize);
    EXPECT_EQ(fa.Ascent, fb.Ascent);
    EXPECT_EQ(fa.Descent, fb.Descent);
    EXPECT_EQ(fa.FallbackChar, fb.FallbackChar);
    EXPECT_EQ(fa.EllipsisChar, fb.EllipsisChar);
    EXPECT_EQ(fa.FallbackAdvanceX, fb.FallbackAdvanceX);
    ASSERT_EQ(fa.Glyphs.Size, fb.Glyphs.Size);
    EXPECT_EQ(std::memcmp(fa.Glyphs.Data, fb.Glyphs.Data, std::size_t(fa.Glyphs.Size) * sizeof(ImFontGlyph)), 0)
        << "glyphs";
    ASSERT_EQ(fa.IndexLookup.Size, fb.IndexLookup.Size);
    EXPECT_EQ(std::memcmp(fa.IndexLookup.Data, fb.IndexLookup.Data, std::size_t(fa.IndexLookup.Size) * sizeof(ImWchar)),
              0);
    ASSERT_EQ(fa.IndexAdvanceX.Size, fb.IndexAdvanceX.Size);
    EXPECT_EQ(std::memcmp(fa.IndexAdvanceX.Data, fb.IndexAdvanceX.Data, std::size_t(fa.IndexAdvanceX.Size) * sizeof(float)),
              0);
}

// A package data folder of its own, and an atlas of a few texts built from the font and written there.
class FontCache : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kCjkFontPath)) GTEST_SKIP() << "no CJK font installed";
        Glyphs::AddText("烽火连三月，家书抵万金。");
        ASSERT_TRUE(BuildFonts(built));
        EXPECT_FALSE(FontsFromFile());
        ASSERT_TRUE(SaveBuiltFonts(built, file));
    }
    void TearDown() override { ReleaseFonts(built); }

    test::临时数据目录 dirs{"font-cache", true};
    const fs::path file = dirs.packageDir / kFontAtlasFile;
    ImFontAtlas built;
};

TEST_F(FontCache, TheAtlasBuiltAheadIsTheAtlasBuiltFromTheFont) {

    ImFontAtlas loaded;
    ASSERT_TRUE(BuildFonts(loaded));
    EXPECT_TRUE(FontsFromFile());
    ExpectSameAtlas(built, loaded);
    // Built again from the file by the same atlas, as a host's rebuild does.
    ASSERT_TRUE(BuildFonts(loaded));
    EXPECT_TRUE(FontsFromFile());
    ExpectSameAtlas(built, loaded);

    // A glyph the file lacks: the atlas is built from the font and holds it.
    Glyphs::AddText("龘");
    ImFontAtlas more;
    ASSERT_TRUE(BuildFonts(more));
    EXPECT_FALSE(FontsFromFile());
    EXPECT_NE(more.Fonts[0]->FindGlyphNoFallback(U'龘'), nullptr);
    ReleaseFonts(more);
    ReleaseFonts(loaded);
}

TEST_F(FontCache, ADamagedOrForeignFileIsBuiltFromTheFont) {
    auto whole = ReadFile(file);
    ASSERT_TRUE(whole);

    FontCacheKey other;
    ASSERT_TRUE(other.ReadFile(kCjkFontPath));
    other.face = kCjkFontIndex;
    other.pixels = kBakedFontSize;
    other.ranges = {0x20, 0x7E, 0};
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut in the pixels", whole->substr(0, whole->size() - 1000)},
        {"cut in the key", whole->substr(0, 40)},
        {"a byte more", *whole + "x"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(file, c.bytes));
        ImFontAtlas again;
        EXPECT_TRUE(BuildFonts(again)) << c.name;
        EXPECT_FALSE(FontsFromFile()) << c.name;
        ExpectSameAtlas(built, again);
        ReleaseFonts(again);
    }
    // A file written for other glyphs is not loaded for these.
    ASSERT_TRUE(WriteFileAtomic(file, *whole));
    ImFontAtlas fresh;
    ImFontConfig config;
    static unsigned char none[1];
    config.FontData = none;
    config.FontDataSize = 1;
    config.FontDataOwnedByAtlas = false;
    config.SizePixels = kBakedFontSize;
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    fresh.AddFont(&config);
    EXPECT_FALSE(LoadFontAtlas(fresh, other, file));
}

}  // namespace
}  // namespace fh::widgets
