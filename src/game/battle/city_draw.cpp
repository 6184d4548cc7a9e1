// The city as drawn: the template "城" builds the body, both label styles, crowns, wall
// bars, the selection ring, the colliders and the containers for roads and route lines; the body's shape
// follows the model picture 换模 chose. The placements and scales of the bars and crowns are set by the
// display rules (city.cpp); the shapes here are sized so those scales read well.

#include <cmath>
#include <vector>

#include "engine/core/physics/trigger_world.h"
#include "engine/draw/components.h"
#include "game/battle/art_paths.h"
#include "game/battle/city.h"
#include "game/battle/draw_parts.h"
#include "game/battle/global.h"

namespace fh {

namespace {

constexpr int kOrder体 = 10;
constexpr int kOrder标 = 20;
constexpr float k图比 = 1.6f;

WorldText* 文字(GameObject& parent, const char* name, Vec3 at, float height) {
    GameObject* g = parent.AddChild(name);
    g->SetLocalPosition(at);
    auto* t = g->AddComponent<WorldText>();
    (*t)->height = height;
    (*t)->outline = {0, 0, 0, 0.8f};
    (*t)->sortingOrder = kOrder标 + 2;
    return t;
}

// A crown with the leader-health bar under it; the bar's scale and position come from 王血变.
GameObject* 皇冠(GameObject& parent, const char* name, Vec3 at, GameObject*& bar) {
    GameObject* crown = parent.AddChild(name);
    crown->SetLocalPosition(at);
    crown->SetLocalScale({0.15f, 0.15f, 1});
    auto* s = crown->AddComponent<SpriteRenderer>();
    (*s)->shape = gfx::Shape::Polygon;
    (*s)->polygon = {{-1, -0.6f}, {1, -0.6f}, {1.2f, 0.8f}, {0, 0.1f}, {-1.2f, 0.8f}};
    (*s)->baseColor = {1, 0.82f, 0.2f, 1};
    (*s)->sortingOrder = kOrder标 + 1;
    SpriteRenderer* b =
        精灵(*crown, "王血", gfx::Shape::Rect, {2, 0.4f}, {0.85f, 0.15f, 0.15f, 1}, kOrder标 + 2);
    bar = &b->gameObject();
    return crown;
}

// A wall-bar frame holding its bar; the display rules scale both.
GameObject* 城防框(GameObject& parent, const char* name, Vec3 at, Vec2 frameSize, Vec2 barSize,
                   GameObject*& bar) {
    SpriteRenderer* frame =
        精灵(parent, name, gfx::Shape::Rect, frameSize, {0.1f, 0.1f, 0.1f, 0.8f}, kOrder标, at);
    SpriteRenderer* b = 精灵(frame->gameObject(), "城防条", gfx::Shape::Rect, barSize,
                             {0.55f, 0.75f, 0.95f, 1}, kOrder标 + 1);
    bar = &b->gameObject();
    return &frame->gameObject();
}

// The body outline for a model picture: passes are a wall with a gate, ports a pier with a mast, and
// ordinary cities a walled square that grows and gains towers with its size.
std::vector<Vec2> 轮廓(const std::string& 图, float& 尺寸) {
    if (图 == 资源::k港) {
        尺寸 = 0.8f;
        return {{-0.5f, -0.3f}, {0.5f, -0.3f}, {0.35f, 0.05f}, {0.05f, 0.5f}, {-0.35f, 0.05f}};
    }
    if (图 == 资源::k关左下 || 图 == 资源::k关右下) {
        尺寸 = 0.9f;
        const float s = 图 == 资源::k关右下 ? -1.0f : 1.0f;
        return {{-0.5f * s, -0.25f}, {0.5f * s, -0.25f}, {0.5f * s, 0.2f}, {-0.5f * s, 0.35f}};
    }
    int level = 0;
    for (int i = 0; i < 5; ++i)
        if (图 == 资源::k城模型[size_t(i)]) level = i;
    尺寸 = 0.6f + 0.1f * static_cast<float>(level);
    // More corners for bigger cities: a square, then octagons widening toward a round capital.
    const int n = 4 + 2 * level;
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 3.14159265f * (0.25f + 2.0f * static_cast<float>(i) / static_cast<float>(n));
        pts.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    return pts;
}

void 建城(GameObject& go) {
    auto* c = go.AddComponent<城>();
    c->城体 = 精灵(go, "城体", gfx::Shape::Polygon, {1, 1}, {0.78f, 0.74f, 0.66f, 1}, kOrder体);

    c->选环 =
        &精灵(go, "选环", gfx::Shape::Ring, {1.4f, 1.4f}, {1, 0.95f, 0.4f, 1}, kOrder体 - 1)->gameObject();
    c->选环->SetActive(false);

    // New style: a banner with the owner's first character, the name beside it, garrison below.
    c->城横 = go.AddChild("城横");
    c->旗色 =
        精灵(*c->城横, "旗色", gfx::Shape::Flag, {0.35f, 0.35f}, {1, 1, 1, 1}, kOrder标, {-0.55f, 0.55f, 0});
    c->显示首字 = 文字(*c->城横, "显示首字", {-0.5f, 0.63f, 0}, 0.16f);
    c->显示城名 = 文字(*c->城横, "显示城名", {0.1f, 0.62f, 0}, 0.22f);
    c->显示兵力 = 文字(*c->城横, "显示兵力", {0, -0.84f, 0}, 0.24f);
    c->标记 = 文字(*c->城横, "标记", {0.55f, 0.3f, 0}, 0.18f);
    c->调试 = 文字(*c->城横, "调试", {0, -1.1f, 0}, 0.14f);
    // Thin for a small wall cap, up to 0.15 thick.
    城防框(*c->城横, "城防框", {0, -0.62f, 0}, {6.5625f, 0.5f}, {1.75f, 1}, c->城防条);
    c->皇冠 = 皇冠(*c->城横, "皇冠", {0, 0.92f, 0}, c->王血);

    // Old style: a plate in the owner's colour framed in its second colour, the wall bar at its side. The
    // plate is scaled as a unit square (the bar's placement counts in plate widths); the texts are not.
    c->城底 = go.AddChild("城底");
    c->城底->SetLocalPosition({0, -0.75f, 0});
    GameObject* 板 = c->城底->AddChild("底板");
    板->SetLocalScale({1.0f, 0.5f, 1});
    c->框色old = 精灵(*板, "框色old", gfx::Shape::Rect, {1.08f, 1.12f}, {1, 1, 1, 1}, kOrder标 - 1);
    c->底色old = 精灵(*板, "底色old", gfx::Shape::Rect, {1, 1}, {1, 1, 1, 1}, kOrder标);
    城防框(*板, "城防框old", {0.55f, 0, 0}, {1, 1}, {1, 1}, c->城防条old);
    c->显示城名old = 文字(*c->城底, "显示城名old", {0, 0.11f, 0}, 0.2f);
    c->显示兵力old = 文字(*c->城底, "显示兵力old", {0, -0.12f, 0}, 0.2f);
    c->标记old = 文字(*c->城底, "标记old", {-0.65f, 0, 0}, 0.18f);
    // The texts take the owner's second colour on its first: a faint light edge keeps dark ones legible.
    for (WorldText* t : {c->显示城名old, c->显示兵力old}) (*t)->outline = {1, 1, 1, 0.35f};
    c->皇冠old = 皇冠(go, "皇冠old", {0, 0.7f, 0}, c->王血old);
    c->城底->SetActive(false);
    // The friendship marks show only with a text (显示标记).
    c->标记->gameObject().SetActive(false);
    c->标记old->gameObject().SetActive(false);
    c->皇冠old->SetActive(false);

    // The path probe answers road measurements only.
    c->检测路径 = go.AddChild("检测路径");
    c->道路容器 = go.AddChild("道路容器");
    c->兵线容器 = go.AddChild("兵线容器");
    if (physics::TriggerWorld* w = physics::TriggerWorld::Current()) {
        auto* body =
            go.AddComponent<physics::TriggerCollider>(w->layers().Id(k城层), physics::Motion::Static);
        body->AddCircle({0, 0}, 0.45f);
        auto* probe = c->检测路径->AddComponent<physics::TriggerCollider>(w->layers().Id(k路径层),
                                                                          physics::Motion::Static);
        probe->AddCircle({0, 0}, 0.5f);
        probe->SetEnabled(false);
    }
    c->模型图 = 资源::k城模型[0];
    c->画模型();
}

}  // namespace

void 城::注册模板() {
    Templates::Register("城", 建城);
}

namespace {
// The template is there before any set-up asks for it; a test that cleared the templates registers it again.
[[maybe_unused]] const bool k模板已注册 = (城::注册模板(), true);
}  // namespace

void 城::显示标记() {
    标记已显 = 标记文字;
    const bool old = 全局::O && 全局::O->set && 全局::O->set->oldUI;
    WorldText* on = old ? 标记old : 标记;
    WorldText* off = old ? 标记 : 标记old;
    if (off) off->gameObject().SetActive(false);
    if (!on) return;
    (*on)->text = 标记文字;
    on->gameObject().SetActive(!标记文字.empty());
}

void 城::画模型() {
    if (!城体) return;
    float 尺寸 = 1;
    std::vector<Vec2> pts = 轮廓(模型图, 尺寸);
    for (Vec2& p : pts) p = p * 尺寸;
    (*城体)->shape = gfx::Shape::Polygon;
    (*城体)->polygon = std::move(pts);
    (*城体)->size = {尺寸, 尺寸};
    // The picture, when the package has it, stands a little larger than the outline it replaces.
    (*城体)->image = 模型图;
    (*城体)->imageSize = Vec2{尺寸, 尺寸} * k图比;
}

}  // namespace fh
