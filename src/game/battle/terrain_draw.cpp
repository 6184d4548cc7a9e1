/*
 * Paints the terrain zones and the paper under the map as coloured triangles. 笔 collects the
 * triangles, 轮廓 answers questions about a zone's shape, and 地形网格 first lays the wash and then
 * calls the painter for the kind. The painters scatter marks with 撒点 and drop or shrink those that
 * come too near the border. All chance comes from one seeded generator passed along, so the same
 * seed gives the same picture, and an added or removed draw changes what follows it. 网格画::Draw
 * turns a finished mesh into world positions and submits the pieces in view.
 */
#include "game/battle/terrain_draw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/random.h"
#include "engine/draw/view.h"
#include "game/battle/map_draw.h"
#include "records/text_tables.h"

namespace fh {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Positive when b points to the left of a; for a unit vector a it is the distance of b's tip from
// a's line.
float 叉(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float 点(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 单位(Vec2 v) {
    // A vector too short to have a direction becomes {1, 0}, so callers get a unit vector and no
    // division by zero.
    const float l = v.Length();
    return l > 1e-6f ? v * (1 / l) : Vec2{1, 0};
}
Color 乘(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Triangles with a colour at every corner.
struct 笔 {
    // Three entries per triangle with nothing shared, in painting order: what is added later
    // covers what came before.
    std::vector<gfx::Vertex> v;
    void 三角(Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc) {
        v.push_back({a, gfx::Pack(ca)});
        v.push_back({b, gfx::Pack(cb)});
        v.push_back({c, gfx::Pack(cc)});
    }
    void 四边(Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc, Vec2 d, Color cd) {
        // Split along the diagonal from a to c, so the corners must be given in order around the
        // shape.
        三角(a, ca, b, cb, c, cc);
        三角(a, ca, c, cc, d, cd);
    }
    // A convex outline, one colour at its centre and another on its rim.
    void 扇(std::span<const Vec2> pts, Color centre, Color rim) {
        // Strips cut from an outline can come out empty, and the mean below would then divide by
        // zero.
        if (pts.size() < 3) return;
        Vec2 c;
        for (Vec2 p : pts) c += p;
        c = c * (1.f / float(pts.size()));
        for (size_t i = 0; i < pts.size(); ++i) 三角(c, centre, pts[i], rim, pts[(i + 1) % pts.size()], rim);
    }
    // An ellipse fading from its centre colour to its rim colour.
    void 椭圆(Vec2 c, Vec2 r, float turn, Color centre, Color rim, int seg = 12) {
        // u and w are the ellipse's own axes, turned by turn and at right angles. The rim starts
        // at the tip of u and comes back to it at i = seg.
        const Vec2 u{std::cos(turn), std::sin(turn)}, w{-u.y, u.x};
        Vec2 prev = c + u * r.x;
        for (int i = 1; i <= seg; ++i) {
            const float a = 2 * kPi * float(i) / float(seg);
            const Vec2 p = c + u * (r.x * std::cos(a)) + w * (r.y * std::sin(a));
            三角(c, centre, prev, rim, p, rim);
            prev = p;
        }
    }
    void 圆(Vec2 c, float r, Color centre, Color rim, int seg = 10) { 椭圆(c, {r, r}, 0, centre, rim, seg); }
    void 线(Vec2 a, Vec2 b, float w, Color ca, Color cb) {
        // The line at right angles to a-b, along which the width is laid out half to each side. If
        // a and b coincide, the four corners enclose no area and nothing shows.
        const Vec2 n = Vec2{-(b - a).y, (b - a).x};
        const Vec2 o = 单位(n) * (w * 0.5f);
        四边(a - o, ca, b - o, cb, b + o, cb, a + o, ca);
    }
    // A brush stroke through points, thin at both ends.
    void 笔画(std::span<const Vec2> pts, float w, Color c) {
        const size_t n = pts.size();
        // With fewer than two points the loop does not run, so n - 1 below is never a zero
        // divisor.
        for (size_t i = 0; i + 1 < n; ++i) {
            const float t0 = float(i) / float(n - 1), t1 = float(i + 1) / float(n - 1);
            // The width runs from 0.35 w at both ends to 1.35 w in the middle: a w of 0.06 starts
            // at 0.021 and swells to 0.081.
            const float w0 = w * (0.35f + std::sin(t0 * kPi)), w1 = w * (0.35f + std::sin(t1 * kPi));
            const Vec2 d = 单位(pts[i + 1] - pts[i]), nn{-d.y, d.x};
            四边(pts[i] - nn * (w0 * 0.5f), c, pts[i + 1] - nn * (w1 * 0.5f), c,
                 pts[i + 1] + nn * (w1 * 0.5f), c, pts[i] + nn * (w0 * 0.5f), c);
        }
    }
    void 环(Vec2 c, float r, float w, Color col, int seg = 10) {
        for (int i = 0; i < seg; ++i) {
            // r is the middle of the ring's band, which reaches half of w inward and half outward.
            const float a0 = 2 * kPi * float(i) / float(seg), a1 = 2 * kPi * float(i + 1) / float(seg);
            const Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
            四边(c + d0 * (r - w / 2), col, c + d1 * (r - w / 2), col, c + d1 * (r + w / 2), col,
                 c + d0 * (r + w / 2), col);
        }
    }
    // A speck: a tiny turned triangle.
    void 点子(Vec2 c, float r, float turn, Color col) {
        // 2.1 and 4.2 radians are close to one and two thirds of a full turn, so the speck is
        // nearly equilateral.
        const float a = turn;
        三角(c + Vec2{std::cos(a), std::sin(a)} * r, col,
             c + Vec2{std::cos(a + 2.1f), std::sin(a + 2.1f)} * r, col,
             c + Vec2{std::cos(a + 4.2f), std::sin(a + 4.2f)} * r, col);
    }
};

// A convex, counter-clockwise outline and questions about it.
struct 轮廓 {
    // Only a view: the corners must outlive the 轮廓. The methods take the left of every side as
    // inside, so the corners have to run counter-clockwise.
    std::span<const Vec2> p;
    // Distance of q inside the outline from its nearest side (negative outside).
    float 深(Vec2 q) const {
        float d = 1e9f;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vec2 a = p[i], b = p[(i + 1) % p.size()];
            // The distance to each side's line, positive on the inner side; the smallest one
            // counts. The middle of a 4 by 2 rectangle has a depth of 1.
            d = std::min(d, 叉(单位(b - a), q - a));
        }
        return d;
    }
    bool 含(Vec2 q, float margin) const { return 深(q) >= margin; }
    float 面积() const {
        float s = 0;
        for (size_t i = 0; i < p.size(); ++i) s += 叉(p[i], p[(i + 1) % p.size()]);
        return std::max(s * 0.5f, 0.f);
    }
    // The narrowest width across the outline.
    float 窄() const {
        float w = 1e9f;
        for (size_t i = 0; i < p.size(); ++i) {
            // For each side, the farthest corner measured at right angles to it; the smallest of
            // these is the width. A 4 by 2 rectangle gives 2. The painters size their marks by it.
            const Vec2 a = p[i], d = 单位(p[(i + 1) % p.size()] - a);
            float far = 0;
            for (Vec2 q : p) far = std::max(far, 叉(d, q - a));
            w = std::min(w, far);
        }
        return p.size() >= 3 ? w : 0;
    }
    // The direction of the longest side: rivers and ranges run along it.
    Vec2 走向() const {
        Vec2 best{1, 0};
        float len = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vec2 d = p[(i + 1) % p.size()] - p[i];
            if (d.Length() > len) len = d.Length(), best = d;
        }
        // A side and its reverse mean the same course, so the direction is turned to point right.
        if (best.x < 0) best = best * -1;
        return 单位(best);
    }
    void 框(Vec2& lo, Vec2& hi) const {
        lo = {1e9f, 1e9f}, hi = {-1e9f, -1e9f};
        for (Vec2 q : p)
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)}, hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // The part of the outline with s0 <= dot(q, n) <= s1, still convex.
    std::vector<Vec2> 条(Vec2 n, float s0, float s1) const {
        std::vector<Vec2> cur(p.begin(), p.end());
        // Walks round the polygon, keeps the corners on the wanted side and adds a point where a
        // side crosses the line. With da = -1 and db = 3 the crossing lies a quarter of the way
        // from a to b.
        auto cut = [&](Vec2 nn, float s) {  // keeps dot(q, nn) <= s
            std::vector<Vec2> out;
            for (size_t i = 0; i < cur.size(); ++i) {
                const Vec2 a = cur[i], b = cur[(i + 1) % cur.size()];
                const float da = 点(a, nn) - s, db = 点(b, nn) - s;
                if (da <= 0) out.push_back(a);
                if ((da < 0) != (db < 0) && da != db) out.push_back(a + (b - a) * (da / (da - db)));
            }
            cur = std::move(out);
        };
        cut(n, s1);
        // The lower bound is the same cut with both signs turned: dot(q, n) >= s0 means dot(q, -n)
        // <= -s0.
        cut(n * -1, -s0);
        return cur;
    }
};

// Points spread evenly over the outline: a jittered grid, each point at least `margin` inside.
template <class F>
void 撒点(const 轮廓& o, float step, float margin, Rng& rng, F&& each) {
    // Goes through the bounding box row by row from the top, so step must be positive or the loops
    // would not end.
    Vec2 lo, hi;
    o.框(lo, hi);
    for (float y = hi.y - step * 0.5f; y > lo.y; y -= step)
        for (float x = lo.x + step * 0.5f; x < hi.x; x += step) {
            // The shift stays under half a step, so a point keeps to its own cell and the spread
            // remains even. Both draws are made even for points that are then rejected.
            const Vec2 q{x + rng.Range(-0.45f, 0.45f) * step, y + rng.Range(-0.45f, 0.45f) * step};
            if (o.含(q, margin)) each(q);
        }
}

// Radii shrunk so an ellipse centred at q stays inside the outline.
Vec2 收(const 轮廓& o, Vec2 q, Vec2 r) {
    // The longer radius is brought down to the depth of q, which fits whatever the ellipse's turn.
    // Radii {2, 1} at depth 0.5 become {0.5, 0.25}; on or outside the border they become 0.
    const float room = std::max(o.深(q), 0.f), big = std::max(r.x, r.y);
    return big > room && big > 0 ? r * (room / big) : r;
}

// The colours of one kind: 底 for the wash, 边 for the darker rim and 墨 for the dashes along the
// border.
struct 配色 {
    Color 底, 边, 墨;
};

配色 色板(int kind) {
    // The base colour comes from the map's own colour function; only rim and ink are chosen here
    // by kind number, with grey for any other value.
    const Color 底 = 地形色(kind);
    switch (kind) {
        case 1:
            return {底, {0.26f, 0.4f, 0.5f, 0.7f}, {0.16f, 0.27f, 0.36f, 0.85f}};
        case 2:
            return {底, {0.35f, 0.32f, 0.27f, 0.55f}, {0.14f, 0.13f, 0.12f, 0.85f}};
        case 3:
            return {底, {0.22f, 0.33f, 0.2f, 0.6f}, {0.12f, 0.2f, 0.12f, 0.85f}};
        case 4:
            return {底, {0.3f, 0.22f, 0.32f, 0.7f}, {0.18f, 0.13f, 0.2f, 0.85f}};
        case 5:
            return {底, {0.7f, 0.74f, 0.78f, 0.6f}, {0.42f, 0.46f, 0.5f, 0.8f}};
        case 6:
            return {底, {0.7f, 0.53f, 0.3f, 0.6f}, {0.5f, 0.36f, 0.2f, 0.8f}};
        default:
            return {底, {0.4f, 0.4f, 0.4f, 0.3f}, {0.3f, 0.3f, 0.3f, 0.6f}};
    }
}

// Points along the outline a little apart, each with its side's inward normal.
struct 边点 {
    Vec2 at, inward;
};
std::vector<边点> 沿边(std::span<const Vec2> p, float step) {
    std::vector<边点> out;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], d = b - a;
        // The left-hand normal, which points inward only because the corners run
        // counter-clockwise.
        const Vec2 in = 单位(Vec2{-d.y, d.x});
        // The step is shortened to divide the side evenly: a side of 1 at step 0.3 gets 4 points
        // 0.25 apart. Each side leaves out its end point, since the next side starts with it.
        const int n = std::max(1, int(std::ceil(d.Length() / step)));
        for (int k = 0; k < n; ++k) out.push_back({a + d * (float(k) / float(n)), in});
    }
    return out;
}

// A wash whose edge wanders a little either side of the outline and fades out, a darker rim inside, and
// the outline itself in dashes of ink exactly where the zone begins.
void 底色(笔& b, const 轮廓& o, const 配色& c, Rng& rng) {
    const float 窄 = o.窄();
    const auto e = 沿边(o.p, 0.3f);
    const size_t n = e.size();
    std::vector<float> wander(n), rim(n), fade(n);
    float w = 0, r = 0.5f, f = 0.5f;
    for (size_t i = 0; i < n; ++i) {
        // The three values are random walks, so neighbouring points differ little and the edge
        // looks drawn by hand. The factor 0.7 keeps pulling the wander back to the true outline.
        w = std::clamp(w * 0.7f + rng.Range(-0.5f, 0.5f), -1.f, 1.f);
        r = std::clamp(r + rng.Range(-0.3f, 0.3f), 0.f, 1.f);
        f = std::clamp(f + rng.Range(-0.3f, 0.3f), 0.f, 1.f);
        // Positive wanders inward; never more than a small share of a narrow zone.
        wander[i] = std::min(0.1f, 窄 * 0.08f) * w;
        // At most three tenths of the narrowest width, so the rims from opposite sides do not
        // meet.
        rim[i] = std::min(0.12f + 0.4f * r, 0.3f * 窄);
        fade[i] = 0.08f + 0.2f * f;
    }
    std::vector<Vec2> edge(n);
    for (size_t i = 0; i < n; ++i) edge[i] = e[i].at + e[i].inward * wander[i];
    b.扇(edge, c.底, c.底);
    // The same colours with alpha 0, so a fade changes only the opacity and does not shift toward
    // another tint.
    const Color clear = c.边.WithAlpha(0), outside = c.底.WithAlpha(0);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Both ends of a piece move along the piece's own side, so a corner's pieces do not cross.
        const Vec2 in = e[i].inward;
        b.四边(edge[i], c.边, edge[j], c.边, edge[j] + in * rim[j], clear, edge[i] + in * rim[i], clear);
        b.四边(edge[i] - in * fade[i], outside, edge[j] - in * fade[j], outside, edge[j], c.底, edge[i],
               c.底);
    }
    for (size_t i = 0; i < n; ++i) {
        // Each dash covers the stretch from 10 to 75 percent of the way to the next point, which
        // leaves the gaps between dashes.
        const Vec2 a = e[i].at, d = e[(i + 1) % n].at - a;
        const Color ink = c.墨.WithAlpha(c.墨.a * rng.Range(0.5f, 0.9f));
        b.线(a + d * 0.1f, a + d * 0.75f, rng.Range(0.04f, 0.06f), ink, ink);
    }
}

void 画水(笔& b, const 轮廓& o, Rng& rng) {
    // A river flows along its length; a lake's ripples lie level.
    Vec2 lo2, hi2;
    o.框(lo2, hi2);
    // Long compared with its width means a river: a box 10 long around a width of 2 passes (10 >
    // 5), one 4 long does not (4 < 5) and is painted as a lake.
    const bool river = std::max(hi2.x - lo2.x, hi2.y - lo2.y) > 2.5f * o.窄();
    const Vec2 along = river ? o.走向() : Vec2{1, 0}, across{-along.y, along.x};
    float lo = 1e9f, hi = -1e9f;
    // The extent of the zone across the flow, which the bands below divide among themselves.
    for (Vec2 q : o.p) lo = std::min(lo, 点(q, across)), hi = std::max(hi, 点(q, across));
    // Bands along the flow, deeper in the middle.
    const int bands = std::clamp(int((hi - lo) / 0.25f), 2, 12);
    for (int k = 0; k < bands; ++k) {
        const float s0 = lo + (hi - lo) * float(k) / float(bands),
                    s1 = lo + (hi - lo) * float(k + 1) / float(bands);
        // 0 at the banks and 1 in the middle. With 8 bands the first has 0.125 and the fourth
        // 0.875. Odd bands get only 60 percent of the added opacity, so neighbouring stripes stay
        // visible.
        const float mid = 1 - std::abs((float(k) + 0.5f) / float(bands) * 2 - 1);
        const Color band{0.2f, 0.36f, 0.5f, 0.1f + 0.3f * mid * (k % 2 ? 0.6f : 1.f)};
        const auto strip = o.条(across, s0, s1);
        b.扇(strip, band, band);
    }
    // Light ripples: short waves along the flow.
    const float 窄 = o.窄(), step = std::clamp(窄 * 0.6f, 0.3f, 0.55f);
    撒点(o, step, std::min(0.08f, 窄 * 0.2f), rng, [&](Vec2 q) {
        if (rng.Value() < 0.25f) return;
        const float len = rng.Range(0.25f, 0.6f), amp = std::min(0.04f, 窄 * 0.1f);
        Vec2 pts[6];
        for (int i = 0; i < 6; ++i) {
            const float t = float(i) / 5.f;
            // One full sine wave over the length len, centred on q; amp shrinks with narrow water.
            pts[i] = q + along * ((t - 0.5f) * len) + across * (std::sin(t * 2 * kPi) * amp);
        }
        // A wave with even one point too near the bank is left out whole, rather than cut off at
        // the edge.
        for (Vec2& p : pts)
            if (!o.含(p, 0.03f)) return;
        b.笔画(pts, std::min(0.045f, 窄 * 0.12f), {0.86f, 0.93f, 0.96f, rng.Range(0.45f, 0.75f)});
    });
}

void 画山(笔& b, const 轮廓& o, Rng& rng) {
    const float 窄 = o.窄();
    const float size = std::clamp(窄 * 0.9f, 0.5f, 2.2f);
    struct 峰 {
        Vec2 l, top, r;
    };
    std::vector<峰> peaks;
    // The grid step is well below the size of a peak, so neighbouring peaks overlap into a range.
    撒点(o, size * 0.38f, 0.05f, rng, [&](Vec2 q) {
        const float w0 = size * rng.Range(0.6f, 1.f), tall = rng.Range(0.5f, 0.85f),
                    lean = rng.Range(-0.15f, 0.15f);
        // Shrinks until the peak fits inside the zone.
        for (float k = 1; k > 0.3f; k *= 0.75f) {
            const float w = w0 * k, h = w * tall;
            const 峰 p{q + Vec2{-w * 0.5f, -h * 0.45f}, q + Vec2{lean * w, h * 0.55f},
                       q + Vec2{w * 0.5f, -h * 0.45f}};
            // The zone is convex, so three corners inside mean the whole triangle is inside.
            if (o.含(p.l, 0.04f) && o.含(p.r, 0.04f) && o.含(p.top, 0.06f)) {
                peaks.push_back(p);
                return;
            }
        }
    });
    // Far ridges (higher on the sheet) first, so nearer ones overlap them.
    std::stable_sort(peaks.begin(), peaks.end(), [](const 峰& a, const 峰& c) { return a.l.y > c.l.y; });
    for (const 峰& k : peaks) {
        // The point on the base line where the ridge comes down, moved by 40 percent of the
        // summit's lean; it divides the shaded face from the lit one.
        const Vec2 foot = (k.l + k.r) * 0.5f + Vec2{(k.top.x - (k.l.x + k.r.x) * 0.5f) * 0.4f, 0};
        const float ink = rng.Range(0.6f, 0.9f);
        const Color dark{0.16f, 0.16f, 0.15f, ink}, light{0.4f, 0.4f, 0.36f, ink * 0.55f};
        const Color base = light.WithAlpha(0.04f);
        // Mist pooled at the foot, as a wash under the brush lines.
        const Vec2 mist = (k.l + k.r) * 0.5f;
        const Color grey{0.38f, 0.37f, 0.33f, 0.22f};
        b.椭圆(mist, 收(o, mist, {(k.r.x - k.l.x) * 0.6f, (k.top.y - k.l.y) * 0.35f}), 0, grey,
               grey.WithAlpha(0));
        // The shaded side left, the lit side right, both fading toward the foot.
        b.三角(k.l, base, k.top, dark, foot, base.WithAlpha(0.12f));
        b.三角(foot, base.WithAlpha(0.12f), k.top, light, k.r, base);
        // The two middle points sit slightly off the straight slopes, so that the outline looks
        // bent by a brush.
        const Vec2 line[5] = {k.l, (k.l + k.top) * 0.5f + Vec2{0.02f, 0.03f}, k.top,
                              (k.top + k.r) * 0.5f + Vec2{-0.02f, 0.02f}, k.r};
        b.笔画(line, 0.06f, {0.1f, 0.1f, 0.1f, ink});
        // A crease down the shaded face.
        const Vec2 crease[3] = {k.top + (k.l - k.top) * 0.15f, (k.top + foot) * 0.5f + Vec2{-0.05f, 0}, foot};
        b.笔画(crease, 0.03f, {0.12f, 0.12f, 0.11f, ink * 0.5f});
    }
}

void 画林(笔& b, const 轮廓& o, Rng& rng) {
    const float 窄 = o.窄();
    // The crown radius follows the width of the zone within fixed limits, and both the spacing and
    // the margin are taken from it.
    const float r0 = std::clamp(窄 * 0.14f, 0.12f, 0.32f);
    std::vector<Vec3> crowns;  // x, y, radius
    撒点(o, r0 * 1.7f, r0 * 0.9f, rng, [&](Vec2 q) {
        // Clusters: most points grow two or three crowns close together.
        const int n = rng.Range(1, 4);
        for (int i = 0; i < n; ++i) {
            const float r = r0 * rng.Range(0.65f, 1.05f);
            const Vec2 c = q + Vec2{rng.Range(-0.6f, 0.6f), rng.Range(-0.6f, 0.6f)} * r0;
            // A crown is kept if nine tenths of its radius fit inside, so its rim may reach the
            // border very slightly.
            if (o.含(c, r * 0.9f)) crowns.push_back({c.x, c.y, r});
        }
    });
    // Crowns farther up the sheet are painted first, so the nearer ones cover them.
    std::stable_sort(crowns.begin(), crowns.end(), [](Vec3 a, Vec3 c) { return a.y > c.y; });
    for (Vec3 k : crowns) {
        const Vec2 c{k.x, k.y};
        const float r = k.z, tone = rng.Range(0.85f, 1.1f);
        // Three discs per crown: a soft shadow to the lower right, the crown itself, and a
        // highlight to the upper left. The order matters, as each covers part of the one before.
        b.圆(c + Vec2{r * 0.25f, -r * 0.3f}, r, {0.08f, 0.12f, 0.08f, 0.35f}, {0.08f, 0.12f, 0.08f, 0});
        b.圆(c, r, 乘({0.2f, 0.36f, 0.22f, 0.95f}, tone), 乘({0.12f, 0.24f, 0.15f, 0.95f}, tone));
        b.圆(c + Vec2{-r * 0.3f, r * 0.3f}, r * 0.4f, {0.4f, 0.55f, 0.38f, 0.55f}, {0.3f, 0.46f, 0.3f, 0});
    }
}

void 画毒(笔& b, const 轮廓& o, Rng& rng) {
    const float 窄 = o.窄(), step = std::clamp(窄 * 0.3f, 0.4f, 1.2f);
    // Soft patches of two colours, shrunk where needed so they do not spill over the border.
    撒点(o, step, step * 0.35f, rng, [&](Vec2 q) {
        const bool purple = rng.Value() < 0.5f;
        const Color c = purple ? Color{0.42f, 0.26f, 0.44f, 0.5f} : Color{0.28f, 0.42f, 0.24f, 0.5f};
        b.椭圆(q, 收(o, q, Vec2{rng.Range(0.6f, 1.1f), rng.Range(0.35f, 0.6f)} * step), rng.Range(0.f, kPi),
               c, c.WithAlpha(0));
    });
    撒点(o, step * 0.6f, 0.1f, rng, [&](Vec2 q) {
        // Nearly half of the points stay empty, which hides the regular grid behind the bubbles.
        if (rng.Value() < 0.45f) return;
        const float r = rng.Range(0.04f, 0.1f);
        b.环(q, r, 0.025f, {0.72f, 0.8f, 0.5f, rng.Range(0.4f, 0.7f)}, 8);
    });
    // Reeds standing in the murk.
    撒点(o, step * 1.4f, 0.25f, rng, [&](Vec2 q) {
        for (int i = 0; i < 3; ++i) {
            const Vec2 foot = q + Vec2{float(i - 1) * 0.06f, 0};
            // The outer two stalks lean outward and the middle one stands upright and taller, 0.28
            // against 0.22.
            b.线(foot, foot + Vec2{float(i - 1) * 0.05f, 0.22f + 0.06f * float(i % 2)}, 0.025f,
                 {0.2f, 0.22f, 0.15f, 0.7f}, {0.2f, 0.22f, 0.15f, 0.2f});
        }
    });
}

void 画雪(笔& b, const 轮廓& o, Rng& rng) {
    const float 窄 = o.窄(), step = std::clamp(窄 * 0.35f, 0.5f, 1.4f);
    撒点(o, step, step * 0.3f, rng, [&](Vec2 q) {
        // A flat, slightly tilted drift. It is painted before the crest is tested, so a drift near
        // the border stays even when its crest is left out.
        b.椭圆(q, 收(o, q, Vec2{rng.Range(0.7f, 1.2f), rng.Range(0.2f, 0.35f)} * step),
               rng.Range(-0.2f, 0.2f), {0.68f, 0.73f, 0.78f, 0.35f}, {0.68f, 0.73f, 0.78f, 0});
        // The lit crest of the drift.
        const Vec2 crest[4] = {q + Vec2{-0.5f, 0.1f} * step, q + Vec2{-0.15f, 0.22f} * step,
                               q + Vec2{0.2f, 0.2f} * step, q + Vec2{0.5f, 0.08f} * step};
        for (Vec2 p : crest)
            if (!o.含(p, 0.05f)) return;
        b.笔画(crest, 0.05f, {1, 1, 1, 0.7f});
    });
    撒点(o, step * 0.35f, 0.05f, rng, [&](Vec2 q) {
        // The small grey specks come last and so lie over the drifts and crests.
        b.点子(q, rng.Range(0.025f, 0.05f), rng.Range(0.f, 6.f), {0.5f, 0.55f, 0.6f, rng.Range(0.25f, 0.5f)});
    });
}

void 画沙(笔& b, const 轮廓& o, Rng& rng) {
    const float 窄 = o.窄(), step = std::clamp(窄 * 0.3f, 0.5f, 1.3f);
    // Dunes: a crescent ridge, shaded under and lit above.
    撒点(o, step, 0.05f, rng, [&](Vec2 q) {
        const float w = step * rng.Range(0.5f, 0.8f), h = step * rng.Range(0.1f, 0.18f);
        Vec2 pts[7];
        for (int i = 0; i < 7; ++i) {
            const float t = float(i) / 6.f * 2 - 1;
            // An arch whose ends lie at the level of q and whose middle is h higher: t runs from
            // -1 to 1, and at i = 3 it is 0, giving the full height.
            pts[i] = q + Vec2{t * w, (1 - t * t) * h};
        }
        // The test comes before any painting, so a dune that does not fit leaves neither shade nor
        // ridge.
        for (Vec2 p : pts)
            if (!o.含(p, 0.05f)) return;
        b.椭圆(q + Vec2{0, -h * 0.3f}, 收(o, q + Vec2{0, -h * 0.3f}, {w * 0.9f, h * 1.6f}), 0,
               {0.66f, 0.48f, 0.27f, 0.35f}, {0.66f, 0.48f, 0.27f, 0});
        b.笔画(pts, 0.06f, {0.58f, 0.42f, 0.24f, 0.75f});
        // The same arch is reused a little higher for the light line, so the dark ridge must be
        // painted before the points are moved.
        for (Vec2& p : pts) p += Vec2{0, 0.05f};
        b.笔画(pts, 0.04f, {0.97f, 0.88f, 0.66f, 0.6f});
    });
    // Stipple.
    撒点(o, 0.14f, 0.03f, rng, [&](Vec2 q) {
        if (rng.Value() < 0.4f) return;
        b.点子(q, rng.Range(0.015f, 0.03f), rng.Range(0.f, 6.f),
               {0.48f, 0.34f, 0.18f, rng.Range(0.3f, 0.6f)});
    });
}

// Folds x into h so that the order of the values counts: the same corners in another order give
// another seed.
uint64_t 混(uint64_t h, uint64_t x) {
    h ^= x + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// The sheet's bounds: the map's playable bounds and a margin.
constexpr float kX0 = -40, kX1 = 40, kY0 = -36.5f, kY1 = 36;
constexpr Color k纸{0.86f, 0.8f, 0.67f, 1};

// A smooth value noise in 0..1 from a lattice of random heights.
struct 噪 {
    int nx, ny;
    std::vector<float> h;
    // One more height than cells in each direction, because the heights sit at the cells' corners.
    噪(int nx_, int ny_, Rng& rng) : nx(nx_), ny(ny_), h(size_t((nx_ + 1) * (ny_ + 1))) {
        for (float& v : h) v = rng.Value();
    }
    float At(float u, float v) const {  // u, v in 0..1
        const float x = std::clamp(u, 0.f, 1.f) * float(nx), y = std::clamp(v, 0.f, 1.f) * float(ny);
        // At the far edge the last cell is used with a fraction of 1: for nx 10 and u 1, i is 9
        // and fx is 1. Without the min, H would read past the lattice.
        const int i = std::min(int(x), nx - 1), j = std::min(int(y), ny - 1);
        float fx = x - float(i), fy = y - float(j);
        // Eases the fraction so that the slope is 0 at the lattice lines and no creases show
        // there; 0.25 becomes about 0.156.
        fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
        auto H = [&](int a, int b) { return h[size_t(b * (nx + 1) + a)]; };
        const float top = H(i, j) + (H(i + 1, j) - H(i, j)) * fx;
        const float bot = H(i, j + 1) + (H(i + 1, j + 1) - H(i, j + 1)) * fx;
        return top + (bot - top) * fy;
    }
};

}  // namespace

void 网格画::Draw(gfx::DrawList& out) const {
    if (mesh.empty()) return;
    const gfx::Transform2D& t = transform;
    // The world positions are kept and rebuilt only when the transform or the number of vertices
    // changes. Editing corners, colours or piece while the count stays the same does not trigger a
    // rebuild.
    if (world_.size() != mesh.size() || builtFrom_ != mesh.size() || !(t.position == at_.position) ||
        t.rotation != at_.rotation || !(t.scale == at_.scale)) {
        world_.resize(mesh.size());
        for (size_t i = 0; i < mesh.size(); ++i) world_[i] = {t.Apply(mesh[i].pos), mesh[i].color};
        at_ = t;
        builtFrom_ = mesh.size();
        pieces_.clear();
        // Rounded down to whole triangles, so a piece of 100 becomes 99; below 3 the whole mesh
        // forms one piece.
        const size_t step = piece >= 3 ? piece - piece % 3 : world_.size();
        for (size_t first = 0; first < world_.size(); first += step) {
            // The bounds start inside out, so the first vertex sets them.
            块 b{first, std::min(step, world_.size() - first), {1e30f, 1e30f}, {-1e30f, -1e30f}};
            for (size_t i = first; i < first + b.count; ++i) {
                const Vec2 p = world_[i].pos;
                b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
                b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
            }
            pieces_.push_back(b);
        }
    }
    // Without a current view the limits stay practically endless and every piece is submitted.
    Vec2 lo{-1e30f, -1e30f}, hi{1e30f, 1e30f};
    if (View* st = View::Current()) {
        const gfx::Camera& cam = st->camera();
        // The camera's half height plus 2 percent and half a unit: a size of 10 gives 10.7, so
        // pieces at the very edge are not dropped too early.
        const float hh = cam.orthographicSize * 1.02f + 0.5f, hw = hh * cam.aspect();
        lo = {cam.position.x - hw, cam.position.y - hh};
        hi = {cam.position.x + hw, cam.position.y + hh};
    }
    // Pieces go out in mesh order, which keeps later paint above earlier paint; skipping one does
    // not change the order of the rest.
    for (const 块& b : pieces_)
        if (b.hi.x >= lo.x && b.lo.x <= hi.x && b.hi.y >= lo.y && b.lo.y <= hi.y)
            out.FillTriangles(gfx::Space::World, world_.data() + b.first, b.count);
}

// Mixes the kind and the exact bits of each coordinate, so the smallest move of a corner gives the
// zone a new look.
uint64_t 地形种子(int kind, std::span<const Vec2> points) {
    uint64_t h = 混(0x6a09e667f3bcc908ull, uint64_t(kind));
    for (Vec2 p : points) {
        h = 混(h, std::bit_cast<uint32_t>(p.x));
        h = 混(h, std::bit_cast<uint32_t>(p.y));
    }
    return h;
}

std::vector<gfx::Vertex> 地形网格(int kind, std::span<const Vec2> poly, uint64_t seed) {
    笔 b;
    // Fewer than three corners enclose nothing, and the result is an empty mesh, which Draw
    // accepts.
    if (poly.size() < 3) return b.v;
    Rng rng(seed);
    const 轮廓 o{poly};
    底色(b, o, 色板(kind), rng);
    using 画法 = void (*)(笔&, const 轮廓&, Rng&);
    // Ordered by kind number from 1 to 6, hence the index kind - 1. A kind outside that range
    // keeps just the wash.
    static constexpr 画法 k画[] = {画水, 画山, 画林, 画毒, 画雪, 画沙};
    if (kind >= 1 && kind <= 6) k画[kind - 1](b, o, rng);
    return b.v;
}

网格面* 画地形(GameObject& zone, int kind, std::span<const Vec2> poly, uint64_t seed) {
    auto* m = zone.AddComponent<网格面>();
    (*m)->mesh = 地形网格(kind, poly, seed);
    (*m)->sortingOrder = k地形层序;
    // Kind 0 and numbers without a name in the table get the picture but no label.
    if (kind > 0 && kind < int(文字::地形.size())) {
        float top = -1e9f, left = 1e9f;
        for (Vec2 p : poly) top = std::max(top, p.y), left = std::min(left, p.x);
        // A small seal-like label inside the top-left corner, clear of the marks' middle.
        const float h = std::clamp(轮廓{poly}.窄() * 0.45f, 0.25f, 0.4f);
        GameObject* label = GameObject::Create("地形名", &zone);
        const 轮廓 o{poly};
        // Measured from the corner of the bounding box, which can lie outside a slanted zone. The
        // fallback moves the label to the middle line of the local coordinates, near the top but
        // not below their origin.
        Vec2 at{left + h * 0.8f, top - h * 0.8f};
        if (!o.含(at, 0)) at = {0, std::max(top - h * 0.8f, 0.f)};
        label->SetLocalPosition({at.x, at.y, 0});
        WorldText* t = label->AddComponent<WorldText>();
        (*t)->text = std::string(文字::地形[size_t(kind)]);
        (*t)->height = h;
        const bool paleGround = kind == 2 || kind == 5 || kind == 6;
        (*t)->color = paleGround ? Color{0.3f, 0.2f, 0.12f, 0.6f} : Color{0.95f, 0.92f, 0.84f, 0.7f};
        (*t)->sortingOrder = k地形层序 + 1;
    }
    return m;
}

std::vector<gfx::Vertex> 纸底网格(uint64_t seed) {
    笔 b;
    Rng rng(seed);
    // Two scales of variation: the coarse lattice makes blotches about 8 units across, the fine
    // one about 2.
    const 噪 coarse(10, 9, rng), fine(40, 36, rng);
    // The grain: a lattice whose corners vary the paper's tone a little, blended between corners.
    constexpr int nx = 40, ny = 36, tile = 4;  // cells; a tile is tile by tile cells
    // A plain sheet under the grain, so no crack between its cells ever shows the dark beyond the map.
    b.四边({kX0, kY0}, k纸, {kX1, kY0}, k纸, {kX1, kY1}, k纸, {kX0, kY1}, k纸);
    auto tone = [&](int i, int j) {
        const float u = float(i) / nx, v = float(j) / ny;
        // Brightness lies between 0.94 and 1.035, with the coarse noise weighing more than the
        // fine one.
        const float k = 0.94f + 0.06f * coarse.At(u, v) + 0.035f * fine.At(u, v);
        Color c = 乘(k纸, k);
        // Green varies by up to 1 percent either way, read from the coarse noise with u and v
        // swapped, so the tint does not simply follow the brightness.
        c.g *= 0.99f + 0.02f * coarse.At(v, u);
        return c;
    };
    auto P = [&](int a, int c) {
        return Vec2{kX0 + (kX1 - kX0) * float(a) / nx, kY0 + (kY1 - kY0) * float(c) / ny};
    };
    // Pad to whole tiles: the first tile holds the sheet's two triangles.
    auto pad = [&] {
        while (b.v.size() % k纸块 != 0) b.v.push_back(b.v.back());
    };
    // Draw cuts this mesh into pieces of k纸块 vertices, so each tile has to start on a multiple of
    // that number to get a tight box of its own. The repeated last vertex forms triangles without
    // area.
    pad();
    for (int tj = 0; tj < ny; tj += tile)
        for (int ti = 0; ti < nx; ti += tile) {
            for (int j = tj; j < tj + tile; ++j)
                for (int i = ti; i < ti + tile; ++i)
                    b.四边(P(i, j), tone(i, j), P(i + 1, j), tone(i + 1, j), P(i + 1, j + 1),
                           tone(i + 1, j + 1), P(i, j + 1), tone(i, j + 1));
            // The sheet's fibres, a few to a tile.
            for (int f = 0; f < 4; ++f) {
                // A fibre starts in the middle 40 percent of its tile and is at most 0.35 long, so
                // it stays in the tile and does not widen the tile's box.
                const Vec2 a = P(ti, tj) + Vec2{rng.Range(0.3f, 0.7f) * (P(ti + tile, tj).x - P(ti, tj).x),
                                                rng.Range(0.3f, 0.7f) * (P(ti, tj + tile).y - P(ti, tj).y)};
                const float turn = rng.Range(0.f, 2 * kPi), len = rng.Range(0.1f, 0.35f);
                const Color fc{0.5f, 0.4f, 0.28f, rng.Range(0.04f, 0.08f)};
                b.线(a, a + Vec2{std::cos(turn), std::sin(turn)} * len, 0.02f, fc, fc.WithAlpha(0));
            }
            pad();
        }
    // Old stains.
    for (int i = 0; i < 45; ++i) {
        // The stains are added after all tiles, because paper painted later would cover them.
        const Vec2 c{rng.Range(kX0 + 3, kX1 - 3), rng.Range(kY0 + 3, kY1 - 3)};
        const Color st{0.62f, 0.5f, 0.32f, rng.Range(0.04f, 0.09f)};
        b.椭圆(c, {rng.Range(1.5f, 5.f), rng.Range(1.f, 3.f)}, rng.Range(0.f, kPi), st, st.WithAlpha(0), 16);
    }
    // The sheet's edge darkens, as old paper does, and a double inked frame closes the map.
    const Color edge{0.55f, 0.43f, 0.27f, 0.55f}, none = edge.WithAlpha(0);
    const Vec2 o00{kX0, kY0}, o10{kX1, kY0}, o11{kX1, kY1}, o01{kX0, kY1};
    constexpr float d = 2.5f;
    const Vec2 i00{kX0 + d, kY0 + d}, i10{kX1 - d, kY0 + d}, i11{kX1 - d, kY1 - d}, i01{kX0 + d, kY1 - d};
    // Four strips run from the dark outer edge to nothing 2.5 units further in; they share their
    // slanted ends, so the corners have neither gap nor overlap.
    b.四边(o00, edge, o10, edge, i10, none, i00, none);
    b.四边(o10, edge, o11, edge, i11, none, i10, none);
    b.四边(o11, edge, o01, edge, i01, none, i11, none);
    b.四边(o01, edge, o00, edge, i00, none, i01, none);
    const Color ink{0.2f, 0.15f, 0.1f, 0.7f};
    for (auto [inset, w] : {std::pair{0.7f, 0.16f}, {1.05f, 0.05f}}) {
        const Vec2 c[4] = {{kX0 + inset, kY0 + inset},
                           {kX1 - inset, kY0 + inset},
                           {kX1 - inset, kY1 - inset},
                           {kX0 + inset, kY1 - inset}};
        for (int k = 0; k < 4; ++k) {
            // Each line is made longer by half its width at both ends, which fills the square
            // notch at the corners.
            const Vec2 a = c[k], e = c[(k + 1) % 4], dir = 单位(e - a) * (w * 0.5f);
            b.线(a - dir, e + dir, w, ink, ink);
        }
    }
    return b.v;
}

// The seed is fixed, so the paper looks the same on every map, and its sorting order is set apart
// from that of the terrain.
GameObject* 建地图纸底(GameObject* parent) {
    GameObject* go = GameObject::Create("纸底", parent);
    auto* m = go->AddComponent<网格面>();
    (*m)->mesh = 纸底网格(0x5eedull);
    (*m)->piece = k纸块;
    (*m)->sortingOrder = k纸底层序;
    return go;
}

}  // namespace fh
