#include "engine/widgets/effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/widgets/material.h"

namespace fh::widgets {
namespace {

int ToByte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A declared property set as another kind reads as its declared default; an undeclared one as zero.
TEST(EffectProperties, AnotherKindReadsAsTheDeclaredDefault) {
    Material m;
    m.SetVector("_WaveColor", {0.1f, 0.2f, 0.3f, 0.4f});  // a colour, set as a vector
    m.SetColor("_Step", {1, 1, 1, 1});                    // a float, set as a colour
    m.SetFloat("_MousePos", 3);                           // a vector, set as a float
    m.SetFloat("_VertNum", 7);                            // an integer, set as a float
    EXPECT_EQ(m.GetColor("_WaveColor"), (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(m.GetFloat("_Step"), 1.25f);
    EXPECT_EQ(m.GetVector("_MousePos"), (Vec4{}));
    EXPECT_EQ(m.GetInt("_VertNum"), 0);
    // Never set: the defaults the resting effects need.
    EXPECT_FLOAT_EQ(m.GetFloat("_SunPos"), -1.6f);
    EXPECT_FLOAT_EQ(m.GetFloat("_MainTexScale"), 6);
    EXPECT_FLOAT_EQ(m.GetFloat("_UVScale"), 1);
    EXPECT_LT(m.GetFloat("_Radius"), 0);
    // A declared name read as a kind it is not declared as: the kind's zero.
    EXPECT_FLOAT_EQ(m.GetFloat("_WaveColor"), 0);
    EXPECT_EQ(m.GetColor("_Nothing"), (Color{0, 0, 0, 0}));
    // Of the right kind it reads as set.
    m.SetColor("_WaveColor", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(m.GetColor("_WaveColor"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(EffectProperties, VersionMovesOnlyWhenAValueChanges) {
    Material m;
    const unsigned v0 = m.version();
    m.SetFloat("_SunPos", 0.5f);
    const unsigned v1 = m.version();
    EXPECT_NE(v1, v0);
    m.SetFloat("_SunPos", 0.5f);
    EXPECT_EQ(m.version(), v1);
    m.SetVector("_SunPos", {0.5f, 0, 0, 0});  // another kind is another value
    EXPECT_NE(m.version(), v1);
    auto copy = m.Copy();
    EXPECT_EQ(copy->GetVector("_SunPos"), (Vec4{0.5f, 0, 0, 0}));
}

struct HueCase {
    float h;
    Color rgb;
};

TEST(Effects, HueToRgbIsPiecewiseLinearBetweenTheSixths) {
    const HueCase cases[] = {
        {0, {1, 0, 0, 1}},           {1.0f / 12, {1, 0.5f, 0, 1}}, {1.0f / 6, {1, 1, 0, 1}},
        {1.0f / 3, {0, 1, 0, 1}},    {0.5f, {0, 1, 1, 1}},         {2.0f / 3, {0, 0, 1, 1}},
        {5.0f / 6, {1, 0, 1, 1}},    {11.0f / 12, {1, 0, 0.5f, 1}}, {1, {1, 0, 0, 1}},
        {1.25f, {0.5f, 1, 0, 1}},  // wraps
    };
    for (const HueCase& c : cases) {
        SCOPED_TRACE(c.h);
        const Color got = HsvToRgb(c.h, 1, 1);
        EXPECT_NEAR(got.r, c.rgb.r, 1e-5);
        EXPECT_NEAR(got.g, c.rgb.g, 1e-5);
        EXPECT_NEAR(got.b, c.rgb.b, 1e-5);
    }
    // Saturation towards white, value towards black.
    const Color pale = HsvToRgb(0, 0.5f, 0.8f);
    EXPECT_NEAR(pale.r, 0.8f, 1e-5);
    EXPECT_NEAR(pale.g, 0.4f, 1e-5);
    EXPECT_NEAR(pale.b, 0.4f, 1e-5);
}

// The square's pixels are the colour HSV(hue of "_ColorSelected", x across, y up) at their centres.
TEST(Effects, SaturationValueSquarePixelsFollowTheFormula) {
    Material m;
    m.SetColor("_ColorSelected", HsvToRgb(0.6f, 1, 1));
    PixelBuffer b;
    ASSERT_TRUE(b.Fill(Effect::kSvSquare, m, 40, 20, 0));
    for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 19}, {39, 19}, {10, 5}, {31, 14}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const float s = (x + 0.5f) / 40, v = 1 - (y + 0.5f) / 20;
        const Color want = HsvToRgb(0.6f, s, v);
        const std::uint8_t* p = b.At(x, y);
        EXPECT_NEAR(p[0], ToByte(want.r), 1);
        EXPECT_NEAR(p[1], ToByte(want.g), 1);
        EXPECT_NEAR(p[2], ToByte(want.b), 1);
        EXPECT_EQ(p[3], 255);
    }
    // A rounded corner leaves its outer pixel clear.
    ASSERT_TRUE(b.Fill(Effect::kSvSquare, m, 40, 20, 8));
    EXPECT_EQ(b.At(0, 0)[3], 0);
    EXPECT_EQ(b.At(20, 10)[3], 255);
}

struct BandCase {
    float sun;
    bool shows;
};

// The band rests outside both edges (±1.6), peeks in at ±1.3 and lies across the middle at 0.
TEST(Effects, BandShowsOnlyBetweenItsRestingPlaces) {
    const BandCase cases[] = {{-1.6f, false}, {1.6f, false}, {-1.3f, true}, {1.3f, true}, {0, true}};
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.sun);
        Material m;
        m.SetFloat("_SunPos", c.sun);
        PixelBuffer b;
        EXPECT_EQ(b.Fill(Effect::kBand, m, 60, 20, 0), c.shows);
    }
    // At 0 the middle pixel is the band's core; the corners at the far ends are clear.
    Material m;
    m.SetFloat("_SunPos", 0);
    PixelBuffer b;
    b.Fill(Effect::kBand, m, 61, 21, 0);
    const Color core = ShadePixel(Effect::kBand, m, {0.5f, 0.5f}, {61, 21}, 0);
    EXPECT_NEAR(b.At(30, 10)[3], ToByte(core.a), 1);
    EXPECT_GT(b.At(30, 10)[3], 140);
    EXPECT_EQ(b.At(0, 0)[3], 0);
    EXPECT_EQ(b.At(60, 20)[3], 0);
}

// The ring about the click point: nothing at rest (radius −thickness), a ring of the wave colour once it
// has grown, the same distance in widget heights in both directions.
TEST(Effects, RippleRingAboutItsCentre) {
    for (Effect e : {Effect::kRipple, Effect::kRippleSdf}) {
        SCOPED_TRACE(static_cast<int>(e));
        Material m;
        m.SetFloat("_CircleScaleOffset", 2);  // a widget twice as wide as high
        m.SetFloat("_RadiusThickness", 0.2f);
        m.SetFloat("_Radius", -0.2f);
        m.SetColor("_WaveColor", {0.2f, 0.6f, 1, 1});
        PixelBuffer b;
        EXPECT_FALSE(b.Fill(e, m, 80, 40, 0));
        m.SetFloat("_Radius", 0.4f);
        ASSERT_TRUE(b.Fill(e, m, 80, 40, 0));
        // Centre (0, 0): the ring's middle (0.3 heights) lies 12 px right of the centre and 12 px up.
        const std::uint8_t* right = b.At(40 + 11, 20);
        const std::uint8_t* up = b.At(40, 20 - 12);
        EXPECT_GT(right[3], 60);
        EXPECT_NEAR(right[3], up[3], 40);
        EXPECT_EQ(right[0], ToByte(0.2f));
        EXPECT_EQ(right[2], 255);
        EXPECT_EQ(b.At(40, 20)[3], 0);  // inside the ring
        EXPECT_EQ(b.At(0, 0)[3], 0);    // beyond it
        // The centre moves with the click point: right edge (0.5, 0) for the plain ripple's "_MouseUVPos",
        // "_CirclePosOffset" for the other.
        m.SetVector(e == Effect::kRipple ? "_MouseUVPos" : "_CirclePosOffset", {0.5f, 0, 0, 0});
        b.Fill(e, m, 80, 40, 0);
        EXPECT_EQ(b.At(79, 20)[3], 0);
        EXPECT_GT(b.At(79 - 12, 20)[3], 60);
        // Positions count from the pivot: from the top-left corner, the middle is (0.5, −0.5).
        m.SetVector(e == Effect::kRipple ? "_MouseUVPos" : "_CirclePosOffset", {0.5f, -0.5f, 0, 0});
        b.Fill(e, m, 80, 40, 0, {0, 0});
        EXPECT_EQ(b.At(40, 20)[3], 0);
        EXPECT_GT(b.At(40 + 11, 20)[3], 60);
    }
}

// The icon is the distance field cut at "_Step": a smaller step shows more of the shape, a larger scale
// shows it smaller.
TEST(Effects, DistanceFieldIconCutAtTheStep) {
    // A disc of radius 20 texels in a 64-texel field.
    RegisterDistanceField("测试/圆", MakeDistanceField(64, 64, 16, [](float x, float y) {
                              return 20 - std::hypot(x - 32, y - 32);
                          }));
    const DistanceField* f = FindDistanceField("测试/圆");
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->Sample(0.5f, 0.5f), 1.0f, 0.02f);  // deeper than the range
    EXPECT_NEAR(f->Sample(0.5f, 0.5f + 12.0f / 64), 0.5f + 8.0f / 32, 0.02f);
    EXPECT_NEAR(f->Sample(0.5f, 0.5f + 20.0f / 64), 0.5f, 0.02f);
    EXPECT_EQ(f->Sample(-0.1f, 0.5f), 0);

    Material m;
    m.SetTexture("_MainTex", "测试/圆");
    m.SetColor("_ColorMain", {1, 0, 0, 1});
    m.SetColor("_ColorEdge", {0, 0, 1, 0});
    m.SetFloat("_MainTexScale", 3.6f);  // the field fills the image
    auto lit = [&](float step) {
        m.SetFloat("_Step", step);
        PixelBuffer b;
        b.Fill(Effect::kSdfIcon, m, 64, 64, 0);
        int n = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) n += b.At(x, y)[3] > 128;
        return n;
    };
    // Step 1 is the outline: about the disc's area, π × 20².
    EXPECT_NEAR(lit(1.0f), 1257, 80);
    EXPECT_LT(lit(1.25f), lit(1.0f));
    EXPECT_GT(lit(0.95f), lit(1.0f));
    m.SetFloat("_Step", 1.0f);
    m.SetFloat("_MainTexScale", 7.2f);
    PixelBuffer half;
    half.Fill(Effect::kSdfIcon, m, 64, 64, 0);
    int n = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) n += half.At(x, y)[3] > 128;
    EXPECT_NEAR(n, 1257 / 4, 40);
    // The edge colour shows in a band outside the cut once it is opaque.
    m.SetFloat("_MainTexScale", 3.6f);
    m.SetColor("_ColorEdge", {0, 0, 1, 1});
    const Color ring = ShadePixel(Effect::kSdfIcon, m, {0.5f, 0.5f + 21.5f / 64}, {64, 64}, 0);
    EXPECT_GT(ring.b, 0.9f);
    EXPECT_GT(ring.a, 0.9f);
    // A path with no field draws nothing.
    m.SetTexture("_MainTex", "测试/没有");
    EXPECT_EQ(ShadePixel(Effect::kSdfIcon, m, {0.5f, 0.5f}, {64, 64}, 0).a, 0);
}

TEST(Effects, PixelBuffersHaveTheirOwnIdsAndCountTheirFills) {
    PixelBuffer a, b;
    EXPECT_NE(a.id(), b.id());
    Material m;
    const unsigned v = a.version();
    a.Fill(Effect::kBand, m, 4, 4, 0);
    EXPECT_NE(a.version(), v);
    EXPECT_EQ(a.width(), 4);
    EXPECT_EQ(a.rgba().size(), 64u);
    EXPECT_EQ(a.Texture(), nullptr);  // no host
}

}  // namespace
}  // namespace fh::widgets
