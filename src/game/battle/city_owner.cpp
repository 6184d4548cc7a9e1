// Every change of a city's owner during a battle goes through 城.变更所属, which keeps the factions'
// counters, relations, capitals, rates, route lines and attack plans consistent and runs the end tests.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/art_paths.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/commands.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/tool.h"

namespace fh {

namespace {

std::string 国名(const 全局& o, int id) {
    const 国* row = o.G(id);
    return row ? row->nameX : std::string();
}

// Whether faction f drops its new main target nt after the city it attacked fell to 新主.
bool 放弃新目标(const 全局& o, const 城& nt, int 新主) {
    const bool 玩家城 = nt.S->所属 == o.player;
    const auto& rank = o.势力强弱;
    const int 幸运 = o.mode ? o.mode->玩家幸运 : 0;
    if (幸运 >= 1 && 玩家城 && rank.size() >= 3 && rank[0].i1 != o.player && rank[1].i1 != o.player) {
        const 国x* gp = o.Gx(o.player);
        const 国x* gn = o.Gx(新主);
        // A new owner that recruits nobody counts as recruiting one, so the odds stay finite.
        const float r = (static_cast<float>(gp ? gp->征兵 : 0) /
                         static_cast<float>(std::max(gn ? gn->征兵 : 0, 1)) * 2.f) /
                        static_cast<float>(幸运);
        return Random::Range(0.f, 1.f) < 1 - r;
    }
    return !玩家城 && !rank.empty() && rank[0].i1 == o.player;
}

}  // namespace

void 城::变更所属(int 所属) {
    全局* o = 全局::O;
    const int old = S->所属;
    if (所属 == old || !o) return;
    国x* go = o->Gx(old);
    国x* gn = o->Gx(所属);
    if (!go || !gn) {
        Log::Error("城" + S->nameX.str() + "的所属无效: " + std::to_string(old) + " -> " +
                   std::to_string(所属));
        return;
    }

    if (所属 != 0) {
        gn->攻破 = Tool::SaturatingAdd(gn->攻破, 1);
        if (old != 0) {
            go->凶手id = 所属;
            go->沦陷 = Tool::SaturatingAdd(go->沦陷, 1);
        }
    }
    if (o->music1 && o->player != 0) {
        if (所属 == o->player)
            o->music1->Play(std::string(资源::k破城));
        else if (old == o->player)
            o->music1->Play(std::string(资源::k被破城));
    }

    // A count already at 0 (a map that never counted this city) adds no intensity instead of dividing by 0.
    if (go->城数 > 0) go->烈度 += 1.f / static_cast<float>(go->城数);
    go->城数 -= 1;
    gn->城数 += 1;

    // The city still counts as the old owner's while a new capital is looked for.
    if (!o->灭国检测(go->id) && go->都城 == S->id) 寻找新都(*go);

    S->所属 = 所属;

    if (S->doorX == -3 && 所属 == 41 && o->战役模式 == 3) {
        o->试炼重载();
        return;
    }

    if (所属 != 0) {
        Add关系(*go, 所属, -1000, 0);
        同仇回馈(*gn, go->id, 500);
    }
    触发处理g(条件码::攻占城市, gn, go, this, nullptr, nullptr, nullptr, 0, 0);
    触发处理g(条件码::失去城市, go, gn, this, nullptr, nullptr, nullptr, 0, 0);

    S->出兵间隔t = 0;
    S->出兵冷却ai = 0;
    S->政策 = 0;
    if (!(o->mode && o->mode->禁止政策) && o->所选城 == this) hudcall::对应政策();

    产率计算();
    变();

    if (!lines.empty() && !定时目标s.empty()) {
        if (所属 == o->player) {
            if (o->set && o->set->不恢复路线) {
                清空全兵线();
            } else {
                for (size_t i = std::min(lines.size(), 定时目标s.size()); i-- > 0;) {
                    城* t = 定时目标s[i];
                    if (t && std::find(t->定时目标s.begin(), t->定时目标s.end(), this) != t->定时目标s.end())
                        清空某兵线(static_cast<int>(i));
                    else if (lines[i])
                        lines[i]->SetActive(true);
                }
            }
        } else {
            for (GameObject* l : lines)
                if (l) l->SetActive(false);
        }
    }

    // A battle already won or lost is never decided again.
    if (o->t == 0 && !o->success && !o->fail) {
        if (!o->观察者) {
            if (o->判断敌城数() == 0 && o->战役模式 != 3)
                hudcall::胜利处理(国名(*o, o->player));
            else if (o->判断失败() == 0)
                hudcall::失败处理();
        } else if (const int w = o->判断统一(); w >= 0) {
            // 0 when no owned city is left: the neutral row wins, so a watched battle always ends.
            hudcall::胜利处理(国名(*o, w));
        }
    }

    o->同盟标记(this);

    for (int i = 0; i < o->listGx.Count(); ++i) {
        国x* f = o->Gx(i);
        if (!f) continue;
        if (f->中转城 == this) {
            f->势力目标 = this;
            f->主攻t = 1;
            f->中转城 = 最近城市(i, 1);
        } else if (f->势力目标 == this) {
            城* nt = 最近城市(i, 2);
            f->势力目标 = nt;
            f->主攻t = 1;
            if (!nt) {
                f->中转城 = nullptr;
            } else if (放弃新目标(*o, *nt, 所属)) {
                f->势力目标 = nullptr;
                f->中转城 = nullptr;
            } else {
                f->中转城 = nt->最近城市(i, 1);
            }
        }
    }
}

void 城::寻找新都(国x& g失) {
    全局* o = 全局::O;
    g失.行在 = -1;
    if (城* c = 最近城()) {
        g失.都城 = c->S->id;
        c->王血变();
        return;
    }
    g失.都城 = -1;
    if (!o) return;
    for (兵* b : o->listB) {
        // A troop already dying cannot carry the leader on.
        if (!b || !b->S || b->S->所属 != g失.id || b->S->兵力 < 1 || b->S->dying) continue;
        g失.行在 = b->S->id;
        b->王血变();
        return;
    }
}

void 城::逃(int n, int pop) {
    全局* o = 全局::O;
    if (!o) return;
    城* refuge = nullptr;
    float best = 1000;
    for (城* c : o->listC) {
        if (!c || c == this || !c->active() || c->S->所属 != S->所属) continue;
        const float d = Vec2::Distance(position().xy(), c->position().xy());
        if (d < best) {
            best = d;
            refuge = c;
        }
    }
    if (!refuge) return;
    if (n >= 1) 出兵(n, refuge, false);
    if (pop >= 1) {
        const int m = std::min(S->人口, pop);
        S->人口 -= m;
        refuge->S->人口 = Tool::SaturateToInt(static_cast<int64_t>(refuge->S->人口) + m);
    }
}

void 城::放弃城市(bool 撤退, int newb) {
    全局* o = 全局::O;
    const 国x* g = o ? o->Gx(S->所属) : nullptr;
    if (S->所属 == 0 || !g || g->城数 < 2) return;
    if (撤退) 逃(S->兵力, 0);
    S->兵力 = newb;
    变更所属(0);
}

}  // namespace fh
