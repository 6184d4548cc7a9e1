// The map's own pieces drawn plainly: roads, route lines and terrain zones.

#include "game/battle/map_draw.h"

#include <array>
#include <string>

#include "engine/core/physics/trigger_world.h"
#include "engine/sdl/components.h"
#include "game/battle/city.h"
#include "game/battle/floating_text.h"
#include "game/battle/global.h"
#include "game/battle/terrain.h"
#include "game/battle/town.h"
#include "records/text_tables.h"

namespace fh {

namespace {

// Under the cities (order 0) and troops; roads under route lines.
constexpr int k地形层序 = -20, k道路层序 = -10, k路标层序 = -5;

void 条(GameObject& g, Color color, int order) {
    SpriteRenderer* s = g.AddComponent<SpriteRenderer>();
    (*s)->shape = gfx::Shape::Rect;
    (*s)->color = color;
    (*s)->sortingOrder = order;
    g.localScale = {0.1f, 0.1f, 1};
}

}  // namespace

void 注册地图模板() {
    if (!Templates::Has("零件/道路"))
        Templates::Register("零件/道路", [](GameObject& g) {
            条(g, {0.62f, 0.52f, 0.36f, 0.6f}, k道路层序);
        });
    // The owner's colour is laid over the white when the line is drawn.
    if (!Templates::Has("零件/路标"))
        Templates::Register("零件/路标", [](GameObject& g) { 条(g, {1, 1, 1, 0.6f}, k路标层序); });
    注册漂浮模板();
    注册城镇模板();
}

void 画全图道路(全局& o) {
    for (城* c : o.listC)
        if (c) c->邻城画路(true);
}

Color 地形色(int kind) {
    static constexpr std::array<Color, 7> k色{{
        {0.5f, 0.5f, 0.5f, 0.25f},     // 无
        {0.2f, 0.45f, 0.9f, 0.45f},    // 水
        {0.45f, 0.35f, 0.25f, 0.5f},   // 山
        {0.1f, 0.5f, 0.15f, 0.45f},    // 林
        {0.55f, 0.15f, 0.65f, 0.45f},  // 毒
        {0.92f, 0.95f, 1.f, 0.5f},     // 雪
        {0.9f, 0.78f, 0.45f, 0.45f},   // 沙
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
    SpriteRenderer* s = go->AddComponent<SpriteRenderer>();
    (*s)->shape = gfx::Shape::Rect;
    (*s)->size = size;
    (*s)->color = 地形色(kind);
    (*s)->sortingOrder = k地形层序;
    if (kind > 0 && kind < int(文字::地形.size())) {
        GameObject* label = GameObject::Create("地形名", go);
        label->localPosition = {0, size.y * 0.5f - 0.5f, 0};
        WorldText* t = label->AddComponent<WorldText>();
        (*t)->text = std::string(文字::地形[size_t(kind)]);
        (*t)->height = 0.6f;
        (*t)->color = {1, 1, 1, 0.7f};
        (*t)->sortingOrder = k地形层序 + 1;
    }
    return z;
}

}  // namespace fh
