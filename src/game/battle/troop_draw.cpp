// The troop as drawn (only where a view draws it): a plate and frame in the owner's colour, a ring, a body
// that flashes red when hit, a soldier figure with the type's marker, the strength label and the leader's
// crown. The templates "兵" and one per troop type build the object with its collider and the troop
// component.

#include <array>

#include "engine/core/physics/trigger_world.h"
#include "engine/draw/components.h"
#include "engine/draw/view.h"
#include "game/battle/art_paths.h"
#include "game/battle/draw_parts.h"
#include "game/battle/troop_detail.h"

namespace fh {

namespace {

constexpr const char* k兵层 = "troop";
constexpr int kOrder = 30;

// Per troop type: the figure's colour and the marker's shape, so types tell apart at a glance.
constexpr std::array<Color, 6> k类型色{{{0.85f, 0.85f, 0.85f, 1},
                                        {0.75f, 0.55f, 0.3f, 1},
                                        {0.45f, 0.75f, 0.35f, 1},
                                        {0.6f, 0.6f, 0.8f, 1},
                                        {0.55f, 0.4f, 0.3f, 1},
                                        {0.6f, 0.6f, 0.6f, 1}}};
constexpr std::array<gfx::Shape, 6> k类型形{gfx::Shape::Circle,  gfx::Shape::Diamond, gfx::Shape::Flag,
                                            gfx::Shape::Polygon, gfx::Shape::Rect,    gfx::Shape::Ring};

void 建兵(GameObject& go) {
    if (physics::TriggerWorld* w = physics::TriggerWorld::Current()) {
        physics::Layers& layers = w->layers();
        const int 层 = layers.Id(k兵层);
        // The road probe measures between cities only.
        layers.SetCollides(层, layers.Id(k路径层), false);
        auto* col = go.AddComponent<physics::TriggerCollider>(层, physics::Motion::Moving);
        col->AddCircle({0, 0}, 0.3f);
    }
    go.AddComponent<兵>()->建模();
}

void 注册(const char* path) {
    Templates::Register(path, 建兵);
}

}  // namespace

void 兵::注册模板() {
    for (const char* path : {"兵", "步兵", "弓兵", "长矛兵", "冲车", "象骑兵"}) 注册(path);
}

namespace {
// Registered before any set-up asks; a test that cleared the templates registers them again.
[[maybe_unused]] const bool k模板已注册 = (兵::注册模板(), true);
}  // namespace

void 兵::建模() {
    // Renderers made without a view join a world that nothing draws: a battle run without a window keeps
    // its troops one object each.
    if (底 || !View::Current()) return;
    GameObject& go = gameObject();
    底 = 精灵(go, "底", gfx::Shape::Circle, {1.6f, 1.6f}, {1, 1, 1, 0.55f}, kOrder);
    兵框 = 精灵(go, "兵框", gfx::Shape::Ring, {1.6f, 1.6f}, {1, 1, 1, 1}, kOrder + 1);
    (*兵框)->lineWidth = 0.15f;
    环 = 精灵(go, "环", gfx::Shape::Ring, {1.9f, 1.9f}, {1, 1, 1, 1}, kOrder + 1);
    (*环)->lineWidth = 0.08f;
    兵体 = 精灵(go, "兵体", gfx::Shape::Circle, {0.7f, 0.7f}, {1, 1, 1, 1}, kOrder + 2, {0.55f, 0.45f, 0});
    (*兵体)->polygon = {{0, 0.5f}, {0.45f, -0.4f}, {-0.45f, -0.4f}};

    GameObject* fig = go.AddChild("animator");
    animator = fig->AddComponent<TroopFigure>();
    (*animator)->height = 1.3f;
    (*animator)->sortingOrder = kOrder + 3;

    GameObject* label = go.AddChild("显示");
    label->SetLocalPosition({0, -1.35f, 0});
    显示 = label->AddComponent<WorldText>();
    (*显示)->height = 0.9f;
    (*显示)->outline = {0, 0, 0, 0.8f};
    (*显示)->sortingOrder = kOrder + 4;

    皇冠 = go.AddChild("皇冠");
    皇冠->SetLocalPosition({0, 1.5f, 0});
    皇冠->SetLocalScale({0.4f, 0.4f, 1});
    auto* crown = 皇冠->AddComponent<SpriteRenderer>();
    (*crown)->shape = gfx::Shape::Polygon;
    (*crown)->polygon = {{-1, -0.6f}, {1, -0.6f}, {1.2f, 0.8f}, {0, 0.1f}, {-1.2f, 0.8f}};
    (*crown)->baseColor = {1, 0.82f, 0.2f, 1};
    (*crown)->sortingOrder = kOrder + 4;
    王血 =
        &精灵(*皇冠, "王血", gfx::Shape::Rect, {2, 0.4f}, {0.85f, 0.15f, 0.15f, 1}, kOrder + 5)->gameObject();
    皇冠->SetActive(false);
}

void troop_detail::画类型(兵& b) {
    const size_t t = b.S->兵种 >= 0 && b.S->兵种 < 6 ? static_cast<size_t>(b.S->兵种) : 0;
    if (b.兵体) {
        (*b.兵体)->shape = k类型形[t];
        (*b.兵体)->baseColor = k类型色[t];
    }
    if (b.animator) {
        (*b.animator)->body = k类型色[t];
        (*b.animator)->image = 资源::兵像(static_cast<int>(t));
    }
}

void 兵::画警告线() {
    if (!lineATK) {
        GameObject* g = gameObject().AddChild("警告线");
        lineATK = g->AddComponent<LineRenderer>();
        (*lineATK)->visible = false;
        (*lineATK)->width = 0.06f;
        (*lineATK)->startColor = {0, 0, 0, 1};
        const 国* row = 全局::O ? 全局::O->G(S->所属) : nullptr;
        (*lineATK)->endColor = row ? row->color : Color{1, 1, 1, 1};
        // Above the map and the cities, under the troops.
        (*lineATK)->sortingOrder = kOrder - 1;
        (*lineATK)->points.assign(2, Vec2{});
    }
    (*lineATK)->points.resize(2);
    (*lineATK)->points[0] = position().xy();
    (*lineATK)->points[1] = 目标 ? 目标->position().xy() : position().xy();
    (*lineATK)->visible = true;
}

}  // namespace fh
