/*
 * Carries out circular strikes on troops and runs the timed buffs of cities. Each strike settles
 * which faction cast it, gathers the troops inside the circle and then changes them one by one. A
 * buff runs as a component on a child object of its city: frame time adds up in its record, its
 * effects fire when an interval is due, and the record leaves the city's list when its life is
 * spent. The two buff queries read that same list, so they depend on Tick removing what has run
 * out.
 */
#include "game/battle/area_skills.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/physics/trigger_world.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/map_effects.h"
#include "game/battle/troop.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"

namespace fh {

namespace {

int 施放势力(int 施放者) {
    // -1 names the player's faction.
    if (施放者 == -1 && 全局::O) return 全局::O->player;
    return 施放者;
}

// The troops whose colliders overlap the circle, gathered before any is changed.
std::vector<兵*> 圈内兵(Vec3 v, float r) {
    std::vector<兵*> out;
    physics::TriggerWorld* w = physics::TriggerWorld::Current();
    if (!w) return out;
    w->SyncTransforms();
    std::vector<physics::Hit> hits;
    w->grid().OverlapCircle(v.xy(), r, physics::kAllLayers, hits);
    for (const auto& h : hits) {
        GameObject* go = w->ObjectOf(h.collider);
        if (!go) continue;
        兵* b = go->GetComponent<兵>();
        // A troop with several colliders in the circle gives several hits; the search keeps it to
        // one entry, so one strike changes it once.
        if (b && b->S && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    }
    return out;
}

void 冲击(Vec3 v, float r) {
    if (!Templates::Has("Skill/冲击")) return;
    GameObject* parent = 全局::O ? 全局::O->特效 : nullptr;
    GameObject* fx = Templates::Instantiate("Skill/冲击", parent, Vec3{v.x, v.y, 0});
    if (!fx) return;
    // The template's own scale is multiplied by half the radius: r = 4 doubles it.
    const float s = 0.5f * r;
    fx->SetLocalScale({fx->localScale().x * s, fx->localScale().y * s, fx->localScale().z * s});
    if (auto* p = fx->GetComponent<暂停>()) p->maxT = 1;
}

// Men are whole: a thousandth of a man is rounding noise of the float factors (0.9 x 1000 keeps 900).
int 截断(double v) {
    // Only NaN differs from itself; it becomes 0 here because it would pass through the clamp and
    // has no defined conversion to int.
    if (!(v == v)) return 0;
    // The nudge points away from zero, since the cast cuts towards it: 899.9999 becomes 900.0009
    // and yields 900.
    v += v >= 0 ? 1e-3 : -1e-3;
    return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The buff queries dereference every record, effect and value list without checks, so the whole
// list is examined before they start.
bool 列表完整(const 城& c) {
    for (const auto& b : *c.S->buffs) {
        if (!b || !b->xg) return false;
        for (const auto& e : *b->xg)
            if (!e || !e->l) return false;
    }
    return true;
}

}  // namespace

void AreaSkills::范围伤害(Vec3 v, float r, float x, int y, int 施放者, bool 免伤, bool 显示) {
    施放者 = 施放势力(施放者);
    if (显示) 冲击(v, r);
    for (兵* t : 圈内兵(v, r)) {
        // A troop already on its way out was settled once; a second blow would count it twice.
        if (t->S->dying) continue;
        const int 所属 = t->S->所属;
        if (免伤 && 所属 == 施放者) continue;
        const double b = 1 + 技能结算P(效果码::受技能伤害, 所属);
        if (b <= 0) continue;
        const int before = t->S->兵力;
        // b scales both parts of the strike. With b = 1, x = -0.1, y = -50 and 1000 men: 0.9 x 950
        // = 855 left.
        const int after = 截断((b * x + 1) * (b * y + before));
        t->HurtXby(after, nullptr, 2);
        if (所属 == 施放者) continue;
        // The men the strike actually took: the loss is never more than the troop had.
        const int64_t lost = static_cast<int64_t>(before) - std::max(after, 0);
        if (lost > 0)
            if (国x* g = 全局::O ? 全局::O->Gx(施放者) : nullptr) g->sk_kill += lost;
    }
}

void AreaSkills::范围加减速(Vec3 v, float r, float x, float y, int 施放者, bool 对敌, bool 对己, bool 显示) {
    施放者 = 施放势力(施放者);
    if (显示) 冲击(v, r);
    for (兵* t : 圈内兵(v, r)) {
        const bool own = t->S->所属 == 施放者;
        if (!(own ? 对己 : 对敌)) continue;
        float 速度 = 1;
        // A troop type outside the table keeps the base speed of 1.
        if (全局::O && t->S->兵种 >= 0 && t->S->兵种 < static_cast<int>(全局::O->listBZ.size()))
            速度 = 全局::O->listBZ[static_cast<size_t>(t->S->兵种)].速度;
        const float s =
            (1 + 兵::技能战力(效果码::移动速度, t->S->所属, 0, t, nullptr, nullptr, nullptr)) * 速度;
        // The speed is rebuilt from the type's base and not from the current value, so repeated
        // casts replace each other instead of piling up. With s = 2, x = -0.5 and y = 0 it becomes
        // 1; the floor of 0.1 keeps a troop from standing still or going backwards.
        t->S->speed = std::max((x + 1) * s + y, 0.1f);
    }
}

void AreaSkills::范围撤退(Vec3 v, float r, int 施放者) {
    施放者 = 施放势力(施放者);
    for (兵* t : 圈内兵(v, r)) {
        if (t->S->所属 == 施放者 || t->S->dying || !t->出发 || !t->目标) continue;
        const Vec2 p = v.xy();
        const float d出发 = Vec2::Distance(t->出发->position().xy(), p);
        const float d目标 = Vec2::Distance(t->目标->position().xy(), p);
        // Both distances are taken from the circle's centre, not from the troop. With the origin 8
        // away and the target 3 away the troop turns back; at equal distances it marches on.
        if (d出发 > d目标) t->撤退();
    }
}

void AreaSkills::启动Buff(城& c, const Ref<城buffX>& buff) {
    // The buff needs no look of its own: a plain child object carries it.
    GameObject* go = GameObject::Create("城buff", &c.gameObject());
    auto* b = go->AddComponent<城buff>();
    // This replaces the record the component made for itself; Tick later looks for this one in the
    // city's list to remove it.
    b->S = buff;
    b->c = &c;
}

float AreaSkills::Buff技能结算(const 城& c, int id, float x) const {
    return 城buff::技能结算(&c, id, x);
}

float AreaSkills::Buff技能结算xs(const 城& c, int id) const {
    return 城buff::技能结算xs(&c, id);
}

AreaSkills& 默认区域() {
    static AreaSkills a;
    return a;
}

// ---- The buff object ----

void 城buff::Start() {
    // A city already set by 启动Buff is kept; the parent is searched only when there is none.
    if (!c && gameObject().parent()) c = gameObject().parent()->GetComponent<城>();
}

void 城buff::Update(float dt) {
    if (!Tick(dt)) Destroy(&gameObject());
}

bool 城buff::Tick(float dt) {
    if (!S || !c || !c->S) return false;
    S->t += dt;
    // The effect is due once t rises above zero. From t = 0 with an interval of 1, a tick of 0.1
    // fires at once and leaves t at -0.9. The remainder carries over, and one call fires at most
    // once however long dt is.
    if (S->t <= 0) return true;
    S->t -= S->间隔;
    // While the wind-up lasts, a due interval is spent on it: no effect fires and no life is used.
    // A wind-up of 2 with an interval of 1 swallows two firings.
    if (S->前摇 > 0) {
        S->前摇 -= S->间隔;
        return true;
    }
    国x* g = 全局::O ? 全局::O->Gx(S->释放者) : nullptr;
    if (S->xg)
        for (const auto& e : *S->xg)
            if (e) 触发处理2(*e, nullptr, 0, g, nullptr, c, nullptr, nullptr, nullptr, 0, 0);
    // Life is charged after the effects, so a life of 3 with an interval of 1 fires three times,
    // and a life of 0 still fires once.
    S->life -= S->间隔;
    // A zero or negative interval would never spend the life.
    if (S->life > 0 && S->间隔 > 0) return true;
    if (c->S->buffs) {
        auto& l = *c->S->buffs;
        l.erase(std::remove(l.begin(), l.end(), S), l.end());
    }
    return false;
}

float 城buff::技能结算(const 城* c, int id, float x) {
    if (!c || !c->S || c->S->buffs.Count() == 0) return x;
    if (!列表完整(*c)) {
        Log::Debug("出现bug");
        return x;
    }
    // Percentages add up instead of multiplying, and flat amounts are not scaled by them. For x =
    // 100, entries of +20%, -50% and a flat 10 give 10 + 0.7 x 100 = 80. A percentage sum below
    // zero counts as zero.
    float pct = 1, flat = 0;
    for (const auto& b : *c->S->buffs) {
        if (b->前摇 > 0) continue;
        for (const auto& e : *b->xg) {
            if (e->id != id || e->l.Count() == 0) continue;
            if (e->百分比)
                pct += (*e->l)[0];
            else
                flat += (*e->l)[0];
        }
    }
    return flat + std::max(pct, 0.f) * x;
}

float 城buff::技能结算xs(const 城* c, int id) {
    if (!c || !c->S || c->S->buffs.Count() == 0) return 1;
    if (!列表完整(*c)) {
        Log::Debug("出现bug");
        return 1;
    }
    float s = 0;
    for (const auto& b : *c->S->buffs)
        for (const auto& e : *b->xg)
            if (e->id == id && e->百分比 && e->l.Count() > 0) s += (*e->l)[0];
    // Only percentage entries enter the factor: 0.3 and -0.1 give 1.2. A sum under -1 stops at 0,
    // so a bonus never changes sign.
    return std::max(1 + s, 0.f);
}

}  // namespace fh
