// The map's own pieces: roads, route lines and terrain zones.

#include "game/battle/map_draw.h"

#include <array>
#include <string>

#include "engine/core/physics/trigger_world.h"
#include "engine/draw/components.h"
#include "game/battle/city.h"
#include "game/battle/floating_text.h"
#include "game/battle/global.h"
#include "game/battle/map_effects.h"
#include "game/battle/terrain.h"
#include "game/battle/terrain_draw.h"
#include "game/battle/town.h"
#include "records/text_tables.h"

namespace fh {

namespace {

// A road's lighter surface inside its darker edge (the road's own bar): as long as the bar, half as wide,
// read from the bar when drawn since the road is sized after it is made.
class 路面画 final : public gfx::Renderer {
  public:
    using Renderer::Renderer;
    const gfx::Sprite* edge = nullptr;
    Color color{0.86f, 0.77f, 0.58f, 0.95f};
    void Draw(gfx::DrawList& out) const override {
        if (!edge || !edge->visible) return;
        const Vec2 h{edge->size.x * 0.25f, edge->size.y * 0.5f};
        const Vec2 c[4] = {transform.Apply({-h.x, -h.y}), transform.Apply({h.x, -h.y}),
                           transform.Apply({h.x, h.y}), transform.Apply({-h.x, h.y})};
        out.FillConvex(c, 4, color);
    }
};
class 路面 final : public RendererComponent<路面画> {};

void 条(GameObject& g, Color color, int order) {
    SpriteRenderer* s = g.AddComponent<SpriteRenderer>();
    (*s)->shape = gfx::Shape::Rect;
    (*s)->color = color;
    (*s)->sortingOrder = order;
    g.SetLocalScale({0.1f, 0.1f, 1});
}

}  // namespace

void 注册地图模板() {
    if (!Templates::Has("零件/道路"))
        Templates::Register("零件/道路", [](GameObject& g) {
            条(g, {0.42f, 0.32f, 0.2f, 0.85f}, k道路层序);
            GameObject* surface = GameObject::Create("路面", &g);
            路面* p = surface->AddComponent<路面>();
            (*p)->edge = &g.GetComponent<SpriteRenderer>()->r;
            (*p)->sortingOrder = k路面层序;
        });
    // The owner's colour is laid over the white when the line is drawn.
    if (!Templates::Has("零件/路标"))
        Templates::Register("零件/路标", [](GameObject& g) { 条(g, {1, 1, 1, 0.6f}, k路标层序); });
    注册漂浮模板();
    注册城镇模板();
    注册特效模板();
}

void 画全图道路(全局& o) {
    for (城* c : o.listC)
        if (c) c->邻城画路(true);
}

Color 地形色(int kind) {
    // The washes the painted zones are laid in.
    static constexpr std::array<Color, 7> k色{{
        {0.5f, 0.5f, 0.5f, 0.3f},      // 无
        {0.42f, 0.58f, 0.66f, 0.78f},  // 水: muted blue
        {0.6f, 0.55f, 0.44f, 0.55f},   // 山: grey ochre under the ink
        {0.42f, 0.52f, 0.36f, 0.6f},   // 林: jade green
        {0.34f, 0.37f, 0.28f, 0.78f},  // 毒: murky green
        {0.9f, 0.91f, 0.9f, 0.82f},    // 雪: grey white
        {0.84f, 0.7f, 0.46f, 0.72f},   // 沙: warm ochre
    }};
    return kind >= 0 && kind < int(k色.size()) ? k色[size_t(kind)] : k色[0];
}

地形* 建地形区(GameObject* parent, int kind, Vec2 center, Vec2 size, float 概率, float 损伤) {
    GameObject* go = GameObject::Create("地形", parent);
    go->SetPosition({center.x, center.y, 0});
    if (physics::TriggerWorld* w = physics::TriggerWorld::Current()) {
        auto* col =
            go->AddComponent<physics::TriggerCollider>(w->layers().Id(k路径层), physics::Motion::Static);
        col->AddBox(size * 0.5f);
    }
    地形* z = go->AddComponent<地形>();
    z->terrain = kind;
    z->概率 = 概率;
    z->损伤 = 损伤;
    const Vec2 h = size * 0.5f;
    const Vec2 box[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    const Vec2 at[4] = {center + box[0], center + box[1], center + box[2], center + box[3]};
    画地形(*go, kind, box, 地形种子(kind, at));
    return z;
}

}  // namespace fh
