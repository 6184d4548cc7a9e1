/*
 * Stores a built one-font ImGui atlas as bytes and later feeds those bytes back through ImGui's
 * own build call, so no glyph has to be rasterized. The key leads the file, followed by the
 * settings, texture size, rectangles, font metrics, glyphs and pixels. Loading reads them in that
 * same order, since the fields carry no tags, and it compares key and settings before it reads the
 * glyph data. The parsed result reaches the builder callback through a file-level pointer that is
 * set just for the duration of the build.
 */
#include "engine/widgets/font_cache.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <chrono>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace fh::widgets {
namespace {

// A change to the order or types of the written fields needs a different string here, or files in
// the old layout would still match the key.
constexpr std::string_view kMagic = "fenghuo font atlas 1\n";

// The build's settings besides the key: a file made under other ones is not this build's.
struct Settings {
    // Compared as raw bytes when loading, so a setting added here takes part in the check once
    // SettingsOf fills it.
    int fontNo, oversampleH, oversampleV, pixelSnapH, flags, texDesiredWidth, texGlyphPadding;
    float sizePixels, extraX, extraY, offsetX, offsetY, minAdvance, maxAdvance, multiply;
    unsigned builderFlags;
    int ellipsis;
};
static_assert(std::is_trivially_copyable_v<Settings>);

Settings SettingsOf(const ImFontAtlas& atlas, const ImFontConfig& c) {
    Settings s{};  // zeroed padding, so the bytes compare
    s.fontNo = c.FontNo;
    s.oversampleH = c.OversampleH;
    s.oversampleV = c.OversampleV;
    s.pixelSnapH = c.PixelSnapH;
    s.flags = atlas.Flags;
    s.texDesiredWidth = atlas.TexDesiredWidth;
    s.texGlyphPadding = atlas.TexGlyphPadding;
    s.sizePixels = c.SizePixels;
    s.extraX = c.GlyphExtraSpacing.x;
    s.extraY = c.GlyphExtraSpacing.y;
    s.offsetX = c.GlyphOffset.x;
    s.offsetY = c.GlyphOffset.y;
    s.minAdvance = c.GlyphMinAdvanceX;
    s.maxAdvance = c.GlyphMaxAdvanceX;
    s.multiply = c.RasterizerMultiply;
    s.builderFlags = c.FontBuilderFlags;
    s.ellipsis = c.EllipsisChar;
    return s;
}

class Writer {
  public:
    template <class T>
    void Put(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    void Bytes(const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
    // The length goes first so that neighbouring strings cannot run together: "ab" then "c" gives
    // other bytes than "a" then "bc".
    void Text(std::string_view s) {
        Put(std::uint64_t(s.size()));
        Bytes(s.data(), s.size());
    }
    std::string out;
};

// Reads check what is left before they move at_, so a truncated file gives false or null instead
// of a read past the end.
class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}
    template <class T>
    bool Get(T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Bytes(&v, sizeof v);
    }
    bool Bytes(void* p, std::size_t n) {
        // at_ never exceeds the size, so this subtraction cannot wrap, whereas at_ + n could for a
        // huge n.
        if (in_.size() - at_ < n) return false;
        std::memcpy(p, in_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool Text(std::string& s) {
        std::uint64_t n = 0;
        if (!Get(n) || in_.size() - at_ < n) return false;
        s.assign(in_.data() + at_, std::size_t(n));
        at_ += std::size_t(n);
        return true;
    }
    // The next n bytes where they are, or null when fewer are left.
    const unsigned char* Skip(std::size_t n) {
        if (in_.size() - at_ < n) return nullptr;
        const auto* p = reinterpret_cast<const unsigned char*>(in_.data() + at_);
        at_ += n;
        return p;
    }
    bool AtEnd() const { return at_ == in_.size(); }

  private:
    std::string_view in_;
    std::size_t at_ = 0;
};

// Saving and loading both make the key bytes here. The fields go in one by one, which keeps struct
// padding out of the comparison.
void PutKey(Writer& w, const FontCacheKey& key) {
    w.Text(kMagic);
    w.Text(IMGUI_VERSION);
    // Glyphs are stored as raw memory, so a build whose glyph struct has another size must not
    // match.
    w.Put(std::uint32_t(sizeof(ImFontGlyph)));
    w.Text(key.font);
    w.Put(std::uint64_t(key.fileSize));
    w.Put(key.fileTime);
    w.Put(key.face);
    w.Put(key.pixels);
    w.Put(std::uint64_t(key.ranges.size()));
    w.Bytes(key.ranges.data(), key.ranges.size() * sizeof(unsigned short));
}

struct Rect {
    unsigned short w, h, x, y;
};

// What the file holds besides its key: a build's results.
struct Built {
    Settings settings;
    int width = 0, height = 0;
    std::vector<Rect> rects;
    float ascent = 0, descent = 0;
    int surface = 0;
    std::vector<ImFontGlyph> glyphs;
    const unsigned char* pixels = nullptr;  // in the file's bytes, width × height of them
};

// ImGui's builder callback receives just the atlas, so the parsed file is handed over here. It is
// set only while LoadFontAtlas runs Build, hence two loads must not overlap.
const Built* g_loading = nullptr;

// Does what ImGui's own builder does, with its results from the file in place of packing and rasterizing.
bool BuildFromFile(ImFontAtlas* atlas) {
    const Built& b = *g_loading;
    // Registers ImGui's own rectangles, so it has to run before CustomRects is compared with the
    // saved ones.
    ImFontAtlasBuildInit(atlas);
    atlas->TexID = nullptr;
    atlas->ClearTexData();
    if (atlas->ConfigData.Size != 1 || atlas->CustomRects.Size != int(b.rects.size())) return false;
    for (int i = 0; i < atlas->CustomRects.Size; ++i) {
        ImFontAtlasCustomRect& r = atlas->CustomRects[i];
        // Saved positions fit only if the same rectangles were asked for in the same order;
        // another size ends the build.
        if (r.Width != b.rects[i].w || r.Height != b.rects[i].h) return false;
        r.X = b.rects[i].x;
        r.Y = b.rects[i].y;
    }
    atlas->TexWidth = b.width;
    atlas->TexHeight = b.height;
    atlas->TexUvScale = ImVec2(1.0f / float(b.width), 1.0f / float(b.height));
    atlas->TexUvWhitePixel = ImVec2(0, 0);
    const std::size_t size = std::size_t(b.width) * std::size_t(b.height);
    // The atlas frees its pixels through ImGui's allocator, so it needs its own copy from there;
    // b.pixels belongs to the file's buffer.
    atlas->TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(size));
    std::memcpy(atlas->TexPixelsAlpha8, b.pixels, size);
    ImFontConfig& cfg = atlas->ConfigData[0];
    ImFont* font = cfg.DstFont;
    // Clears the font's old glyphs while setting its metrics, so the saved glyphs must be copied
    // in after this call.
    ImFontAtlasBuildSetupFont(atlas, font, &cfg, b.ascent, b.descent);
    font->Glyphs.resize(int(b.glyphs.size()));
    std::memcpy(font->Glyphs.Data, b.glyphs.data(), b.glyphs.size() * sizeof(ImFontGlyph));
    font->MetricsTotalSurface = b.surface;
    // Makes ImFontAtlasBuildFinish rebuild the lookup from code point to glyph, which the file
    // does not hold.
    font->DirtyLookupTables = true;
    ImFontAtlasBuildFinish(atlas);
    return true;
}

}  // namespace

// Fills in what depends on the file; face, pixels and ranges stay as the caller set them. The path
// is kept as given, so another spelling of it makes another key.
bool FontCacheKey::ReadFile(const std::string& path) {
    std::error_code ec;
    const fs::path p(path);
    fileSize = fs::file_size(p, ec);
    if (ec) return false;
    const auto time = fs::last_write_time(p, ec);
    if (ec) return false;
    fileTime = std::int64_t(time.time_since_epoch().count());
    font = path;
    return true;
}

Result<void> SaveFontAtlas(const ImFontAtlas& atlas, const FontCacheKey& key, const fs::path& file) {
    // The format has room for one set of settings and glyphs, and merged fonts would bring several
    // configs.
    if (!atlas.TexReady || atlas.ConfigData.Size != 1 || atlas.Fonts.Size != 1 || !atlas.TexPixelsAlpha8)
        return Err("字体图集未按一种字体构建");
    Writer w;
    PutKey(w, key);
    w.Put(SettingsOf(atlas, atlas.ConfigData[0]));
    w.Put(atlas.TexWidth);
    w.Put(atlas.TexHeight);
    w.Put(std::uint32_t(atlas.CustomRects.Size));
    for (const ImFontAtlasCustomRect& r : atlas.CustomRects) w.Put(Rect{r.Width, r.Height, r.X, r.Y});
    const ImFont& font = *atlas.Fonts[0];
    w.Put(font.Ascent);
    w.Put(font.Descent);
    w.Put(font.MetricsTotalSurface);
    w.Put(std::uint32_t(font.Glyphs.Size));
    w.Bytes(font.Glyphs.Data, std::size_t(font.Glyphs.Size) * sizeof(ImFontGlyph));
    w.Bytes(atlas.TexPixelsAlpha8, std::size_t(atlas.TexWidth) * std::size_t(atlas.TexHeight));
    return WriteFileAtomic(file, w.out);
}

bool LoadFontAtlas(ImFontAtlas& atlas, const FontCacheKey& key, const fs::path& file) {
    if (atlas.ConfigData.Size != 1 || atlas.Fonts.Size != 1) return false;
    auto bytes = ::fh::ReadFile(file);
    if (!bytes) return false;
    Writer want;
    PutKey(want, key);
    // The size is tested first so that memcmp cannot read past a file shorter than the key.
    if (bytes->size() < want.out.size() || std::memcmp(bytes->data(), want.out.data(), want.out.size()) != 0)
        return false;
    Reader r(std::string_view(*bytes).substr(want.out.size()));
    Built b;
    std::uint32_t rects = 0, glyphs = 0;
    // Counts are capped before they size a vector, so damaged bytes cannot ask for a huge
    // allocation.
    if (!r.Get(b.settings) || !r.Get(b.width) || !r.Get(b.height) || !r.Get(rects) || rects > 64) return false;
    // The face within the file follows from the key (the file and the face asked for).
    atlas.ConfigData[0].FontNo = b.settings.fontNo;
    const Settings now = SettingsOf(atlas, atlas.ConfigData[0]);
    if (std::memcmp(&now, &b.settings, sizeof now) != 0) return false;
    // These limits allow at most 16384 * 32768 = 536,870,912 pixels of one byte each.
    if (b.width <= 0 || b.height <= 0 || b.width > 16384 || b.height > 32768) return false;
    b.rects.resize(rects);
    for (Rect& rect : b.rects)
        if (!r.Get(rect)) return false;
    if (!r.Get(b.ascent) || !r.Get(b.descent) || !r.Get(b.surface) || !r.Get(glyphs) || glyphs > 0x10000)
        return false;
    b.glyphs.resize(glyphs);
    if (!r.Bytes(b.glyphs.data(), b.glyphs.size() * sizeof(ImFontGlyph))) return false;
    // Points into bytes, which therefore has to outlive the Build call below.
    b.pixels = r.Skip(std::size_t(b.width) * std::size_t(b.height));
    // The pixels are the last field, so leftover bytes count as damage too.
    if (!b.pixels || !r.AtEnd()) return false;
    const ImFontBuilderIO builder{&BuildFromFile};
    const ImFontBuilderIO* before = atlas.FontBuilderIO;
    // Build calls through this pointer. The builder is a local, so the earlier one is put back
    // whether the build succeeds or not.
    atlas.FontBuilderIO = &builder;
    g_loading = &b;
    const bool built = atlas.Build();
    g_loading = nullptr;
    atlas.FontBuilderIO = before;
    return built;
}

}  // namespace fh::widgets
