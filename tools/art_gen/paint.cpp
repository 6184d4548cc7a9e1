/*
 * Draws pictures in software and encodes them as PNG. Shapes become polygons filled row by row,
 * text becomes glyph masks, and both end in the same blend into a float buffer that is kSS times
 * larger in each direction. That buffer holds colours multiplied by their alpha; shrinking it
 * averages each block, which smooths the edges, and divides the alpha out again. The font is
 * loaded once on first use, and without one the text is left out.
 */
#include "tools/art_gen/paint.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>

namespace fh::art {

// The font info points into the loaded file bytes, so data_ must stay unchanged for as long as
// this is used.
struct 字体::Info {
    stbtt_fontinfo font{};
};

// Takes the first candidate that opens and parses. When none does, info_ stays empty.
字体::字体() {
    // The serif face reads as brush-written; the sans face (the UI's) when the serif one is missing.
    for (const char* f : {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}) {
        std::ifstream in(f, std::ios::binary);
        if (!in) continue;
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const int n = stbtt_GetNumberOfFonts(bytes.data());
        // The simplified-Chinese face of the collection.
        int chosen = -1;
        for (int i = 0; i < n && chosen < 0; ++i) {
            stbtt_fontinfo fi;
            const int off = stbtt_GetFontOffsetForIndex(bytes.data(), i);
            if (off < 0 || !stbtt_InitFont(&fi, bytes.data(), off)) continue;
            int len = 0;
            // Name id 1 (family), Microsoft platform, Unicode BMP, US English: UTF-16BE.
            const char* name = stbtt_GetFontNameString(&fi, &len, 3, 1, 0x409, 1);
            std::string ascii;
            // In UTF-16BE the low byte comes second, so reading the odd positions turns 00 4E 00
            // 6F into "No".
            for (int k = 1; name && k < len; k += 2) ascii += name[k];
            if (ascii.find(" SC") != std::string::npos) chosen = i;
        }
        // A collection without a matching name still gives usable glyphs from its first face.
        if (chosen < 0) chosen = 0;
        auto info = std::make_shared<Info>();
        // stb_truetype keeps a pointer to the buffer and makes no copy, so the font is set up from
        // the member and not from the local vector.
        data_ = std::move(bytes);
        offset_ = stbtt_GetFontOffsetForIndex(data_.data(), chosen);
        if (offset_ < 0 || !stbtt_InitFont(&info->font, data_.data(), offset_)) {
            data_.clear();
            continue;
        }
        info_ = std::move(info);
        file_ = f;
        return;
    }
}

const 字体& 字体::Get() {
    // Initialised on the first call and shared from then on, so the large font file is read once.
    static const 字体 f;
    return f;
}

字体::字形 字体::Glyph(char32_t cp, float pixels) const {
    字形 g;
    if (!ok()) return g;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info_->font, pixels);
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info_->font, int(cp), &adv, &lsb);
    // The advance is set even for a glyph without ink such as a space, whose alpha stays empty;
    // text layout relies on that.
    g.advance = float(adv) * scale;
    unsigned char* bm =
        stbtt_GetCodepointBitmap(&info_->font, scale, scale, int(cp), &g.w, &g.h, &g.x0, &g.y0);
    if (bm) {
        // Copied out because the bitmap belongs to stb_truetype and is freed on the next line.
        g.alpha.assign(bm, bm + size_t(g.w) * size_t(g.h));
        stbtt_FreeBitmap(bm, nullptr);
    }
    return g;
}

// Decodes without validating: a stray continuation byte becomes a code point of its own, and a
// sequence cut off at the end gives the bits read so far.
std::u32string Utf32(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // The mask strips the length bits from the lead byte. For E4 B8 AD, n is 3 and E4 & 0F
        // gives 4; the two following bytes add six bits each and make 4E2D.
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Moves towards black: k = 0 keeps the colour and 1 gives black, so 0.8 with k = 0.25 becomes 0.6.
// Alpha is kept.
Color 暗(Color c, float k) {
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a};
}
// The counterpart towards white: 0.8 with k = 0.25 becomes 0.85.
Color 亮(Color c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}
// Replaces the alpha instead of scaling it.
Color 透(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

画布::画布(int w, int h) : w_(w), h_(h), W_(w * kSS), H_(h * kSS), px_(size_t(W_) * size_t(H_) * 4, 0.f) {}

// Lays a colour over one pixel of the enlarged buffer. Positions outside are ignored, so shapes
// may run over the edge.
void 画布::Blend(int x, int y, Color c, float cover) {
    if (x < 0 || y < 0 || x >= W_ || y >= H_) return;
    const float a = std::clamp(c.a * cover, 0.f, 1.f);
    if (a <= 0) return;
    float* p = &px_[(size_t(y) * size_t(W_) + size_t(x)) * 4];
    // The stored colour is already multiplied by its alpha, so only the new one is multiplied
    // here. Half-transparent white over opaque black gives 0.5 with alpha 0.5 + 0.5 = 1.
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

// Even-odd fill: each row is crossed with all the edges and painted between every first and second
// crossing. An outline that runs around a hole therefore leaves it empty, which Ring and Frame
// depend on.
void 画布::FillSpans(const std::vector<Vec2>& local, Color top, Color bottom, bool gradient) {
    if (local.size() < 3) return;
    std::vector<Vec2> pts;
    pts.reserve(local.size());
    for (Vec2 p : local) pts.push_back(T(p));
    float minY = pts[0].y, maxY = pts[0].y;
    for (Vec2 p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int y0 = std::max(0, int(std::floor(minY * kSS))),
              y1 = std::min(H_ - 1, int(std::ceil(maxY * kSS)));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        // Rows are sampled at their middle, converted back to the units of the transformed points.
        const float sy = (float(y) + 0.5f) / kSS;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            // One end is inclusive and the other exclusive, so a corner shared by edges 0 to 5 and
            // 5 to 10 counts once at sy = 5 and the crossings stay paired. Level edges never
            // match, which also rules out a division by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back((a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x)) * kSS);
        }
        std::sort(xs.begin(), xs.end());
        Color c = top;
        if (gradient) {
            // The gradient spans the shape's own height after the transform; a shape without
            // height takes the top colour.
            const float t = maxY > minY ? std::clamp((sy - minY) / (maxY - minY), 0.f, 1.f) : 0.f;
            c = Color::Lerp(top, bottom, t);
        }
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Both ends round the same way and the right one is exclusive, so shapes sharing an
            // edge neither overlap nor leave a gap.
            const int xa = std::max(0, int(std::lround(xs[k]))),
                      xb = std::min(W_, int(std::lround(xs[k + 1])));
            for (int x = xa; x < xb; ++x) Blend(x, y, c, 1);
        }
    }
}

void 画布::Polygon(const std::vector<Vec2>& pts, Color c) {
    FillSpans(pts, c, c, false);
}
void 画布::PolygonGradient(const std::vector<Vec2>& pts, Color top, Color bottom) {
    FillSpans(pts, top, bottom, true);
}
void 画布::Rect(Vec2 lo, Vec2 hi, Color c) {
    Polygon({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, c);
}
void 画布::RectGradient(Vec2 lo, Vec2 hi, Color top, Color bottom) {
    PolygonGradient({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, top, bottom);
}

void 画布::Ellipse(Vec2 c, Vec2 r, Color col) {
    std::vector<Vec2> pts;
    // More corners for larger radii, within limits: radius 5 gets 24, radius 50 gets 100 and
    // radius 200 gets 160.
    const int n = std::clamp(int(std::max(r.x, r.y) * 2), 24, 160);
    for (int i = 0; i < n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * float(i) / float(n);
        pts.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
    Polygon(pts, col);
}
void 画布::Circle(Vec2 c, float r, Color col) {
    Ellipse(c, {r, r}, col);
}

// One outline runs around the outer circle and back along the inner one. Both loops include the
// closing point, so the two joins coincide and enclose nothing. The width is measured inwards from
// r.
void 画布::Ring(Vec2 c, float r, float width, Color col) {
    std::vector<Vec2> pts;
    const int n = std::clamp(int(r * 2), 24, 160);
    for (int i = 0; i <= n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * float(i) / float(n);
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    for (int i = n; i >= 0; --i) {
        const float a = 2 * std::numbers::pi_v<float> * float(i) / float(n);
        pts.push_back({c.x + (r - width) * std::cos(a), c.y + (r - width) * std::sin(a)});
    }
    Polygon(pts, col);
}

void 画布::RoundRect(Vec2 lo, Vec2 hi, float radius, Color c) {
    std::vector<Vec2> pts;
    // At most half of the shorter side: a 40 × 10 box asked for radius 8 gets 5 and ends in half
    // circles.
    radius = std::min({radius, (hi.x - lo.x) / 2, (hi.y - lo.y) / 2});
    // The order has to match the angles below: corner q covers the quarter turn that starts at q ×
    // 90°, in eight steps of 11.25°.
    const Vec2 centres[4] = {{hi.x - radius, hi.y - radius},
                             {lo.x + radius, hi.y - radius},
                             {lo.x + radius, lo.y + radius},
                             {hi.x - radius, lo.y + radius}};
    for (int q = 0; q < 4; ++q)
        for (int i = 0; i <= 8; ++i) {
            const float a = std::numbers::pi_v<float> * (0.5f * float(q) + float(i) / 16.f);
            pts.push_back({centres[q].x + radius * std::cos(a), centres[q].y + radius * std::sin(a)});
        }
    Polygon(pts, c);
}

void 画布::Line(Vec2 a, Vec2 b, float width, Color c) {
    Vec2 d = b - a;
    const float len = std::hypot(d.x, d.y);
    // Two equal points have no direction, and the division below would fail.
    if (len <= 0) return;
    // Perpendicular to the line and half its width long: a line along x with width 2 gets (0, 1).
    // The ends are cut flat.
    Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
    Polygon({a + n, b + n, b - n, a - n}, c);
}

void 画布::Frame(Vec2 lo, Vec2 hi, float w, Color c) {
    // The outer corners, then the inner ones, each loop closed by repeating its first corner. The
    // join between them is thus walked twice and cancels out, leaving a border w wide inside the
    // box.
    Polygon({lo,
             {hi.x, lo.y},
             hi,
             {lo.x, hi.y},
             lo,
             {lo.x + w, lo.y + w},
             {lo.x + w, hi.y - w},
             {hi.x - w, hi.y - w},
             {hi.x - w, lo.y + w},
             {lo.x + w, lo.y + w}},
            c);
}

// The offset is in pixels of the enlarged buffer and is not transformed; Text has done that
// already.
void 画布::Mask(const std::vector<uint8_t>& alpha, int mw, int mh, int ox, int oy, Color c) {
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) {
            const uint8_t a = alpha[size_t(y) * size_t(mw) + size_t(x)];
            if (a) Blend(ox + x, oy + y, c, float(a) / 255.f);
        }
}

void 画布::Text(std::string_view utf8, Vec2 center, float size, Color c, float outline, Color edge) {
    const 字体& f = 字体::Get();
    if (!f.ok()) return;
    struct Placed {
        字体::字形 g;
        float pen;
    };
    std::vector<Placed> glyphs;
    float pen = 0;
    // Start values that any ink replaces. If all glyphs are blank, top stays above bottom and
    // nothing is drawn.
    int top = 1 << 30, bottom = -(1 << 30);
    for (char32_t cp : Utf32(utf8)) {
        // Glyphs are rasterised at the enlarged size, so they are smoothed along with the shapes
        // when the picture is shrunk.
        字体::字形 g = f.Glyph(cp, size * scale_ * kSS);
        if (!g.alpha.empty()) {
            top = std::min(top, g.y0);
            bottom = std::max(bottom, g.y0 + g.h);
        }
        const float adv = g.advance;
        glyphs.push_back({std::move(g), pen});
        pen += adv;
    }
    if (glyphs.empty() || top > bottom) return;
    // Centred on the inked box, not on the font's line, so a single glyph sits in the middle.
    const float left = float(glyphs.front().g.x0),
                right = glyphs.back().pen + float(glyphs.back().g.x0 + glyphs.back().g.w);
    const Vec2 at = T(center);
    // With ink from 2 to 42 the pen starts 22 left of the centre, which puts the ink 20 to either
    // side.
    const float ox = at.x * kSS - (left + right) / 2, oy = at.y * kSS - float(top + bottom) / 2;
    auto draw = [&](float dx, float dy, Color col) {
        for (const Placed& p : glyphs)
            Mask(p.g.alpha, p.g.w, p.g.h, int(std::lround(ox + p.pen + float(p.g.x0) + dx)),
                 int(std::lround(oy + float(p.g.y0) + dy)), col);
    };
    // The outline is 16 copies of the text on a circle, drawn first so that the fill covers their
    // middle. The copies overlap, so a translucent edge colour builds up.
    if (outline > 0) {
        const float r = outline * scale_ * kSS;
        for (int i = 0; i < 16; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * float(i) / 16.f;
            draw(r * std::cos(a), r * std::sin(a), edge);
        }
    }
    draw(0, 0, c);
}

std::vector<uint8_t> 画布::Pixels() const {
    std::vector<uint8_t> out(size_t(w_) * size_t(h_) * 4);
    const float n = float(kSS * kSS);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float s[4] = {0, 0, 0, 0};
            for (int j = 0; j < kSS; ++j)
                for (int i = 0; i < kSS; ++i) {
                    const float* p = &px_[(size_t(y * kSS + j) * size_t(W_) + size_t(x * kSS + i)) * 4];
                    for (int k = 0; k < 4; ++k) s[k] += p[k];
                }
            // Averaging the multiplied colours keeps empty samples from darkening an edge. A pixel
            // half covered by opaque red has red 0.5 and alpha 0.5; dividing gives full red, 255,
            // with alpha 128.
            const float a = s[3] / n;
            uint8_t* o = &out[(size_t(y) * size_t(w_) + size_t(x)) * 4];
            for (int k = 0; k < 3; ++k)
                o[k] = uint8_t(std::lround(std::clamp(a > 0 ? s[k] / n / a : 0.f, 0.f, 1.f) * 255));
            o[3] = uint8_t(std::lround(std::clamp(a, 0.f, 1.f) * 255));
        }
    return out;
}

std::vector<uint8_t> 画布::Png() const {
    const std::vector<uint8_t> px = Pixels();
    std::vector<uint8_t> out;
    // The encoder hands its bytes to this callback, which appends them to the vector passed as
    // context.
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // A failed encoding returns an empty vector and not a partial file.
    if (!stbi_write_png_to_func(sink, &out, w_, h_, 4, px.data(), w_ * 4)) out.clear();
    return out;
}

}  // namespace fh::art
