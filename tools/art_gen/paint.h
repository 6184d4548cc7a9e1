#pragma once
// A small painter for the generated pictures: shapes filled with coverage from a supersampled raster,
// glyphs from the CJK font, and PNG bytes out. Everything is deterministic.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace fh::art {

// The font the glyphs come from; empty when none is installed (pictures are then painted without text).
class 字体 {
  public:
    static const 字体& Get();
    bool ok() const { return !data_.empty(); }
    const std::string& file() const { return file_; }

    struct 字形 {
        int w = 0, h = 0;
        int x0 = 0, y0 = 0;  // offset of the bitmap from the pen on the baseline, pixels, y down
        float advance = 0;
        std::vector<uint8_t> alpha;
    };
    // The glyph of one code point at `pixels` em height.
    字形 Glyph(char32_t cp, float pixels) const;

  private:
    字体();
    std::string file_;
    std::vector<unsigned char> data_;
    int offset_ = 0;
    struct Info;
    std::shared_ptr<Info> info_;
};

// Code points of a UTF-8 text.
std::u32string Utf32(std::string_view s);

// A picture being painted. Coordinates are in picture pixels, origin upper left, y down; every shape is
// drawn at kSS times the size and averaged down when the picture is taken.
class 画布 {
  public:
    static constexpr int kSS = 4;
    画布(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    // Scales everything drawn after it by `scale` about `origin` (1 restores plain picture pixels).
    void SetScale(float scale, Vec2 origin) {
        scale_ = scale;
        origin_ = origin;
    }

    // A convex or concave polygon (even-odd), one colour.
    void Polygon(const std::vector<Vec2>& pts, Color c);
    // A vertical gradient from `top` to `bottom` across the polygon's rows.
    void PolygonGradient(const std::vector<Vec2>& pts, Color top, Color bottom);
    void Rect(Vec2 lo, Vec2 hi, Color c);
    void RectGradient(Vec2 lo, Vec2 hi, Color top, Color bottom);
    void Circle(Vec2 c, float r, Color col);
    void Ellipse(Vec2 c, Vec2 r, Color col);
    void Ring(Vec2 c, float r, float width, Color col);
    void RoundRect(Vec2 lo, Vec2 hi, float radius, Color c);
    void Line(Vec2 a, Vec2 b, float width, Color c);
    // A frame of `width` inside the rectangle.
    void Frame(Vec2 lo, Vec2 hi, float width, Color c);
    // Text centred on `center`, `size` em pixels; `outline` > 0 draws an edge of that many pixels first.
    void Text(std::string_view utf8, Vec2 center, float size, Color c, float outline = 0, Color edge = {});

    // The averaged RGBA bytes, rows from the top.
    std::vector<uint8_t> Pixels() const;
    // PNG bytes of Pixels().
    std::vector<uint8_t> Png() const;

  private:
    void Blend(int x, int y, Color c, float cover);
    void FillSpans(const std::vector<Vec2>& pts, Color top, Color bottom, bool gradient);
    void Mask(const std::vector<uint8_t>& alpha, int mw, int mh, int ox, int oy, Color c);
    Vec2 T(Vec2 p) const { return origin_ + (p - origin_) * scale_; }
    int w_, h_, W_, H_;
    float scale_ = 1;
    Vec2 origin_{0, 0};
    std::vector<float> px_;  // premultiplied RGBA at kSS resolution
};

// Colours of the period.
namespace 色 {
inline constexpr Color 朱{0.80f, 0.22f, 0.14f, 1};  // vermilion
inline constexpr Color 丹{0.62f, 0.13f, 0.10f, 1};  // deep red
inline constexpr Color 墨{0.10f, 0.09f, 0.09f, 1};  // ink
inline constexpr Color 黛{0.22f, 0.24f, 0.27f, 1};  // slate
inline constexpr Color 玉{0.30f, 0.62f, 0.52f, 1};  // jade
inline constexpr Color 青{0.18f, 0.40f, 0.40f, 1};  // dark jade
inline constexpr Color 赭{0.66f, 0.45f, 0.24f, 1};  // ochre
inline constexpr Color 金{0.90f, 0.72f, 0.28f, 1};  // gold
inline constexpr Color 纸{0.95f, 0.90f, 0.78f, 1};  // paper
inline constexpr Color 石{0.72f, 0.68f, 0.60f, 1};  // stone
inline constexpr Color 土{0.55f, 0.46f, 0.34f, 1};  // earth
}  // namespace 色

Color 暗(Color c, float k);  // towards black by k
Color 亮(Color c, float k);  // towards white by k
Color 透(Color c, float a);  // with alpha a

}  // namespace fh::art
