/*
 * Paints generated pictures as vector shapes and glyphs, and hands each one back as PNG bytes. 画
 * asks SizeOf for the dimensions of the kind, makes a blank canvas, picks a painter from a table
 * indexed by the kind, and encodes the result. The painters keep no state between pictures, but
 * within one picture the call order matters, because later shapes cover earlier ones and so scenes
 * are built from back to front. The entry's 级 changes meaning with the kind: city level, mirror
 * flag, troop type, icon frame, grade or mark. Coordinates are mostly literal pixels tied to the
 * sizes in SizeOf.
 */
#include "tools/art_gen/pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/skills/skill_labels.h"
#include "tools/art_gen/paint.h"

namespace fh::art {

namespace {

using 资源::图;
using 资源::图类;
constexpr float kPi = std::numbers::pi_v<float>;

Color 混(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// A faction colour calmed for painting: pure primaries pulled toward ink and paper, pale ones darkened
// so they read on paper.
Color 柔(Color c) {
    // The colour is first pulled 40% toward a grey of its own brightness, which removes saturation
    // but not lightness, and then 28% toward ink. White is unchanged by the first step and comes
    // out of the second with a luma of about 0.75. That is over 0.62, so it is darkened by a
    // further 0.13 * 1.6 + 0.15, about 0.35. The darkening starts at 0.15, so there is a visible
    // step at the threshold rather than a smooth ramp.
    const float l0 = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    Color k = 混(混(c, Color{l0, l0, l0, 1}, 0.4f), 色::墨, 0.28f);
    const float luma = 0.3f * k.r + 0.59f * k.g + 0.11f * k.b;
    if (luma > 0.62f) k = 暗(k, (luma - 0.62f) * 1.6f + 0.15f);
    // Alpha is forced to 1, so a translucent input colour still paints solid.
    return {k.r, k.g, k.b, 1};
}

// A hip roof with turned-up eaves, its eave line at y = base.
void 屋顶(画布& p, float cx, float base, float half, float h, Color tile, bool finials = true) {
    // The upturned corners reach past `half` by this much, so the roof is really 1.22 * half wide
    // on either side. With half = 16 and h = 12, tip is 3.52: the corners sit at 19.5 from the
    // centre and 3.4 above the base, while the flat eave ends at 13.9.
    const float tip = half * 0.22f;
    // The points run once round the outline, from the left corner along the eave and back over the
    // ridge. The shape is concave where the flared eave meets the steep upper part, so reordering
    // the points would make the outline cross itself.
    p.PolygonGradient({{cx - half - tip, base - h * 0.28f},
                       {cx - half + tip * 0.6f, base},
                       {cx + half - tip * 0.6f, base},
                       {cx + half + tip, base - h * 0.28f},
                       {cx + half * 0.6f, base - h * 0.55f},
                       {cx + half * 0.42f, base - h},
                       {cx - half * 0.42f, base - h},
                       {cx - half * 0.6f, base - h * 0.55f}},
                      亮(tile, 0.18f), 暗(tile, 0.25f));
    // The ridge, and a bright line along the eave.
    p.Rect({cx - half * 0.46f, base - h - 1.2f}, {cx + half * 0.46f, base - h + 1.0f}, 暗(tile, 0.45f));
    p.Line({cx - half + tip * 0.6f, base - 0.5f}, {cx + half - tip * 0.6f, base - 0.5f}, 1.2f,
           亮(tile, 0.35f));
    // Callers switch the ridge ends off for lower tiers, for the halls behind a wall and for the
    // side towers of small cities.
    if (finials) {
        p.Circle({cx - half * 0.46f, base - h - 1.5f}, 1.6f, 色::金);
        p.Circle({cx + half * 0.46f, base - h - 1.5f}, 1.6f, 色::金);
    }
}

// A gate tower: a hall of vermilion posts under one or more roofs.
void 城楼(画布& p, float cx, float base, float half, int tiers, Color tile, Color post) {
    // `y` is the floor of the tier being painted and climbs as the loop goes, so the tiers are
    // stacked from the bottom up.
    float y = base;
    for (int t = 0; t < tiers; ++t) {
        // Tiers get narrower but keep the same height, since hh comes from `half` and not from hw.
        // For half = 22 and three tiers, hw is 22, 18.5 and 15 while hh stays 11. The width factor
        // turns negative from the eighth tier on.
        const float hw = half * (1 - 0.16f * float(t)), hh = half * 0.5f;
        p.Rect({cx - hw * 0.8f, y - hh}, {cx + hw * 0.8f, y}, 亮(色::纸, 0.1f));
        const int posts = 4;
        for (int i = 0; i < posts; ++i) {
            // The posts are spread evenly from -0.72 to +0.72 of hw, with one on each end.
            // Dividing by posts - 1 means there must be at least two.
            const float x = cx - hw * 0.72f + hw * 1.44f * float(i) / float(posts - 1);
            p.Rect({x - 1.3f, y - hh}, {x + 1.3f, y}, post);
        }
        p.Rect({cx - hw * 0.85f, y - 1.6f}, {cx + hw * 0.85f, y}, 暗(post, 0.3f));
        // The eave is set one pixel below the top of the hall so that no gap shows between them.
        屋顶(p, cx, y - hh + 1, hw * 1.05f, hh * 0.9f, tile, t == tiers - 1);
        // The step is shorter than hall plus roof, so the next hall starts partway up this roof
        // and hides its ridge. With hh = 11 the roof spans 10 to 19.9 above this floor and the
        // next floor lies at 15.4.
        y -= hh * 1.4f;
    }
}

// A stone wall band with battlements.
void 城墙(画布& p, float x0, float x1, float base, float h, Color stone) {
    // The foot of the wall is 3 pixels wider than its top at both ends, so everything along the
    // top edge below is inset by 3.
    p.PolygonGradient({{x0 + 3, base - h}, {x1 - 3, base - h}, {x1, base}, {x0, base}}, 亮(stone, 0.12f),
                      暗(stone, 0.22f));
    // Courses of stone.
    for (float y = base - h + 6; y < base - 1; y += 6)
        p.Line({x0 + 2, y}, {x1 - 2, y}, 0.6f, 透(暗(stone, 0.35f), 0.5f));
    const float step = 7;
    // Battlements are 4 wide with gaps of 3. The condition tests the right edge of the block, so a
    // block that would stick out past the wall's top corner is left out. Each one dips half a
    // pixel into the wall, and the dark coping painted afterwards covers the joint.
    for (float x = x0 + 4; x + 4 <= x1 - 3; x += step)
        p.Rect({x, base - h - 4}, {x + 4, base - h + 0.5f}, 暗(stone, 0.08f));
    p.Rect({x0 + 3, base - h - 0.6f}, {x1 - 3, base - h + 1}, 暗(stone, 0.4f));
}

void 城门(画布& p, float cx, float base, float w, float h, bool red) {
    // A rectangle and a circle of radius w / 2 make an arch whose crown is exactly h above the
    // base, so h must be at least w / 2. For w = 14 and h = 20 the straight sides are 13 high and
    // the arch adds 7.
    p.Rect({cx - w / 2, base - h + w / 2}, {cx + w / 2, base}, 色::墨);
    p.Circle({cx, base - h + w / 2}, w / 2, 色::墨);
    if (red) {
        // The leaves stop at 0.62 of the height so the rounded part stays dark. Their square
        // corners stay inside the opening only while 0.62 * h is no more than h - w / 2; for w =
        // 14 and h = 20 that is 12.4 against 13.
        p.Rect({cx - w / 2 + 1.5f, base - h * 0.62f}, {cx - 0.6f, base}, 色::丹);
        p.Rect({cx + 0.6f, base - h * 0.62f}, {cx + w / 2 - 1.5f, base}, 色::丹);
        for (float y = base - h * 0.5f; y < base - 2; y += 4) {
            p.Circle({cx - w / 4, y}, 0.8f, 色::金);
            p.Circle({cx + w / 4, y}, 0.8f, 色::金);
        }
    }
}

// Has to be painted before whatever stands on it, or the shadow would lie over the walls.
void 地影(画布& p, float cx, float y, float rx) {
    p.Ellipse({cx, y}, {rx, rx * 0.16f}, 透(色::墨, 0.28f));
}

// Features build up with the level: side towers from 1, rear halls, slate tiles and a second tower
// tier from 2, red gate leaves and side tower ridge ornaments from 3, and gold tiles, reddish
// stone and a third tier at 4.
void 画城(画布& p, int level) {
    const float cx = 64, base = 108;
    const bool 皇 = level == 4;
    const Color stone = 皇 ? 混(色::朱, 色::石, 0.35f) : level == 3 ? 混(色::石, 色::赭, 0.2f) : 色::石;
    const Color tile = 皇 ? 色::金 : level >= 2 ? 色::黛 : 混(色::墨, 色::青, 0.35f);
    // Level 4 gives half = 62, so the wall runs from x = 2 to 126 and just fits the 128 pixel
    // picture. A fifth step of the same size would go over both edges.
    const float half = 42 + 5 * float(level), wallH = 28 + 3 * float(level);
    地影(p, cx, base + 2, half + 8);
    // Halls behind the wall for the larger cities.
    if (level >= 2) {
        // Only roofs are painted here, because the wall is to hide what would be below them. Their
        // eaves sit 2 above the wall top, and the battlements, 4 high and painted later, overlap
        // them.
        屋顶(p, cx - half * 0.55f, base - wallH - 2, 16, 12, tile, false);
        屋顶(p, cx + half * 0.55f, base - wallH - 2, 16, 12, tile, false);
    }
    城墙(p, cx - half, cx + half, base, wallH, stone);
    城门(p, cx, base, 12 + float(level), wallH * 0.72f, level >= 3);
    if (level >= 1) {
        for (float s : {-1.f, 1.f}) {
            // The tower centre is 6 inside the end of the wall and the tower is 8 wide each way,
            // so it projects 2 beyond it. At level 4 the right tower ends exactly at x = 128.
            const float tx = cx + s * (half - 6);
            p.Rect({tx - 8, base - wallH - 8}, {tx + 8, base}, 暗(stone, 0.06f));
            p.Rect({tx - 8, base - wallH - 8}, {tx + 8, base - wallH - 6}, 暗(stone, 0.4f));
            屋顶(p, tx, base - wallH - 8, 12, 11, tile, level >= 3);
        }
    }
    // Level 4 leaves the 19 + 2 * level rule on purpose of height: a half width of 27 with three
    // tiers would put the top ridge ornaments at about y = -0.5, outside the picture, while 22
    // leaves them near y = 11.
    城楼(p, cx, base - wallH - 3, level >= 4 ? 22.f : 19 + 2 * float(level),
         level >= 4   ? 3
         : level >= 2 ? 2
                      : 1,
         tile, 色::朱);
}

void 画关(画布& p, bool mirrored) {
    const float base = 110;
    // Mountains on either side, the far one paler.
    auto 山 = [&](std::vector<Vec2> pts, Color top, Color bottom) {
        // The points are a copy, so flipping them in place does not touch the caller. x becomes
        // 128 - x, a reflection about the centre line at 64. The wall, gate and tower are centred
        // there and are not flipped; the banner has its own switch below.
        if (mirrored)
            for (Vec2& v : pts) v.x = 128 - v.x;
        p.PolygonGradient(pts, top, bottom);
    };
    山({{0, base}, {0, 40}, {14, 26}, {30, 44}, {44, 36}, {58, base}}, 亮(色::青, 0.35f), 色::青);
    山({{70, base}, {88, 30}, {100, 40}, {114, 22}, {128, 38}, {128, base}}, 亮(色::玉, 0.25f),
       暗(色::青, 0.2f));
    山({{0, base}, {0, 70}, {22, 56}, {40, base}}, 混(色::青, 色::墨, 0.3f), 暗(色::青, 0.4f));
    地影(p, 64, base + 2, 58);
    城墙(p, 6, 122, base, 26, 色::石);
    城门(p, 64, base, 14, 20, true);
    城楼(p, 64, base - 29, 20, 2, 色::黛, 色::朱);
    // A banner pole at the outer end.
    const float fx = mirrored ? 20 : 108;
    p.Line({fx, base - 26}, {fx, base - 62}, 1.4f, 色::墨);
    // The banner always flies toward the middle: from the pole at 108 to x = 92, or when mirrored
    // from 20 to 36. The point at 13 between the two at 16 cuts the swallowtail.
    const float d = mirrored ? 1.f : -1.f;
    p.Polygon({{fx, base - 62},
               {fx + d * 16, base - 58},
               {fx + d * 13, base - 52},
               {fx + d * 16, base - 46},
               {fx, base - 48}},
              色::朱);
}

void 画港(画布& p) {
    // Water with soft wave lines.
    p.RectGradient({0, 86}, {128, 124}, 亮(色::玉, 0.15f), 色::青);
    // Each wave is two strokes meeting in a crest, 16 wide and repeated every 24. Odd rows are
    // shifted by 12, half that distance, so crests do not line up. Even rows run from x = -6 to
    // 130, past both edges, so the pattern shows no margin.
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k) {
            const float x = float(k) * 24 + float(row % 2) * 12 - 6, y = 92 + float(row) * 8;
            p.Line({x, y}, {x + 8, y - 2}, 1, 透(亮(色::玉, 0.6f), 0.7f));
            p.Line({x + 8, y - 2}, {x + 16, y}, 1, 透(亮(色::玉, 0.6f), 0.7f));
        }
    // The pier and a storehouse.
    p.Rect({8, 80}, {78, 88}, 色::赭);
    for (float x = 12; x < 78; x += 10) p.Rect({x, 88}, {x + 2.5f, 104}, 暗(色::赭, 0.35f));
    p.Rect({14, 58}, {50, 80}, 色::纸);
    for (float x = 16; x < 50; x += 11) p.Rect({x, 60}, {x + 2, 80}, 色::丹);
    屋顶(p, 32, 60, 22, 16, 色::黛);
    // A junk with a battened sail.
    const float bx = 94;
    // The hull starts at x = 68 and the pier ends at 78, so painting the boat after the pier puts
    // it in front.
    p.Polygon({{bx - 26, 84}, {bx + 26, 84}, {bx + 20, 96}, {bx - 20, 96}}, 暗(色::赭, 0.2f));
    p.Rect({bx - 26, 84}, {bx + 26, 86}, 暗(色::赭, 0.5f));
    p.Line({bx, 84}, {bx, 26}, 2, 色::墨);
    p.Polygon({{bx + 2, 30}, {bx + 24, 34}, {bx + 26, 78}, {bx + 2, 78}}, 亮(色::纸, 0.05f));
    for (float y = 40; y < 78; y += 9) p.Line({bx + 2, y}, {bx + 25, y + 1}, 1, 暗(色::赭, 0.3f));
    p.Polygon({{bx - 2, 24}, {bx - 14, 27}, {bx - 2, 30}}, 色::朱);
}

// Troop figures: 96 square, the soldier's feet on the bottom edge, facing right.
struct 兵画 {
    // Held by reference, so the canvas must outlive this helper.
    画布& p;
    Color armour = 色::黛, trim = 色::朱, skin{0.93f, 0.77f, 0.6f, 1};

    // Every offset is multiplied by `s` about the point (x, feet), which lets a rider be placed on
    // an animal's back by passing a raised `feet`. With the plume the figure is about 62 * s tall.
    // The canvas scale multiplies on top of this one. The head is shifted by 1 and the helmet
    // reaches 9 forward but 7 back, which makes the figure face right.
    void 人(float x, float feet, float s, bool helmet = true) {
        // Legs, robe, head.
        p.Line({x - 4 * s, feet}, {x - 2 * s, feet - 16 * s}, 4 * s, 色::墨);
        p.Line({x + 5 * s, feet}, {x + 2 * s, feet - 16 * s}, 4 * s, 色::墨);
        p.Polygon({{x - 9 * s, feet - 14 * s},
                   {x + 9 * s, feet - 14 * s},
                   {x + 7 * s, feet - 40 * s},
                   {x - 7 * s, feet - 40 * s}},
                  armour);
        p.Rect({x - 8 * s, feet - 24 * s}, {x + 8 * s, feet - 21 * s}, trim);  // belt
        p.Polygon({{x - 9 * s, feet - 14 * s},
                   {x + 9 * s, feet - 14 * s},
                   {x + 6 * s, feet - 21 * s},
                   {x - 6 * s, feet - 21 * s}},
                  暗(armour, 0.25f));
        p.Circle({x + 1 * s, feet - 46 * s}, 7 * s, skin);
        if (helmet) {
            p.Polygon({{x - 7 * s, feet - 47 * s},
                       {x + 9 * s, feet - 47 * s},
                       {x + 6 * s, feet - 54 * s},
                       {x + 1 * s, feet - 56 * s},
                       {x - 5 * s, feet - 54 * s}},
                      暗(armour, 0.3f));
            p.Line({x + 1 * s, feet - 56 * s}, {x - 1 * s, feet - 62 * s}, 2 * s, trim);  // plume
        }
    }
};

void 画兵(画布& p, int type) {
    兵画 b{p};
    const float feet = 94;
    // Painted before SetScale, so the shadow keeps the same size for every troop type.
    p.Ellipse({48, feet}, {30, 3.5f}, 透(色::墨, 0.25f));
    // Drawn on a 96 grid and enlarged about the feet, so the soldier fills the picture's height.
    p.SetScale(type == 4 || type == 5 ? 1.f : type == 1 ? 1.1f : 1.22f, {48, feet});
    switch (type) {
        case 1: {  // cavalry: a horse with its rider
            const Color horse = 混(色::赭, 色::墨, 0.25f), dark = 暗(horse, 0.35f);
            // Far legs darker, near legs in the body's colour, each with a black hoof.
            for (float x : {30.f, 62.f}) {
                p.Line({x + 2, feet - 24}, {x + 4, feet - 2}, 4.5f, dark);
                p.Rect({x + 1.5f, feet - 3}, {x + 6.5f, feet}, 色::墨);
            }
            for (float x : {24.f, 68.f}) {
                p.Line({x + 2, feet - 24}, {x, feet - 2}, 5, horse);
                p.Rect({x - 2.5f, feet - 3}, {x + 2.5f, feet}, 色::墨);
            }
            p.Ellipse({47, feet - 31}, {25, 12}, horse);
            p.Ellipse({44, feet - 34}, {18, 6}, 透(亮(horse, 0.25f), 0.6f));  // light on the back
            // Neck and head, the muzzle down and forward.
            p.Polygon({{62, feet - 38},
                       {70, feet - 56},
                       {78, feet - 60},
                       {88, feet - 50},
                       {86, feet - 45},
                       {78, feet - 47},
                       {72, feet - 30}},
                      horse);
            p.Circle({79, feet - 55}, 1.2f, 色::墨);
            p.Polygon({{64, feet - 42}, {70, feet - 60}, {74, feet - 58}, {68, feet - 42}}, 色::墨);  // mane
            p.Polygon({{23, feet - 36}, {12, feet - 16}, {16, feet - 14}, {22, feet - 30}}, 色::墨);  // tail
            p.Rect({36, feet - 44}, {56, feet - 36}, 色::朱);  // saddle cloth
            p.Rect({36, feet - 37}, {56, feet - 35}, 色::金);
            // Painted after the saddle cloth so the rider's legs hang over it.
            b.人(47, feet - 30, 0.72f);
            p.Line({58, feet - 30}, {64, feet - 72}, 2, 色::赭);
            p.Polygon({{64.5f, feet - 78}, {62, feet - 70}, {66.5f, feet - 70}}, 亮(色::石, 0.4f));
            break;
        }
        case 2: {  // archer: a drawn bow and a quiver
            b.人(42, feet, 1);
            p.Rect({30, feet - 44}, {36, feet - 22}, 色::赭);
            for (float x : {31.f, 33.f, 35.f}) p.Line({x, feet - 44}, {x - 1, feet - 50}, 1, 色::纸);
            std::vector<Vec2> bow;
            for (int i = 0; i <= 20; ++i) {
                // The angle sweeps from -69 to +69 degrees in 20 steps, which bulges the bow to
                // the right. Since y points down, the first point is the upper tip and the last
                // the lower one; the string lines below rely on that.
                const float a = -kPi / 2.6f + kPi / 1.3f * float(i) / 20.f;
                bow.push_back({58 + 16 * std::cos(a), feet - 38 + 22 * std::sin(a)});
            }
            for (size_t i = 0; i + 1 < bow.size(); ++i) p.Line(bow[i], bow[i + 1], 2.5f, 暗(色::赭, 0.3f));
            p.Line(bow.front(), {50, feet - 38}, 0.8f, 色::纸);
            p.Line({50, feet - 38}, bow.back(), 0.8f, 色::纸);
            p.Line({48, feet - 38}, {80, feet - 38}, 1.2f, 色::墨);
            break;
        }
        case 3: {  // spearman: a long spear with a red tassel
            b.人(44, feet, 1);
            p.Line({36, feet - 6}, {62, feet - 68}, 2.4f, 色::赭);
            p.Polygon({{62, feet - 68}, {62, feet - 76}, {66, feet - 68}}, 亮(色::石, 0.5f));
            p.Circle({61, feet - 64}, 3, 色::朱);
            p.Line({61, feet - 64}, {57, feet - 58}, 2, 色::朱);
            break;
        }
        case 4: {  // battering ram: a roofed cart with a capped log
            p.Rect({14, feet - 30}, {80, feet - 22}, 暗(色::赭, 0.15f));
            p.Polygon({{10, feet - 30}, {84, feet - 30}, {74, feet - 58}, {20, feet - 58}},
                      暗(色::赭, 0.35f));
            for (float x = 22; x < 76; x += 9)
                p.Line({x, feet - 30}, {x + 2, feet - 57}, 1, 暗(色::赭, 0.6f));
            // Painted over the roof although it would hang beneath it, so the log can be seen
            // along its full length.
            p.Rect({4, feet - 40}, {90, feet - 33}, 色::土);
            p.Polygon({{90, feet - 42}, {96, feet - 36.5f}, {90, feet - 31}}, 色::黛);
            for (float x : {26.f, 68.f}) {
                // The radius equals the height of the hub above the ground line, so the wheel
                // rests exactly on it.
                p.Circle({x, feet - 11}, 11, 色::墨);
                p.Circle({x, feet - 11}, 7, 色::赭);
                p.Circle({x, feet - 11}, 2.5f, 色::金);
            }
            p.Line({47, feet - 58}, {47, feet - 76}, 1.5f, 色::墨);
            p.Polygon({{47, feet - 76}, {60, feet - 72}, {47, feet - 67}}, 色::朱);
            break;
        }
        case 5: {  // elephant with a rider in a howdah
            const Color hide{0.55f, 0.54f, 0.52f, 1};
            for (float x : {24.f, 34.f, 58.f, 68.f})
                p.Rect({x - 4, feet - 26}, {x + 4, feet}, 暗(hide, 0.15f));
            p.Ellipse({46, feet - 36}, {30, 18}, hide);
            p.Circle({76, feet - 40}, 12, hide);
            p.Line({84, feet - 38}, {90, feet - 14}, 6, hide);    // trunk
            p.Line({82, feet - 34}, {92, feet - 30}, 2, 色::纸);  // tusk
            p.Ellipse({70, feet - 42}, {6, 9}, 暗(hide, 0.2f));   // ear
            p.Circle({80, feet - 44}, 1.4f, 色::墨);
            p.Rect({30, feet - 58}, {58, feet - 48}, 色::朱);
            p.Rect({30, feet - 50}, {58, feet - 47}, 色::金);
            // The rider stands 54 up and adds 62 * 0.55, about 34, which leaves 6 pixels free at
            // the top. The cavalry rider's 0.72 would push the plume out of the picture.
            b.人(44, feet - 54, 0.55f);
            break;
        }
        default: {  // infantry: sword and round shield
            b.人(44, feet, 1);
            p.Line({54, feet - 34}, {74, feet - 64}, 2.2f, 亮(色::石, 0.5f));
            p.Line({52, feet - 31}, {58, feet - 37}, 3, 色::金);
            // The shield comes after the sword so that it covers the lower end of the blade.
            p.Circle({56, feet - 30}, 13, 色::丹);
            p.Ring({56, feet - 30}, 13, 2.2f, 色::金);
            p.Circle({56, feet - 30}, 3.2f, 色::金);
            break;
        }
    }
}

void 画头像(画布& p, const 图& g) {
    const Color c = 柔(g.色);
    p.RoundRect({2, 2}, {126, 126}, 10, 暗(c, 0.35f));
    p.RoundRect({7, 7}, {121, 121}, 7, 色::纸);
    // Paper grain: faint cloud bands.
    for (int i = 0; i < 5; ++i) {
        // The bands are 22 apart, and their centres alternate between x = 59 and 69 so the grain
        // does not look ruled.
        const float y = 20 + float(i) * 22;
        p.Ellipse({64 + float(i % 2) * 10 - 5, y}, {52, 5}, 透(暗(色::纸, 0.08f), 0.6f));
    }
    p.Frame({11, 11}, {117, 117}, 1.6f, 色::金);
    p.Frame({14, 14}, {114, 114}, 0.8f, 透(c, 0.8f));
    // Corner marks.
    for (Vec2 k : {Vec2{17, 17}, Vec2{111, 17}, Vec2{17, 111}, Vec2{111, 111}}) p.Circle(k, 2.2f, c);
    p.Text(g.字, {64, 64}, 84, c, 1.6f, 透(色::墨, 0.85f));
}

Color 物色(const std::string& name) {
    // The first key found anywhere in the name wins, so the order of the rows is a priority. The
    // colour words come before the beasts, so a name holding both takes the colour word. Matching
    // bytes is enough here because one UTF-8 character never matches inside another.
    static const std::pair<const char*, Color> k[] = {
        {"绿", 色::玉},
        {"蓝", {0.22f, 0.40f, 0.72f, 1}},
        {"紫", {0.50f, 0.28f, 0.62f, 1}},
        {"金", 色::金},
        {"赤", 色::朱},
        {"红", 色::朱},
        {"粉", {0.90f, 0.55f, 0.62f, 1}},
        {"黄", {0.92f, 0.80f, 0.30f, 1}},
        {"原", 色::石},
        {"朱雀", 色::朱},
        {"玄武", 色::黛},
        {"鲲鹏", {0.22f, 0.40f, 0.72f, 1}},
        {"白虎", {0.85f, 0.84f, 0.80f, 1}},
        {"青龙", 色::玉},
        {"麒麟", 色::金},
        {"祖龙", {0.55f, 0.12f, 0.10f, 1}},
    };
    for (const auto& [key, c] : k)
        if (name.find(key) != std::string::npos) return c;
    return 色::赭;
}

// Here 字 holds the item's whole name, and the name selects the drawing. The tests run from scroll
// to soul to exact names, each returning when done, so a name containing both 卷轴 and 魂 is painted
// as a scroll. Whatever matches none of them falls through to the medallion.
void 画物品(画布& p, const 图& g) {
    const std::string& n = g.字;
    const Color c = 物色(n);
    if (n.find("卷轴") != std::string::npos) {
        p.RoundRect({20, 22}, {76, 74}, 3, 色::纸);
        p.Rect({20, 30}, {76, 36}, c);
        p.Rect({20, 60}, {76, 66}, c);
        for (float y = 42; y < 56; y += 4) p.Line({30, y}, {66, y}, 1, 透(色::墨, 0.45f));
        for (float x : {18.f, 78.f}) {
            p.RoundRect({x - 4, 16}, {x + 4, 80}, 3, 暗(色::赭, 0.3f));
            p.Circle({x, 15}, 4, 色::金);
            p.Circle({x, 81}, 4, 色::金);
        }
        if (n.find("彩") != std::string::npos) {
            const Color band[] = {色::朱, 色::金, 色::玉, {0.22f, 0.40f, 0.72f, 1}, {0.50f, 0.28f, 0.62f, 1}};
            // Covers the upper band only, splitting its 56 pixels into five parts of 11.2; the
            // lower band keeps the colour picked by name.
            for (int i = 0; i < 5; ++i)
                p.Rect({20 + 11.2f * float(i), 30}, {31.2f + 11.2f * float(i), 36}, band[i]);
        }
        return;
    }
    if (n.find("魂") != std::string::npos) {
        // A glowing orb: halo, body, highlight; the divine ones ringed in gold.
        for (int i = 6; i >= 1; --i) p.Circle({48, 48}, 26 + float(i) * 2.5f, 透(c, 0.05f * float(7 - i)));
        if (n == "五彩精魂") {
            const Color seg[] = {色::朱, 色::金, 色::玉, {0.22f, 0.40f, 0.72f, 1}, {0.50f, 0.28f, 0.62f, 1}};
            for (int i = 0; i < 5; ++i) {
                // Each wedge is the centre plus nine points along a 72 degree arc. The last angle
                // of one wedge is the first of the next, so the five close the circle without
                // gaps.
                std::vector<Vec2> w{{48, 48}};
                for (int k = 0; k <= 8; ++k) {
                    const float a = 2 * kPi * (float(i) + float(k) / 8.f) / 5.f;
                    w.push_back({48 + 24 * std::cos(a), 48 + 24 * std::sin(a)});
                }
                p.Polygon(w, seg[i]);
            }
        } else {
            p.Circle({48, 48}, 24, 暗(c, 0.2f));
            p.Circle({45, 45}, 19, c);
        }
        p.Ellipse({40, 38}, {8, 5}, 透(色::纸, 0.7f));
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with 神.
        if (n.rfind("神", 0) == 0) p.Ring({48, 48}, 27, 2.5f, 色::金);
        return;
    }
    if (n == "钥匙") {
        p.Ring({32, 40}, 14, 6, 色::金);
        p.Line({44, 48}, {76, 72}, 6, 色::金);
        p.Line({64, 64}, {58, 72}, 5, 色::金);
        p.Line({72, 70}, {66, 78}, 5, 色::金);
        p.Circle({32, 40}, 3, 色::丹);
        return;
    }
    if (n == "混沌石") {
        p.Polygon({{22, 58}, {30, 30}, {52, 18}, {74, 30}, {78, 58}, {60, 78}, {34, 76}},
                  混(色::黛, 色::墨, 0.4f));
        p.Polygon({{30, 34}, {52, 22}, {70, 32}, {50, 40}}, 透(亮(色::黛, 0.3f), 0.8f));
        p.Ring({50, 52}, 12, 2, 透(色::玉, 0.8f));
        p.Ring({50, 52}, 6, 1.5f, 透(色::金, 0.8f));
        return;
    }
    if (n == "将印") {
        // A bronze seal with a beast knob, its face cut with the character.
        const Color bronze = 混(色::金, 色::赭, 0.45f);
        p.Ellipse({48, 84}, {32, 5}, 透(色::墨, 0.3f));
        p.RectGradient({18, 48}, {78, 84}, 亮(bronze, 0.15f), 暗(bronze, 0.35f));
        p.Rect({18, 48}, {78, 52}, 亮(bronze, 0.35f));
        // The crouching beast of the knob: body, head, ears.
        p.Ellipse({48, 40}, {22, 11}, 暗(bronze, 0.1f));
        p.Circle({30, 32}, 9, bronze);
        p.Polygon({{24, 24}, {27, 17}, {31, 24}}, 暗(bronze, 0.2f));
        p.Circle({27, 31}, 1.6f, 色::墨);
        p.Line({68, 38}, {76, 26}, 4, 暗(bronze, 0.15f));
        p.RoundRect({30, 56}, {66, 80}, 2, 色::朱);
        p.Text("印", {48, 68}, 22, 色::纸);
        return;
    }
    // A seal beast: a round jade medallion with its first character.
    p.Circle({48, 48}, 40, 暗(c, 0.35f));
    p.Circle({48, 48}, 36, c);
    p.Ring({48, 48}, 31, 1.5f, 色::金);
    // Light discs get ink lettering and dark ones paper. Gold has a luma of 0.73 and takes ink;
    // stone, at 0.68, still takes paper.
    const bool pale = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.7f;
    // Three bytes are one Chinese character in UTF-8 for the common range, so the name is expected
    // to begin with such a character. substr accepts a shorter or empty name and returns what
    // there is.
    p.Text(std::string(n.substr(0, 3)), {48, 48}, 42, pale ? 色::墨 : 色::纸, 1.5f,
           pale ? 透(色::纸, 0.6f) : 透(色::墨, 0.8f));
}

void 画技能(画布& p, const 图& g) {
    const Color c = g.色;
    // For skills 级 carries the icon frame. The cast is unchecked, but a value matching none of the
    // named frames simply gets the thin line of the last branch.
    const auto 框 = static_cast<图标框>(g.级);
    if (框 == 图标框::圆) {
        p.Circle({48, 48}, 46, 暗(c, 0.45f));
        p.Circle({48, 48}, 42, c);
        p.Ellipse({48, 30}, {30, 14}, 透(亮(c, 0.35f), 0.5f));
        p.Ring({48, 48}, 42, 2, 亮(c, 0.5f));
    } else {
        p.RoundRect({2, 2}, {94, 94}, 12, 暗(c, 0.45f));
        p.RoundRect({6, 6}, {90, 90}, 9, c);
        p.RoundRect({10, 10}, {86, 46}, 7, 透(亮(c, 0.35f), 0.4f));
        if (框 == 图标框::双线) {
            p.Frame({10, 10}, {86, 86}, 1.5f, 亮(c, 0.6f));
            p.Frame({14, 14}, {82, 82}, 1, 亮(c, 0.45f));
        } else if (框 == 图标框::金边) {
            // The gold covers 4 to 7.5 from the edge and so hides the seam at 6 between the dark
            // rim and the face.
            p.Frame({4, 4}, {92, 92}, 3.5f, 色::金);
        } else {
            p.Frame({8, 8}, {88, 88}, 1, 透(亮(c, 0.5f), 0.7f));
        }
    }
    p.Text(g.字, {48, 48}, 52, 色::纸, 1.8f, 透(色::墨, 0.75f));
}

void 画字(画布& p, const 图& g) {
    static const std::pair<const char*, Color> k[] = {
        {"夺", 色::玉}, {"斩", 色::朱}, {"空", {0.86f, 0.88f, 0.92f, 1}}, {"杀", 色::丹}};
    Color c = 色::朱;
    // Compares the whole text, so only a single listed character changes the colour; longer words
    // stay vermilion.
    for (const auto& [w, col] : k)
        if (g.字 == w) c = col;
    // A dry-brush swash behind the word.
    p.Polygon({{10, 78}, {30, 60}, {70, 50}, {118, 40}, {112, 56}, {72, 70}, {26, 88}}, 透(色::墨, 0.35f));
    p.Text(g.字, {64, 64}, 104, c, 3.5f, 色::墨);
}

void 画标题(画布& p, const 图& g) {
    // The hills scale with the canvas, but the border and the seal are fixed pixel distances from
    // the edges.
    const float W = float(p.width()), H = float(p.height());
    p.RoundRect({0, 0}, {W, H}, 14, 暗(色::赭, 0.45f));
    p.RectGradient({8, 8}, {W - 8, H - 8}, 亮(色::纸, 0.2f), 色::纸);
    // Far hills in washes of jade and ink, a red sun.
    p.Circle({W * 0.87f, H * 0.22f}, 20, 透(色::朱, 0.85f));
    p.Polygon({{8, H - 8},
               {8, H * 0.62f},
               {W * 0.18f, H * 0.42f},
               {W * 0.34f, H * 0.6f},
               {W * 0.52f, H * 0.46f},
               {W * 0.7f, H * 0.64f},
               {W * 0.86f, H * 0.5f},
               {W - 8, H * 0.6f},
               {W - 8, H - 8}},
              透(色::玉, 0.35f));
    p.Polygon({{8, H - 8},
               {8, H * 0.8f},
               {W * 0.25f, H * 0.66f},
               {W * 0.45f, H * 0.8f},
               {W * 0.66f, H * 0.7f},
               {W - 8, H * 0.84f},
               {W - 8, H - 8}},
              透(色::黛, 0.45f));
    p.Text(g.字, {W * 0.47f, H * 0.46f}, 76, 色::墨, 2, 透(色::纸, 0.9f));
    // The seal.
    p.RoundRect({W - 84, H - 76}, {W - 34, H - 26}, 4, 色::朱);
    // The centre of the 50 pixel seal: on a 512 by 256 canvas it spans 428 to 478 and 180 to 230,
    // which gives (453, 205).
    p.Text("烽火", {W - 59, H - 51}, 20, 色::纸);
}

void 画级(画布& p, const 图& g) {
    static const Color k[5] = {色::金, {0.50f, 0.28f, 0.62f, 1}, {0.22f, 0.40f, 0.72f, 1}, 色::玉, 色::石};
    // Clamping keeps the index inside the five colours: a grade of 7 is painted as 4, a negative
    // one as 0. The character is drawn as given either way.
    const Color c = k[std::clamp(g.级, 0, 4)];
    p.Circle({32, 32}, 30, 暗(c, 0.45f));
    p.Circle({32, 32}, 27, c);
    p.Ring({32, 32}, 23, 1.2f, 亮(c, 0.6f));
    p.Text(g.字, {32, 32}, 32, 色::纸, 1.4f, 透(色::墨, 0.8f));
}

// 级 selects the mark: 2 is a question mark, 1 an open lock, and any other value a closed one.
void 画标记(画布& p, const 图& g) {
    if (g.级 == 2) {
        p.Circle({32, 32}, 28, 暗(色::赭, 0.4f));
        p.Circle({32, 32}, 25, 色::纸);
        p.Text("?", {32, 32}, 40, 暗(色::赭, 0.4f));
        return;
    }
    // A lock: closed, or with its shackle lifted.
    const bool open = g.级 == 1;
    const float lift = open ? 8 : 0;
    std::vector<Vec2> arc;
    for (int i = 0; i <= 16; ++i) {
        // Angles from pi to 2 pi have a negative sine, which is upward here, so this is the top
        // half of a circle. A closed lock runs from (20, 30) over (32, 18) to (44, 30).
        const float a = kPi + kPi * float(i) / 16.f;
        arc.push_back({32 + 12 * std::cos(a) + (open ? 0 : 0), 30 - lift + 12 * std::sin(a)});
    }
    const Color steel = 暗(色::石, 0.45f);
    for (size_t i = 0; i + 1 < arc.size(); ++i) p.Line(arc[i], arc[i + 1], 6, steel);
    p.Line({20, 30 - lift}, {20, 36 - lift}, 6, steel);
    // The right leg is left out when open, so the raised shackle hangs on the left side only.
    if (!open) p.Line({44, 30}, {44, 36}, 6, steel);
    // The body follows the shackle because it starts at y = 29 and must cover the closed legs,
    // which reach down to 36.
    p.RoundRect({12, 29}, {52, 59}, 5, 暗(open ? 色::玉 : 色::金, 0.35f));
    p.RoundRect({14, 31}, {50, 57}, 4, open ? 色::玉 : 色::金);
    p.Circle({32, 41}, 3.5f, 色::墨);
    p.Rect({31, 42}, {33, 50}, 色::墨);
}

}  // namespace

// The painters' coordinates are written for these sizes, so changing one means redrawing that
// kind; only the title reads the canvas size. With no default label, compilers can warn about a
// kind that was not added, and the final return serves values outside the enumeration.
尺寸 SizeOf(资源::图类 k) {
    switch (k) {
        case 图类::城:
        case 图类::关:
        case 图类::港:
        case 图类::头像:
        case 图类::字:
            return {128, 128};
        case 图类::兵:
        case 图类::物品:
        case 图类::技能:
            return {96, 96};
        case 图类::标题:
            return {512, 256};
        case 图类::级:
        case 图类::标记:
            return {64, 64};
    }
    return {64, 64};
}

// The lambdas capture nothing, so they convert to plain function pointers and adapt painters that
// need just a number, or nothing, from the entry.
std::vector<uint8_t> 画(const 资源::图& g) {
    using Painter = void (*)(画布&, const 图&);
    // By kind, in the order of 图类.
    static constexpr Painter kPainters[] = {
        [](画布& p, const 图& e) { 画城(p, e.级); },
        [](画布& p, const 图& e) { 画关(p, e.级 == 1); },
        [](画布& p, const 图&) { 画港(p); },
        [](画布& p, const 图& e) { 画兵(p, e.级); },
        画头像,
        画物品,
        画技能,
        画字,
        画标题,
        画级,
        画标记,
    };
    // Catches a kind added or removed without its painter, provided 标记 stays the last enumerator.
    // It checks the count alone: two rows in the wrong order still compile and paint the wrong
    // picture.
    static_assert(std::size(kPainters) == size_t(图类::标记) + 1);
    const 尺寸 s = SizeOf(g.类);
    画布 p(s.w, s.h);
    // The kind is used directly as an index, so it must be one of the named enumerators.
    kPainters[size_t(g.类)](p, g);
    return p.Png();
}

}  // namespace fh::art
