// The generated pictures and sounds: every path the game names is there after the build and loads through
// the game's own loaders, the pictures have their kind's size, the sounds are valid WAVs of sensible
// length, and generating again gives the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/core/log.h"
#include "engine/draw/pictures.h"
#include "engine/sdl/audio.h"
#include "game/battle/art_paths.h"
#include "game/skills/item_rules.h"
#include "game/skills/skill_pool.h"
#include "records/text_tables.h"
#include "support/temp_dirs.h"
#include "tools/art_gen/generate.h"
#include "tools/art_gen/pictures.h"
#include "tools/art_gen/sound.h"
#include "tools/map_compiler/map_source.h"

namespace fh::art {
namespace {

// The build's output folder, fixed at compile time. Tests that read from it need the generated
// files to be there already.
const fs::path kBuilt = fs::path(FH_BINARY_DIR) / "data";

// The shipped map sources, compiled as the build compiles them.
const std::vector<Ref<战役>>& ShippedMaps() {
    // Compiled once, on the first call, and shared by later callers. A source that fails to
    // compile is reported in the test that called first and left out of the list; if the place
    // table cannot be read, the list is empty. Directory order is unspecified, so callers must not
    // rely on the order of the maps.
    static const std::vector<Ref<战役>> maps = [] {
        std::vector<Ref<战役>> out;
        auto places = maps::读地点表文件(std::string(FH_SOURCE_DIR) + "/data/places.tsv");
        EXPECT_TRUE(places) << places.message();
        if (!places) return out;
        for (const auto& e : fs::directory_iterator(fs::path(FH_SOURCE_DIR) / "data" / "maps")) {
            if (e.path().extension() != ".txt") continue;
            auto m = maps::编译地图文件(e.path().string(), *places);
            EXPECT_TRUE(m) << m.message();
            if (m) out.push_back(std::move(m).value());
        }
        return out;
    }();
    return maps;
}

// Gives generated bytes the same type as ReadFile's result, so the two can be compared directly.
std::string Text(const std::vector<uint8_t>& b) {
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// With ok false after a missing marker, the other fields keep their zeros and mean nothing.
struct WavHeader {
    bool ok = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0, dataBytes = 0;
};

// Reads four little-endian bytes, starting from the highest: 44 AC 00 00 gives 0xAC44, or 44100.
// The cast to unsigned char matters, since a signed char above 0x7F would spill ones into the
// upper bits. The caller must make sure that at + 3 lies within the text.
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + size_t(i)]);
    return v;
}
uint16_t U16(const std::string& b, size_t at) {
    return uint16_t(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

// Accepts only the plain layout, with the fmt chunk right after WAVE and the data chunk at byte
// 36, so an extra chunk in between counts as invalid. The size check comes first and covers the
// later reads, the last of which ends at byte 44.
WavHeader ReadHeader(const std::string& b) {
    WavHeader h;
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 ||
        b.compare(36, 4, "data") != 0)
        return h;
    // The RIFF size leaves out the first eight bytes, the tag and the size itself. A plain PCM fmt
    // chunk is 16 bytes long.
    h.ok = U32(b, 4) == b.size() - 8 && U32(b, 16) == 16;
    h.format = U16(b, 20);
    h.channels = U16(b, 22);
    h.rate = U32(b, 24);
    h.bits = U16(b, 34);
    h.dataBytes = U32(b, 40);
    return h;
}

// Points the package folder at the build's output. Pictures are forgotten on both sides of a test,
// so that none loaded from one folder is carried over to a test that uses another.
class BuiltArt : public ::testing::Test {
  protected:
    void SetUp() override {
        SetPackageDataDir(kBuilt);
        pictures::Forget();
        Log::ResetOnce();
    }
    void TearDown() override {
        pictures::Forget();
        ResetDataDirs();
    }
};

TEST_F(BuiltArt, EveryPictureTheGameNamesLoadsWithItsKindsSize) {
    const auto list = 资源::图片清单(ShippedMaps());
    // Started before the loop, so the check after it covers the messages of each load.
    Log::Capture log;
    for (const 资源::图& g : list) {
        ASSERT_TRUE(pictures::Available(g.path)) << g.path;
        auto pic = pictures::Load(g.path);
        ASSERT_TRUE(pic) << g.path;
        const 尺寸 s = SizeOf(g.类);
        EXPECT_EQ(pic->width, s.w) << g.path;
        EXPECT_EQ(pic->height, s.h) << g.path;
        // Something is painted: a twentieth of the picture at least is opaque.
        size_t opaque = 0;
        // Pixels are four bytes with alpha last, so the walk starts at 3 and steps by 4. More than
        // a twentieth must be opaque: a picture of 100 by 100 needs at least 501 such pixels,
        // since 500 * 20 only equals the area.
        for (size_t i = 3; i < pic->rgba.size(); i += 4) opaque += pic->rgba[i] > 200;
        EXPECT_GT(opaque * 20, size_t(s.w * s.h)) << g.path;
    }
    EXPECT_FALSE(log.Contains("图片")) << "a picture failed to load";
}

TEST_F(BuiltArt, EverySoundTheGameNamesIsAValidWavOfItsLength) {
    AudioSystem audio({.silent = true});
    for (const std::string& path : 资源::声音清单()) {
        auto bytes = ReadFile(文件(kBuilt, path, ".wav"));
        ASSERT_TRUE(bytes) << path;
        const WavHeader h = ReadHeader(*bytes);
        ASSERT_TRUE(h.ok) << path;
        EXPECT_EQ(h.format, 1) << path;
        EXPECT_EQ(h.channels, 1) << path;
        EXPECT_EQ(h.bits, 16) << path;
        EXPECT_EQ(h.rate, uint32_t(kRate)) << path;
        EXPECT_EQ(h.dataBytes, bytes->size() - 44) << path;
        // A 16-bit mono sample takes two bytes, so halving the byte count gives samples: at a rate
        // of 44100, 88200 bytes last one second.
        const float seconds = float(h.dataBytes) / 2.f / float(h.rate);
        // Paths listed in k曲目 are music and must last 30 to 60 seconds; the remaining sounds are
        // effects of half a second to four seconds.
        const bool music = std::find(资源::k曲目.begin(), 资源::k曲目.end(), path) != 资源::k曲目.end();
        if (music) {
            EXPECT_GE(seconds, 30.f) << path;
            EXPECT_LE(seconds, 60.f) << path;
        } else {
            EXPECT_GE(seconds, 0.5f) << path;
            EXPECT_LE(seconds, 4.f) << path;
        }
        // The engine finds it by resource path and measures the same length, not the missing clip's.
        audio.music().SetClip(path);
        EXPECT_NEAR(audio.music().clipLength(), seconds, 0.05f) << path;
    }
}

TEST(ArtList, NamesEveryPictureTheCodeUsesOnce) {
    const auto list = 资源::图片清单(ShippedMaps());
    std::set<std::string> paths;
    // insert reports false in second when the path was already there, which is how duplicates are
    // found.
    for (const 资源::图& g : list) EXPECT_TRUE(paths.insert(g.path).second) << "twice: " << g.path;
    // Built from the constants and naming functions themselves, so a renamed path is followed
    // here. The comparison goes one way: the list may hold more than is expected, and a path
    // repeated in expected does no harm.
    std::vector<std::string> expected;
    for (auto p : 资源::k城模型) expected.emplace_back(p);
    for (auto p : {资源::k港, 资源::k关左下, 资源::k关右下, 资源::k问号}) expected.emplace_back(p);
    for (int t = 0; t < 6; ++t) expected.push_back(资源::兵像(t));
    for (auto w : 资源::k字样) expected.push_back(std::string(资源::k字图) + std::string(w));
    for (auto n : 文字::将名) expected.push_back(std::string(资源::k头像) + std::string(n));
    for (int id : {1, 2, 3, 5, 10, 200, 10003, 10106, 99999}) expected.push_back(Item规则::GetPic(id));
    for (const 技能模板& t : 技能池::主动())
        if (!t.name.null()) expected.push_back("Skill/pic/" + t.name.str());
    for (auto n : 技能池::流派Pic()) expected.push_back("Skill/pic/" + std::string(n));
    // Faction rows may be empty, lack a leader or name no picture, so each link is tested before
    // the next is followed.
    for (const Ref<战役>& m : ShippedMaps())
        for (const Ref<国x>& g : *m->listGx)
            if (g && g->p && !g->p->pic.null() && !g->p->pic.str().empty())
                expected.push_back(std::string(资源::k头像) + g->p->pic.str());
    for (const std::string& p : expected) EXPECT_TRUE(paths.contains(p)) << "missing: " << p;
    // Six distinct troop figures, one per type.
    std::set<std::string> figures;
    for (int t = 0; t < 6; ++t) figures.insert(资源::兵像(t));
    EXPECT_EQ(figures.size(), 6u);
    // Troop types outside 0 to 5 fall back to the figure of type 0, below the range as well as
    // above it.
    EXPECT_EQ(资源::兵像(-1), 资源::兵像(0));
    EXPECT_EQ(资源::兵像(99), 资源::兵像(0));
}

// Two runs in this process are compared first, then the bytes the build wrote in a separate run.
// After a change to the painting or synthesis, the test fails until the build's files are
// generated again.
TEST(ArtGen, PaintingAndSynthesisAreDeterministicAndMatchTheBuild) {
    for (const 资源::图& g : 资源::图片清单()) {
        const auto a = 画(g), b = 画(g);
        ASSERT_FALSE(a.empty()) << g.path;
        EXPECT_EQ(a, b) << g.path;
        auto built = ReadFile(文件(kBuilt, g.path, ".png"));
        ASSERT_TRUE(built) << g.path;
        // Compared inside EXPECT_TRUE so that a mismatch prints only the path, not two binary
        // files.
        EXPECT_TRUE(Text(a) == *built) << g.path;
    }
    for (const std::string& s : 资源::声音清单()) {
        const auto a = Wav(合成(s)), b = Wav(合成(s));
        EXPECT_EQ(a, b) << s;
        auto built = ReadFile(文件(kBuilt, s, ".wav"));
        ASSERT_TRUE(built) << s;
        EXPECT_TRUE(Text(a) == *built) << s;
    }
}

TEST(ArtGen, PicturesOfDifferentThingsDiffer) {
    // Two leaders, two city sizes, two troop types: each its own picture.
    const auto list = 资源::图片清单();
    // Paints the picture listed under a path. An unknown path records a failure and yields no
    // bytes, so a renamed picture is reported by name.
    auto find = [&](const std::string& path) {
        for (const 资源::图& g : list)
            if (g.path == path) return 画(g);
        ADD_FAILURE() << "missing " << path;
        return std::vector<uint8_t>{};
    };
    EXPECT_NE(find("头像/刘备"), find("头像/曹操"));
    EXPECT_NE(find(std::string(资源::k城模型[0])), find(std::string(资源::k城模型[4])));
    EXPECT_NE(find(资源::兵像(1)), find(资源::兵像(2)));
    EXPECT_NE(find(std::string(资源::k关左下)), find(std::string(资源::k关右下)));
}

TEST(ArtGen, TheMusicIsQuietAndTheJinglesAreHeard) {
    // The largest absolute sample, so a swing below zero counts as much as one above. Music has to
    // peak between 0.1 and 0.35, the two jingles at 0.5 or more.
    auto peak = [](const std::vector<float>& s) {
        float m = 0;
        for (float v : s) m = std::max(m, std::abs(v));
        return m;
    };
    for (auto m : 资源::k曲目) {
        const auto s = 合成(m);
        EXPECT_LE(peak(s), 0.35f) << m;
        EXPECT_GE(peak(s), 0.1f) << m;
    }
    for (auto j : {资源::k破城, 资源::k被破城}) EXPECT_GE(peak(合成(j)), 0.5f) << j;
    // An unknown path yields no samples, not some default sound.
    EXPECT_TRUE(合成("Music/没有这首").empty());
}

TEST(ArtGen, WritesIntoAFolderAndLeavesUnchangedFilesAlone) {
    test::临时目录 tmp{"art-gen"};
    const fs::path dir = tmp.root;
    auto first = 生成(dir, {});
    ASSERT_TRUE(first) << first.message();
    // The folder starts empty, so each file counts as written. A second run finds equal contents
    // and writes none, and after one file is damaged exactly one is written.
    EXPECT_EQ(first->written, first->pictures + first->sounds);
    EXPECT_EQ(size_t(first->pictures), 资源::图片清单().size());
    EXPECT_EQ(size_t(first->sounds), 资源::声音清单().size());
    auto again = 生成(dir, {});
    ASSERT_TRUE(again) << again.message();
    EXPECT_EQ(again->written, 0);
    // A damaged file is written anew.
    ASSERT_TRUE(WriteFileAtomic(文件(dir, std::string(资源::k城模型[2]), ".png"), "broken"));
    auto mend = 生成(dir, {});
    ASSERT_TRUE(mend) << mend.message();
    EXPECT_EQ(mend->written, 1);
}

}  // namespace
}  // namespace fh::art
