/*
 * Turns an image's effect and material into draw-list calls, along two paths that IsPixelEffect
 * chooses between in Image::DrawEffect. A per-pixel effect goes through Shader, which copies the
 * material's properties, into PixelBuffer::Fill, which writes bytes; the upload hook gives a
 * texture for them and one quad shows it. The filled buffer is kept between draws, while shape
 * effects emit their geometry on each call. The upload hooks and the distance fields are
 * process-wide statics: a hook must be set before pixels can show, and a field must be registered
 * before the fill that samples it.
 */
#include "engine/widgets/effects.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/widgets/controls.h"
#include "engine/widgets/draw_context.h"

namespace fh::widgets {
namespace {

constexpr float kPi = 3.14159265f;

// NaN becomes 0 here because std::clamp would hand it back unchanged, and rounding it to an
// integer in Byte has no defined result.
float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
// Smoothstep from 0 at e0 to 1 at e1. With e0 equal to e1 it turns into a hard step: the division
// gives an infinity on either side, or NaN exactly on the edge, which Clamp01 maps to 0.
float Smooth(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
Color Clamped(Color c) {
    return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
}
// Rounds to nearest, so 0.5 becomes 128 and an alpha under about 0.002 becomes 0.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// How much of the pixel at p (pixels from the top-left) lies inside the rounded rectangle.
float Coverage(Vec2 p, Vec2 size, float rounding) {
    // Corners can't be rounder than half the shorter side; the straight parts measured next would
    // otherwise get a negative length.
    const float r = std::clamp(rounding, 0.0f, std::min(size.x, size.y) / 2);
    const float qx = std::abs(p.x - size.x / 2) - (size.x / 2 - r);
    const float qy = std::abs(p.y - size.y / 2) - (size.y / 2 - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // Signed distance to the outline, negative inside. The hypot term measures past a corner's arc
    // or an edge, the min term measures depth within the inner box.
    const float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
    // A ramp one pixel wide centred on the outline: a pixel centre half a pixel inside counts
    // fully, one on the outline counts half, one half a pixel outside counts nothing.
    return Clamp01(0.5f - d);
}

// A over B, straight alpha.
Color Over(Color a, Color b) {
    const float out = a.a + b.a * (1 - a.a);
    // Nothing shows, and the mix below would divide by zero.
    if (out <= 0) return {0, 0, 0, 0};
    const auto mix = [&](float x, float y) { return (x * a.a + y * b.a * (1 - a.a)) / out; };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), out};
}

// An effect's material properties, read once for all the pixels of a fill: a property lookup by name
// per pixel cost more than the shading.
struct Shader {
    Shader(Effect effect, const Material& m) : e(effect) {
        switch (e) {
            case Effect::kBand:
                sun = m.GetFloat("_SunPos");
                break;
            case Effect::kRipple:
            case Effect::kRippleSdf:
                radius = m.GetFloat("_Radius");
                // RippleSdf divides by half of this, so a zero thickness must not get through.
                thickness = std::max(m.GetFloat("_RadiusThickness"), 1e-4f);
                aspect = m.GetFloat("_CircleScaleOffset");
                // The two ripples share the code for distance but keep their centre under
                // different property names.
                centre = m.GetVector(e == Effect::kRipple ? "_MouseUVPos" : "_CirclePosOffset");
                wave = m.GetColor("_WaveColor");
                break;
            case Effect::kSdfIcon:
                // Borrowed from the registry and may be null, in which case SdfIcon draws nothing.
                field = FindDistanceField(m.GetTexture("_MainTex"));
                // At scale 6 this is 6 / 3.6 = 1.667, the factor by which SdfIcon stretches its
                // coordinates about the middle, so the field spans 1 / 1.667 = 0.6 of the image. A
                // larger property value gives a smaller icon.
                scale = m.GetFloat("_MainTexScale") / kIconScaleFill;
                step = m.GetFloat("_Step");
                main = Clamped(m.GetColor("_ColorMain"));
                edge = Clamped(m.GetColor("_ColorEdge"));
                break;
            case Effect::kSvSquare:
                hue = Clamped(m.GetColor("_ColorSelected"));
                break;
            default:
                break;
        }
    }

    // The icon fills 60% of the image at the resting scale 6.
    static constexpr float kIconScaleFill = 3.6f;
    // The edge glows in a band this far below the step (in field units, 2 = the field's range).
    static constexpr float kEdgeBand = 0.2f, kEdgeSoft = 0.06f;

    Color Band(Vec2 uv) const {
        constexpr float kSlant = 0.35f, kHalfWidth = 0.22f;
        const float x = uv.x * 2 - 1, y = 1 - uv.y * 2;  // −1..1, y up
        // The centre line leans right going up, by 0.35 at the top edge. With the half width that
        // reaches 0.35 + 0.22 = 0.57 past the position, so a band at ±1.6 is wholly outside the
        // image.
        const float d = std::abs(x - sun - kSlant * y) / kHalfWidth;
        const float k = d < 1 ? (1 - d) * (1 - d) : 0;
        return {1, 0.96f, 0.84f, 0.6f * k};
    }

    // Distance in widget heights from the ripple's centre (widget sizes from the pivot, y up).
    float RippleDistance(Vec2 uv, Vec2 pivot) const {
        // Only x is multiplied by the aspect, which is what makes the ring round on a widget that
        // isn't square. uv and pivot run downwards, so y is subtracted the other way round to
        // match a centre counted upwards.
        return std::hypot((uv.x - pivot.x - centre.x) * aspect, (pivot.y - uv.y) - centre.y);
    }

    // `pixel` is one pixel in widget heights and softens the outer edge by that much on each side.
    // A radius of 0 or less means no wave.
    Color Ripple(Vec2 uv, Vec2 pivot, float pixel) const {
        if (radius <= 0) return {0, 0, 0, 0};
        const float d = RippleDistance(uv, pivot);
        // A wave front: rising across the ring's width, a sharp edge at the radius.
        const float k = Smooth(radius - thickness, radius, d) * (1 - Smooth(radius - pixel, radius + pixel, d));
        return {wave.r, wave.g, wave.b, wave.a * k};
    }

    Color RippleSdf(Vec2 uv, Vec2 pivot) const {
        if (radius <= 0) return {0, 0, 0, 0};
        const float d = RippleDistance(uv, pivot);
        // 0 in the middle of the ring and 1 at both rims: with radius 0.5 and thickness 0.2 the
        // peak lies at 0.4 and the ring ends at 0.3 and 0.5.
        const float off = std::abs(d - (radius - thickness / 2)) / (thickness / 2);
        const float k = off < 1 ? (1 - off) * (1 - off) : 0;
        return {wave.r, wave.g, wave.b, wave.a * k};
    }

    Color SdfIcon(Vec2 uv) const {
        if (!field) return {0, 0, 0, 0};
        // Doubled so that the outline, 0.5 in the field, sits at 1. Off the field Sample gives 0,
        // which reads as far outside.
        const float d = 2 * field->Sample(0.5f + (uv.x - 0.5f) * scale, 0.5f + (uv.y - 0.5f) * scale);
        Color m = main, g = edge;
        m.a *= Smooth(step - kEdgeSoft, step + kEdgeSoft, d);
        // The lower threshold lets the edge colour reach further out than the main one. For a step
        // of 1 the main colour fades in over 0.94 to 1.06 and the edge over 0.74 to 0.86, and the
        // main is then laid on top.
        g.a *= Smooth(step - kEdgeBand - kEdgeSoft, step - kEdgeBand + kEdgeSoft, d);
        return Over(m, g);
    }

    Color SvSquare(Vec2 uv) const {
        const float s = Clamp01(uv.x), v = Clamp01(1 - uv.y);
        // Each channel goes from white to the hue with saturation, then is scaled by value: s = 0
        // gives the grey v, s = 1 gives v times the hue.
        return {v * (1 - s + s * hue.r), v * (1 - s + s * hue.g), v * (1 - s + s * hue.b), 1};
    }

    Color Pixel(Vec2 uv, Vec2 size, float rounding, Vec2 pivot) const {
        Color c{0, 0, 0, 0};
        switch (e) {
            case Effect::kBand:
                c = Band(uv);
                break;
            case Effect::kRipple:
                c = Ripple(uv, pivot, size.y > 0 ? 1 / size.y : 0);
                break;
            case Effect::kRippleSdf:
                c = RippleSdf(uv, pivot);
                break;
            case Effect::kSdfIcon:
                // Returns before the coverage step, so rounded corners don't cut the icon.
                return SdfIcon(uv);
            case Effect::kSvSquare:
                c = SvSquare(uv);
                break;
            default:
                return c;
        }
        c.a *= Coverage({uv.x * size.x, uv.y * size.y}, size, rounding);
        return c;
    }

    Effect e;
    // The constructor sets just the fields its effect reads; the rest stay zero.
    float sun = 0, radius = 0, thickness = 0, aspect = 0, scale = 0, step = 0;
    Vec4 centre{};
    Color wave{}, main{}, edge{}, hue{};
    const DistanceField* field = nullptr;
};

// Texture coordinates past 1 wrap: a quad whose u runs u0..u1 (u1 - u0 <= 1) becomes two at the seam,
// since the renderers take coordinates in 0..1 only.
void WrappedImage(DrawContext& ctx, void* texture, const Rect& r, float u0, float u1, ImU32 col) {
    if (r.w <= 0 || r.h <= 0 || !(u1 > u0)) return;
    const float span = std::min(u1 - u0, 1.0f);
    // Brings any start, negative ones too, into one period: −0.25 becomes 0.75.
    const float start = u0 - std::floor(u0);
    const float end = start + span;
    if (end <= 1.0f) {
        ctx.list()->AddImage(texture, {r.x, r.y}, {r.x + r.w, r.y + r.h}, {start, 0}, {end, 1}, col);
        return;
    }
    // The seam falls where u reaches 1. For u 0.75 to 1.75 that is a quarter of the way across:
    // the left quad shows 0.75 to 1, the right one 0 to 0.75.
    const float split = r.x + r.w * (1 - start) / span;
    ctx.list()->AddImage(texture, {r.x, r.y}, {split, r.y + r.h}, {start, 0}, {1, 1}, col);
    ctx.list()->AddImage(texture, {split, r.y}, {r.x + r.w, r.y + r.h}, {0, 0}, {end - 1, 1}, col);
}

// A disc fading from `c` at its centre to nothing at its rim.
void FadingDisc(DrawContext& ctx, Vec2 centre, float radius, const Color& c) {
    constexpr int kSegments = 40;
    ImDrawList* dl = ctx.list();
    // The atlas's white pixel leaves the vertex colours as they are, so the fade comes from
    // interpolating alpha alone.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    const ImU32 inner = ctx.Col(Clamped(c)), outer = ctx.Col(Clamped(c).WithAlpha(0));
    dl->PrimReserve(kSegments * 3, kSegments + 1);
    // Read after PrimReserve, which may start a new vertex range and reset the index. The counts
    // reserved must match exactly what is written below: 41 vertices and 120 indices.
    const auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
    dl->PrimWriteVtx({centre.x, centre.y}, white, inner);
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * kPi * float(i) / kSegments;
        dl->PrimWriteVtx({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, white, outer);
    }
    for (int i = 0; i < kSegments; ++i) {
        dl->PrimWriteIdx(base);
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        // The modulo closes the fan: the last triangle joins rim vertex 39 back to rim vertex 0.
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + (i + 1) % kSegments));
    }
}

// The ring of hues: vertices every 6 degrees, so every multiple of 60 (where hue to RGB bends) is one
// and the colours between are exact.
void HueRing(DrawContext& ctx, const Rect& r) {
    constexpr int kSegments = 60;
    const Vec2 c = r.Center();
    const float outer = std::min(r.w, r.h) / 2, inner = outer * 0.8f;
    ImDrawList* dl = ctx.list();
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    dl->PrimReserve(kSegments * 6, (kSegments + 1) * 2);
    const auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
    // Runs one step past the last segment, so 61 pairs are written and the final pair lies on the
    // first. The index loop can then use pair i + 1 without wrapping.
    for (int i = 0; i <= kSegments; ++i) {
        const float deg = 360.0f * float(i) / kSegments;
        const float a = deg * kPi / 180;
        const ImU32 col = ctx.Col(HsvToRgb(deg / 360, 1, 1));
        // Counter-clockwise from the right on a screen whose y runs down.
        dl->PrimWriteVtx({c.x + outer * std::cos(a), c.y - outer * std::sin(a)}, white, col);
        dl->PrimWriteVtx({c.x + inner * std::cos(a), c.y - inner * std::sin(a)}, white, col);
    }
    for (int i = 0; i < kSegments; ++i) {
        const auto k = static_cast<ImDrawIdx>(base + 2 * i);
        // Even offsets are outer vertices and odd ones inner, so the two triangles cover the quad
        // between pair i and the next.
        for (int j : {0, 1, 2, 1, 3, 2}) dl->PrimWriteIdx(static_cast<ImDrawIdx>(k + j));
    }
}

// The picker's mark at a position of the image's normalised coordinates (−1..1, y up).
void Marker(DrawContext& ctx, const Rect& r, const Vec4& at) {
    const ImVec2 p{r.x + r.w / 2 * (1 + at.x), r.y + r.h / 2 * (1 - at.y)};
    const float radius = std::max(4.0f, std::min(r.w, r.h) * 0.04f);
    // A dark ring just outside the white one keeps the mark visible on light and dark colours
    // alike.
    ctx.list()->AddCircle(p, radius + 1.5f, ctx.Col({0, 0, 0, 0.8f}), 20, 2);
    ctx.list()->AddCircle(p, radius, ctx.Col({1, 1, 1, 1}), 20, 2);
}

// Used to flip positions counted from the bottom of the screen. Gives 0 when there is no ImGui
// context, since GetIO needs one.
float ScreenHeight() {
    return ImGui::GetCurrentContext() ? ImGui::GetIO().DisplaySize.y : 0;
}

struct Hooks {
    PixelBuffer::Hooks hooks;
    std::uint64_t next_id = 1;
};
// Every PixelBuffer constructor calls this, so the static is complete before any buffer is and is
// destroyed after even a static buffer, whose destructor still needs it.
Hooks& TheHooks() {
    static Hooks h;
    return h;
}

// A map keeps its elements in place, so pointers from FindDistanceField survive the registration
// of other paths.
std::map<std::string, DistanceField, std::less<>>& Fields() {
    static std::map<std::string, DistanceField, std::less<>> fields;
    return fields;
}

}  // namespace

// Must agree with the cases in Shader::Pixel: an effect named here but not there would come out
// fully transparent.
bool IsPixelEffect(Effect e) {
    switch (e) {
        case Effect::kBand:
        case Effect::kRipple:
        case Effect::kRippleSdf:
        case Effect::kSdfIcon:
        case Effect::kSvSquare:
            return true;
        default:
            return false;
    }
}

// Reads the material again on each call; Fill builds one Shader for the whole picture instead.
Color ShadePixel(Effect e, const Material& m, Vec2 uv, Vec2 size, float rounding, Vec2 pivot) {
    return Shader(e, m).Pixel(uv, size, rounding, pivot);
}

// ---------------------------------------------------------------- PixelBuffer

PixelBuffer::PixelBuffer() : id_(TheHooks().next_id++) {}

PixelBuffer::~PixelBuffer() {
    // Runs for buffers that were never uploaded too, so the hook has to accept ids it has no
    // texture for.
    if (const auto& release = TheHooks().hooks.release) release(id_);
}

void PixelBuffer::SetUploadHooks(Hooks hooks) {
    TheHooks().hooks = std::move(hooks);
}

void* PixelBuffer::Texture() const {
    const auto& upload = TheHooks().hooks.upload;
    return upload && width_ > 0 && height_ > 0 ? upload(*this) : nullptr;
}

bool PixelBuffer::Fill(Effect e, const Material& m, int w, int h, float rounding, Vec2 pivot) {
    width_ = std::max(w, 0);
    height_ = std::max(h, 0);
    rgba_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    ++version_;
    const Vec2 size{float(width_), float(height_)};
    bool shows = false;
    const Shader shader(e, m);
    std::uint8_t* p = rgba_.data();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x, p += 4) {
            // Samples at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875.
            const Vec2 uv{(float(x) + 0.5f) / size.x, (float(y) + 0.5f) / size.y};
            const Color c = shader.Pixel(uv, size, rounding, pivot);
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(c.a);
            // Tests the rounded byte, so a buffer whose alphas all round to 0 counts as empty and
            // DrawEffect skips its texture.
            shows |= p[3] != 0;
        }
    return shows;
}

// ---------------------------------------------------------------- distance fields

float DistanceField::Sample(float u, float v) const {
    // The range test is written as a negation so that NaN coordinates also end here.
    if (width <= 0 || height <= 0 || !(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return 0;
    // Texel centres lie at half steps: with a width of 4, u = 0.5 gives x = 1.5, halfway between
    // texels 1 and 2. At the borders the clamps below repeat the outermost texel.
    const float x = u * float(width) - 0.5f, y = v * float(height) - 0.5f;
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, height - 1);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float fx = Clamp01(x - float(x0)), fy = Clamp01(y - float(y0));
    const auto at = [&](int i, int j) { return float(values[std::size_t(j) * width + i]) / 255.0f; };
    const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
    return top + (bottom - top) * fy;
}

void RegisterDistanceField(std::string path, DistanceField field) {
    Fields()[std::move(path)] = std::move(field);
}

const DistanceField* FindDistanceField(const std::string& path) {
    const auto it = Fields().find(path);
    return it == Fields().end() ? nullptr : &it->second;
}

DistanceField MakeDistanceField(int width, int height, float range,
                                const std::function<float(float x, float y)>& signed_distance) {
    DistanceField f;
    f.width = std::max(width, 0);
    f.height = std::max(height, 0);
    f.values.resize(std::size_t(f.width) * std::size_t(f.height));
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const float d = signed_distance(float(x) + 0.5f, float(y) + 0.5f);
            // The outline is stored as 128, `range` texels inside as 255 and as far outside as 0;
            // anything beyond saturates. The floor on the range avoids dividing by zero.
            f.values[std::size_t(y) * f.width + x] = Byte(0.5f + d / (2 * std::max(range, 1e-3f)));
        }
    return f;
}

// ---------------------------------------------------------------- drawing

bool Image::DrawEffect(DrawContext& ctx, const Rect& r, void* texture) {
    const Material& m = *material_;
    if (IsPixelEffect(effect_)) {
        // At most 256 pixels a side: a large card's ripple is made again every frame it grows, and the
        // texture's filtering hides the coarser grid.
        const int w = std::clamp(static_cast<int>(std::lround(r.w)), 1, 256);
        const int h = std::clamp(static_cast<int>(std::lround(r.h)), 1, 256);
        // A new buffer is 0 × 0 while w and h are at least 1, so the size test below forces its
        // first fill.
        if (!pixels_) pixels_ = std::make_unique<PixelBuffer>();
        if (pixels_material_ != &m || pixels_for_ != m.version() || pixels_->width() != w ||
            pixels_->height() != h || pixels_pivot_ != pivot()) {
            // Rounding is in screen pixels and must shrink with the grid: an image 512 high gets
            // 256 rows, so a radius of 20 becomes 10.
            const float scale = r.h > 0 ? float(h) / r.h : 1;
            pixels_shows_ = pixels_->Fill(effect_, m, w, h, rounding_ * scale, pivot());
            pixels_material_ = &m;
            pixels_for_ = m.version();
            pixels_pivot_ = pivot();
        }
        // The icon and the square take the image's place; the others lie over it.
        const bool over = effect_ != Effect::kSdfIcon && effect_ != Effect::kSvSquare;
        if (over) DrawPlain(ctx, r, texture);
        if (pixels_shows_)
            if (void* t = pixels_->Texture())
                ctx.list()->AddImage(t, {r.x, r.y}, {r.x + r.w, r.y + r.h}, {0, 0}, {1, 1},
                                     ctx.Col({1, 1, 1, 1}));
        if (effect_ == Effect::kSvSquare && m.HasProperty("_MousePos")) Marker(ctx, r, m.GetVector("_MousePos"));
        return true;
    }
    switch (effect_) {
        case Effect::kGlow: {
            DrawPlain(ctx, r, texture);
            const Vec4 p = m.GetVector("_MousePos");
            // The property counts y from the bottom of the screen, the draw list from the top.
            const Vec2 centre{p.x, ScreenHeight() - p.y};
            const float radius = 0.55f * std::min(r.w, r.h);
            const Rect reach{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
            const Rect seen = r.Intersect(reach);
            if (seen.w <= 0 || seen.h <= 0) return true;
            Color c = m.GetColor("_Color");
            c.a *= 0.45f;
            // The disc may reach past the image, so it is clipped to the image's rectangle.
            ctx.list()->PushClipRect({r.x, r.y}, {r.x + r.w, r.y + r.h}, true);
            FadingDisc(ctx, centre, radius, c);
            ctx.list()->PopClipRect();
            return true;
        }
        case Effect::kFlip: {
            // At 60 degrees this is 0.5, so an image 100 wide is drawn 50 wide, starting 25 in.
            // The absolute value means the far half of a turn is not mirrored.
            const float turn = std::abs(std::cos(m.GetFloat("_Rotation") * kPi / 180));
            const Rect narrow{r.x + r.w * (1 - turn) / 2, r.y, r.w * turn, r.h};
            if (narrow.w < 0.5f) return true;
            const float u0 = m.GetFloat("_UVOffset");
            if (texture)
                WrappedImage(ctx, texture, narrow, u0, u0 + m.GetFloat("_UVScale"), ctx.Col(tint_));
            else
                ctx.FillRect(narrow, tint_, rounding_);
            Color solid = m.GetColor("_SolidColor");
            solid.a *= Clamp01(m.GetFloat("_BlendAmount"));
            if (solid.a > 0) ctx.FillRect(narrow, Clamped(solid));
            return true;
        }
        case Effect::kScroll: {
            if (!texture) {
                DrawPlain(ctx, r, texture);
                return true;
            }
            const float u0 = m.GetFloat("_OffsetX");
            WrappedImage(ctx, texture, r, u0, u0 + 1, ctx.Col(tint_));
            return true;
        }
        case Effect::kHueRing:
            HueRing(ctx, r);
            if (m.HasProperty("_MousePos")) Marker(ctx, r, m.GetVector("_MousePos"));
            return true;
        case Effect::kPad: {
            DrawPlain(ctx, r, texture);
            const std::vector<Vec4>* verts = m.FindVectorArray("_Verts");
            if (!verts || verts->empty()) return true;
            // The property is the index of the last point, hence the + 1; −1 means no points. The
            // array's size caps it.
            const int n = std::min(m.GetInt("_VertNum") + 1, static_cast<int>(verts->size()));
            if (n <= 0) return true;
            const float width = std::max(m.GetFloat("_Size"), 1.0f);
            const float screen_h = ScreenHeight();
            const ImU32 col = ctx.Col(Clamped(m.GetColor("_Color")));
            ctx.list()->PushClipRect({r.x, r.y}, {r.x + r.w, r.y + r.h}, true);
            std::vector<ImVec2> points;
            points.reserve(std::size_t(n));
            for (int i = 0; i < n; ++i) points.push_back({(*verts)[i].x, screen_h - (*verts)[i].y});
            if (n > 1) ctx.list()->AddPolyline(points.data(), n, col, 0, width);
            // Discs round off the ends and joints of the stroke, and make a single point show as a
            // dot.
            for (const ImVec2& p : points) ctx.list()->AddCircleFilled(p, width / 2, col, 12);
            ctx.list()->PopClipRect();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace fh::widgets
