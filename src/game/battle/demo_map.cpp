/*
 * Builds a small fixed battle map from a constant city table and a leader table, and hands out the
 * terrain zones that go with it. 演示地图 allocates new records on every call, so changing one result
 * leaves the next untouched, while 演示地形表 returns a single read-only list built on first use.
 */
#include "game/battle/demo_map.h"

namespace fh {

namespace {
struct 城表项 {
    const char* name;
    float x, y;
    int owner, 兵力, 人口, 类型;
};
constexpr 城表项 k城[] = {
    {"洛阳", 0, 0, 1, 5000, 200000, 1},   {"许昌", 6, 2, 1, 2000, 80000, 0},
    {"长安", -7, 1, 2, 4000, 150000, 1},  {"汉中", -12, -5, 2, 1500, 60000, 0},
    {"建业", 12, -4, 3, 3000, 120000, 1}, {"宛城", 3, -6, 0, 800, 50000, 0},
    {"襄阳", -3, -10, 0, 1200, 70000, 0}, {"寿春", 10, 6, 0, 600, 40000, 0},
};
constexpr const char* k领袖[4] = {"", "刘备", "曹操", "孙权"};
}  // namespace

Ref<战役> 演示地图() {
    auto m = New<战役>();
    m->name = "演示地图";
    m->author = "";
    m->创建时间 = DateTime{};
    m->id = 0;
    m->player = 1;
    m->起始时间 = 190;
    for (const 城表项& e : k城) {
        auto c = New<城Data>();
        c->nameX = e.name;
        c->位置x = e.x;
        c->位置y = e.y;
        c->所属 = e.owner;
        c->兵力 = e.兵力;
        c->基础max = 8000;
        c->实际max = 8000;
        c->人口 = e.人口;
        c->类型 = e.类型;
        c->最大城防 = c->城防 = e.类型 == 1 ? 1000 : 0;
        c->征兵速率 = 10;
        c->税金 = 100;
        m->listCd->push_back(c);
    }
    // Factions are pushed in id order, so an owner number in the city table is also that faction's
    // index in listGx.
    for (int id = 0; id < 4; ++id) {
        auto p = New<Person>();
        p->NameX = k领袖[id];
        p->mode = 1;
        // Faction 2's leader gets 20 + 5 × 2 = 30 in each attribute; faction 0 is created with a
        // null leader.
        for (int i = 0; i < 6; ++i) (*p->属性)[static_cast<size_t>(i)] = 20 + 5 * id;
        auto g = New<国x>(id, 0, 0, id == 0 ? Ref<Person>() : p);
        g->金 = 1000;
        m->listGx->push_back(g);
    }
    return m;
}

const std::vector<演示地形>& 演示地形表() {
    static const std::vector<演示地形> k{
        {1, {-3.5f, 1.5f}, {1.6f, 5}},  // a river between 洛阳 and 长安
        {2, {-8, -8}, {4, 2.5f}},       // hills south of 汉中
        {3, {7, -2}, {2.5f, 2.5f}},     // woods on the way to 建业
        {6, {2, -9}, {3, 1.5f}},        // sand by 襄阳
    };
    return k;
}

}  // namespace fh
