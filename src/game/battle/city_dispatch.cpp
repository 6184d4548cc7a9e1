// Every troop leaves a city through 城.出兵: the player's shots and routes, the computer's attacks, raids,
// evacuations and skills.

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "records/tool.h"

namespace fh {

namespace {

// Whether the main target of a large faction g moves to c, the player's city or another one.
bool 选为主攻(const 全局& o, const 国x& g, const 城& c) {
    const bool 玩家城 = c.S->所属 == o.player;
    const auto& rank = o.势力强弱;
    const int 幸运 = o.mode ? o.mode->玩家幸运 : 0;
    if (幸运 >= 1 && 玩家城 && rank.size() >= 3 && rank[0].i1 != o.player && rank[1].i1 != o.player) {
        const 国x* gp = o.Gx(o.player);
        // A faction that recruits nobody yet counts as recruiting one, so the odds stay finite.
        const float r =
            (static_cast<float>(gp ? gp->征兵 : 0) / static_cast<float>(std::max(g.征兵, 1)) * 2.f) /
            static_cast<float>(幸运);
        return Random::Range(0.f, 1.f) >= 1 - r;
    }
    return 玩家城 || rank.empty() || rank[0].i1 != o.player;
}

}  // namespace

兵* 城::兵模(int 兵种) {
    全局* o = 全局::O;
    if (!o) return nullptr;
    static const char* const k模板[] = {"步兵", nullptr, "弓兵", "长矛兵", "冲车", "象骑兵"};
    std::string path = o->兵原型;
    const bool 分兵种 = !(o->mode && o->mode->禁止兵种);
    if (分兵种 && 兵种 >= 0 && 兵种 < 6 && k模板[兵种] && Templates::Has(k模板[兵种])) path = k模板[兵种];
    if (!Templates::Has(path)) return nullptr;
    GameObject* go = Templates::Instantiate(path, o->兵表);
    if (!go) return nullptr;
    兵* b = go->GetComponent<兵>();
    if (!b) Destroy(go);
    return b;
}

兵* 城::出兵(int b, 城* c, bool 手动) {
    全局* o = 全局::O;
    if (b < 1 || !c || !o) return nullptr;
    const int sent = std::min(b, S->兵力);
    // An empty city sends no troop of nobody.
    if (sent < 1) return nullptr;
    // The troop object first: without one the soldiers stay in the city instead of vanishing.
    兵* troop = 兵模(S->兵种);
    if (!troop) return nullptr;
    S->兵力 -= sent;
    troop->出发 = this;

    const Vec3 p0 = position();
    const Vec3 p1 = c->position();
    const Vec2 d = (p1 - p0).xy();
    const float d2 = d.x * d.x + d.y * d.y;
    const Vec2 start = d2 > 0.64f ? p0.xy() + d * (0.8f / std::sqrt(d2)) : p1.xy();
    troop->gameObject().SetPosition({start.x, start.y + 0.16f, 0});

    troop->目标 = c;
    troop->S->兵种 = S->兵种;
    troop->S->speed = 1;
    troop->S->所属 = S->所属;
    troop->S->兵力 = sent;
    troop->S->毒圈 = S->毒圈;
    troop->S->出发id = S->id;
    troop->S->目标id = c->S->id;
    o->listB.push_back(troop);
    变兵力();

    国x* g = o->Gx(S->所属);
    if (g && g->城数 >= 10 && c->S->所属 != S->所属 &&
        (!g->势力目标 || (g->主攻t > 120 && g->势力目标 != c)) && 选为主攻(*o, *g, *c)) {
        g->势力目标 = c;
        g->中转城 = c->最近城市(S->所属, 1);
        g->主攻t = 1;
    }

    if (S->所属 != o->player && c->S->所属 == o->player && o->player != 0) troop->画警告线();
    if (c->S->所属 != o->player) c->S->政策 = 0;
    c->邻城补充(this, true);

    if (g && g->都城 == S->id) {
        bool 亲征 = false;
        if (S->所属 != o->player)
            亲征 = sent > S->兵力 + 100;
        else if (手动)
            亲征 = o->领袖亲征;
        else
            亲征 = o->领袖路线亲征 && g->王血 >= g->王血max / 10;
        if (亲征) 亲征处理(troop);
    }
    return troop;
}

void 城::亲征处理(兵* obj) {
    全局* o = 全局::O;
    国x* g = o ? o->Gx(S->所属) : nullptr;
    if (!g || !obj) return;
    g->都城 = -1;
    g->行在 = obj->S->id;
    if (皇冠) 皇冠->SetActive(false);
    if (皇冠old) 皇冠old->SetActive(false);
    obj->王血变();
}

void 城::定时路线(float dt) {
    if (定时目标s.empty()) {
        S->出兵间隔t = 0;
        return;
    }
    const int reserve = Tool::SaturateToInt(static_cast<double>(S->最低守军) * S->实际max + 0.5);
    const int available = Tool::SaturatingSub(S->兵力, S->新进兵力);
    const bool due = S->出兵间隔t > S->出兵间隔 || (S->出兵间隔t > 1 && available >= S->实际max);
    if (!due) {
        S->出兵间隔t += dt;
        return;
    }
    // Too few to give every target a man: the timer stays due and the city fires as soon as it can.
    if (available < static_cast<int>(定时目标s.size())) return;

    const bool 补兵 = 全局::O && 全局::O->mode && 全局::O->mode->智能补兵;
    std::vector<城*> targets;
    for (城* t : 定时目标s) {
        if (!t) continue;
        if (补兵 && t->S->所属 == S->所属 && t->S->兵力 >= t->S->实际max) continue;
        targets.push_back(t);
    }
    if (targets.empty()) {
        S->出兵间隔t -= 1;
        return;
    }
    const int each = std::min(available, S->兵力 - reserve) / static_cast<int>(targets.size());
    for (城* t : targets) 出兵(each, t, false);
    S->出兵间隔t = 0;
}

}  // namespace fh
