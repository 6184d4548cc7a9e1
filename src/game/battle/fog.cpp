#include "game/battle/fog.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/draw/view.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "records/faction_record.h"

namespace fh {

国x* 战争迷雾::g() const {
    return gid_ >= 0 && 全局::O ? 全局::O->Gx(gid_) : nullptr;
}

Vec3 战争迷雾::视野() const {
    // Read on demand, so every reader sees the disc where this frame's leader is.
    if (const 国x* t = g()) {
        if (t->都城 != -1) {
            if (城* c = 城::由id(t->都城)) 中心_ = c->position();
        } else if (兵* b = 兵::由id(t->行在)) {
            中心_ = b->position();
        }
    }
    return 中心_;
}

void 战争迷雾::Update() {
    if (!已开始_) {
        已开始_ = true;
        缩放_ = static_cast<float>(r_) * 2.f / 3.f;
    }
    (void)视野();
}

void 战争迷雾::开启(国x* t) {
    显示_ = true;
    r_ = 14;
    gid_ = t ? t->id : -1;
    // A faction state outside the manager's list cannot be followed safely.
    if (t && g() != t) gid_ = -1;
}

void 战争迷雾::关闭() {
    显示_ = false;
    gid_ = -1;
}

void 战争迷雾::复位() {
    r_ = 12;
    gid_ = -1;
    显示_ = false;
    已开始_ = false;
    缩放_ = 0;
    中心_ = {};
}

战争迷雾& 默认迷雾() {
    static 战争迷雾 f;
    return f;
}

float 迷雾幕绘制::半径() const {
    if (!fog) return 0;
    return fog->缩放() > 0 ? 1.5f * fog->缩放() : static_cast<float>(fog->r());
}

bool 迷雾幕绘制::显示中() const {
    return fog && fog->显示() && !(全局::O && 全局::O->showF);
}

namespace {

struct 幕顶点 {
    std::vector<gfx::Vertex> v;
    void 三角(Vec2 a, uint32_t ca, Vec2 b, uint32_t cb, Vec2 c, uint32_t cc) {
        v.push_back({a, ca});
        v.push_back({b, cb});
        v.push_back({c, cc});
    }
    // A convex quad a b c d in order.
    void 四边(Vec2 a, uint32_t ca, Vec2 b, uint32_t cb, Vec2 c, uint32_t cc, Vec2 d, uint32_t cd) {
        三角(a, ca, b, cb, c, cc);
        三角(a, ca, c, cc, d, cd);
    }
};

}  // namespace

void 迷雾幕绘制::Draw(gfx::DrawList& out) const {
    if (!显示中() || 颜色.a <= 0) return;
    const Vec2 c = fog->视野().xy();
    const float R = std::max(半径(), 0.f);
    const float inner = std::max(R - std::max(柔边, 0.f), 0.f);
    // The region to cover: the view (with a margin for rounding), else a wide square around the disc.
    float x0 = c.x - 无视图半宽, x1 = c.x + 无视图半宽, y0 = c.y - 无视图半宽, y1 = c.y + 无视图半宽;
    if (View* st = View::Current()) {
        const gfx::Camera& cam = st->camera();
        const float hh = cam.orthographicSize * 1.05f + 1, hw = hh * cam.aspect();
        x0 = cam.position.x - hw, x1 = cam.position.x + hw;
        y0 = cam.position.y - hh, y1 = cam.position.y + hh;
    }
    // The frame around the disc's bounding square reaches the view's edges (and at least the square).
    x0 = std::min(x0, c.x - R), y0 = std::min(y0, c.y - R);
    x1 = std::max(x1, c.x + R), y1 = std::max(y1, c.y + R);
    const uint32_t full = gfx::Pack(颜色), clear = gfx::Pack(颜色.WithAlpha(0));
    幕顶点 m;
    // Outside the square: four trapezoids from its sides to the frame's. Every piece of the veil shares
    // its edges with the next, so no seam of double or missing veil shows.
    const Vec2 s00{c.x - R, c.y - R}, s10{c.x + R, c.y - R}, s11{c.x + R, c.y + R}, s01{c.x - R, c.y + R};
    const Vec2 o00{x0, y0}, o10{x1, y0}, o11{x1, y1}, o01{x0, y1};
    m.四边(s00, full, s10, full, o10, full, o00, full);
    m.四边(s10, full, s11, full, o11, full, o10, full);
    m.四边(s11, full, s01, full, o01, full, o11, full);
    m.四边(s01, full, s00, full, o00, full, o01, full);
    // Inside the square: rays from the centre cut it into quads between the soft edge, the rim and the
    // square. Starting at 45 degrees with a multiple of four rays puts a ray on every corner.
    if (R > 0) {
        const int n = std::clamp((out.SegmentsFor(R) + 3) / 4 * 4, 16, 256);
        std::vector<Vec2> dir(static_cast<size_t>(n) + 1);
        for (int i = 0; i <= n; ++i) {
            const float a =
                std::numbers::pi_v<float> / 4 + 2 * std::numbers::pi_v<float> * float(i) / float(n);
            dir[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
        }
        auto rim = [&](size_t i, float r) { return c + dir[i] * r; };
        // Exactly on the square's sides and corners, so its points meet the trapezoids' edges.
        const Vec2 corner[4] = {s11, s01, s00, s10};
        auto square = [&](size_t i) {
            if (i % static_cast<size_t>(n / 4) == 0) return corner[i / static_cast<size_t>(n / 4) % 4];
            const Vec2 d = dir[i];
            if (std::abs(d.x) >= std::abs(d.y))
                return Vec2{c.x + std::copysign(R, d.x), c.y + d.y * R / std::abs(d.x)};
            return Vec2{c.x + d.x * R / std::abs(d.y), c.y + std::copysign(R, d.y)};
        };
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            m.四边(rim(i, R), full, rim(i + 1, R), full, square(i + 1), full, square(i), full);
            if (R > inner)
                m.四边(rim(i, inner), clear, rim(i + 1, inner), clear, rim(i + 1, R), full, rim(i, R), full);
        }
    }
    out.FillTriangles(gfx::Space::World, m.v.data(), m.v.size());
}

void 迷雾幕::Update(float) {
    if (r.fog && r.fog->显示()) r.fog->Update();
}

迷雾幕* 建迷雾幕(GameObject* parent, 战争迷雾* fog) {
    GameObject* go = GameObject::Create("迷雾幕", parent);
    迷雾幕* v = go->AddComponent<迷雾幕>();
    v->r.fog = fog ? fog : &默认迷雾();
    v->r.sortingLayer = 1;
    return v;
}

void 注册门城模板() {
    if (!Templates::Has("UI/工具/门城"))
        Templates::Register("UI/工具/门城", [](GameObject& go) { go.AddComponent<DoorCity>(); });
}

namespace {
// There before any set-up asks for it; a test that cleared the templates registers it again.
[[maybe_unused]] const bool k门城已注册 = (注册门城模板(), true);
}  // namespace

}  // namespace fh
