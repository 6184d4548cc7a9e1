// Every city works out its own one-way list of neighbours by measuring straight lines to the cities
// around it: a line costs its length plus the terrain it crosses, and a third city on it blocks it.

#include <algorithm>

#include "engine/core/physics/trigger_world.h"
#include "game/battle/city.h"
#include "game/battle/commands.h"
#include "game/battle/global.h"
#include "game/battle/terrain.h"

namespace fh {

namespace {

void 探针(城* c, bool on) {
    if (!c || !c->检测路径) return;
    if (auto* col = c->检测路径->GetComponent<physics::TriggerCollider>()) col->SetEnabled(on);
}

// Every probe on or off; switching them on also brings the grid up to the objects' places, once for
// all the casts that follow.
void 全部探针(bool on) {
    if (!全局::O) return;
    for (城* c : 全局::O->listC) 探针(c, on);
    if (physics::TriggerWorld* w = physics::TriggerWorld::Current(); w && on) w->SyncTransforms();
}

template <class T>
T* 本或父(GameObject* go) {
    if (!go) return nullptr;
    if (T* t = go->GetComponent<T>()) return t;
    return go->parent() ? go->parent()->GetComponent<T>() : nullptr;
}

// The cost of the straight line from a to b: its length, plus 损伤 × 20 + 1 for every terrain zone it
// crosses, plus 阻挡 (and the scan stops there) for the first third city on it.
float 路径代价(城& a, 城& b, float 阻挡) {
    float d = Vec2::Distance(a.position().xy(), b.position().xy());
    physics::TriggerWorld* w = physics::TriggerWorld::Current();
    if (!w) return d;
    static std::vector<physics::RayHit> hits;
    w->grid().LineCast(a.position().xy(), b.position().xy(), w->layers().Mask({k路径层}), hits);
    for (const auto& h : hits) {
        GameObject* go = w->ObjectOf(h.collider);
        if (!go) continue;
        城* owner = go->parent() ? go->parent()->GetComponent<城>() : nullptr;
        if (owner && owner != &a && owner != &b) {
            d += 阻挡;
            break;
        }
        if (const 地形* t = 本或父<地形>(go)) d += t->损伤 * 20 + 1;
    }
    return d;
}

}  // namespace

void 路::初始化() {
    全局* o = 全局::O;
    if (!o) return;
    全部探针(true);
    for (城* c : o->listC)
        if (c) c->检测邻城();
    全部探针(false);
}

void 城::检测邻城() {
    邻城.clear();
    全局* o = 全局::O;
    if (!o) return;
    for (城* k : o->listC) {
        if (!k || k == this) continue;
        if (Vec2::Distance(position().xy(), k->position().xy()) >= 15) continue;
        const float d = 路径代价(*this, *k, 1000);
        if (d < 100) 邻城.emplace_back(k->S->id, d);
    }
    // Equal costs keep the order of listC, so every run builds the same lists.
    std::stable_sort(邻城.begin(), 邻城.end(), [](const 路& a, const 路& b) { return a.d < b.d; });
    // The farther the next candidates, the fewer links: at least the two cheapest, at most six.
    struct Cut {
        size_t at;
        float over;
    };
    static constexpr Cut kCuts[] = {{3, 17}, {4, 14}, {5, 11}, {6, 9}};
    size_t keep = 邻城.size();
    bool cut = false;
    for (const Cut& c : kCuts)
        if (邻城.size() >= c.at && 邻城[c.at - 1].d > c.over) {
            keep = c.at - 1;
            cut = true;
            break;
        }
    if (!cut && 邻城.size() >= 7) keep = 6;
    邻城.resize(keep);
}

void 城::邻城补充(城* c, bool battle) {
    if (!c || c == this || c->S->所属 == S->所属 || c->S->毒圈) return;
    if (路::C(邻城, c->S->id) < 0) {
        const float back = 路::C(c->邻城, S->id);
        if (back > 0) {
            邻城.emplace_back(c->S->id, back);
        } else {
            全部探针(true);
            邻城.emplace_back(c->S->id, 路径代价(*this, *c, 200));
            全部探针(false);
        }
    }
    if (battle) S->前线 = 0;
}

bool 城::邻城contain(int idx) const {
    return 路::C(邻城, idx) >= 0;
}

void 城::邻城画路(bool id) {
    if (!道路容器) return;
    for (size_t i = 道路容器->children().size(); i-- > 0;) Destroy(道路容器->children()[i].get());
    for (const 路& r : 邻城) {
        城* k = 城::由id(r.id);
        if (!k) continue;
        if (!id || S->id >= k->S->id) 画路(position(), k->position());
    }
}

void 城::画路(Vec3 pos0, Vec3 pos) {
    线段("零件/道路", 道路容器 ? 道路容器 : &gameObject(), pos0, pos,
         {2, 10 * Vec2::Distance(pos0.xy(), pos.xy())}, nullptr);
}

}  // namespace fh
