/*
 * Keeps the state between factions: kills and losses, relations, truces, alliances and the
 * nemesis, plus the leader attribute and troop-type choice that fights and recruiting read.
 * Relations are one-sided entries in each faction's own dictionary, while alliances and truces are
 * written into both factions' lists, so changes to them have to reach both sides. The manager's
 * monthly step 外交月处理 ties these together: it picks the nemesis, breaks an alliance with it, then
 * counts the truces down.
 */
#include "game/battle/faction.h"

#include <algorithm>
#include <limits>

#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/tool.h"

namespace fh {

namespace {

// This helper and the next three give defaults without a manager: player 1, mode 0, no faction and
// an empty name.
int 玩家() {
    return 全局::O ? 全局::O->player : 1;
}
int 战役模式() {
    return 全局::O ? 全局::O->战役模式 : 0;
}
国x* 势力(int id) {
    return 全局::O ? 全局::O->Gx(id) : nullptr;
}
std::string 国名(int id) {
    const 国* r = 全局::O ? 全局::O->G(id) : nullptr;
    return r ? r->nameX : std::string();
}

int 属性值(const 国x& g, int n) {
    if (!g.p || !g.p->属性 || n < 0 || n >= g.p->属性.Length()) return 0;
    return (*g.p->属性)[static_cast<size_t>(n)];
}

// Attributes 2 and 3 together; a saved leader may hold any value, so the sum is taken wide.
float 属性和23(const 国x& g) {
    return static_cast<float>(static_cast<int64_t>(属性值(g, 2)) + 属性值(g, 3));
}

}  // namespace

void Long重置(国x& g) {
    g.兵力 = 0;
    g.人口 = 0;
    g.增长 = 0;
    g.金 = 0;
    g.kill = 0;
    g.dead = 0;
    g.sk_kill = 0;
    g.tr_dead = 0;
}

void Load初始化(国x& g) {
    if (!g.p) g.p = New<Person>();
    // An array that is too short is replaced whole, so the values it held are dropped, not padded.
    if (g.p->属性.Length() < 6) g.p->属性 = Arr<int>::Zeros(6);
    if (g.p->成长.Length() < 6) g.p->成长 = Arr<int>::New({1, 1, 1, 1, 1, 1});
}

void 国x::AddKill(int64_t x, int did) {
    kill = Tool::SaturatingAdd(kill, x);
    if (战役模式() == 3 && did != 0 && id == 玩家() && 全局::O && 全局::O->jc)
        全局::O->jc->胜利进度b = Tool::SaturateToInt(Tool::SaturatingAdd(static_cast<int64_t>(全局::O->jc->胜利进度b), x));
}

void 国x::AddDead(int64_t a) {
    dead = Tool::SaturatingAdd(dead, a);
    // The larger the recruitment, the less a loss weighs: with 征兵 at 1000 the divisor is 14000, so
    // 7000 dead raise 烈度 by 0.5.
    const int64_t d = static_cast<int64_t>(征兵) * 12 + 2000;
    if (d != 0) 烈度 += static_cast<float>(a) / static_cast<float>(d);
}

int 国x::Add关系(int id0, int a, int max) {
    if (!关系) 关系 = New<SerizlizerDictionary<int, int>>();
    int64_t v;
    if (const int* cur = 关系->TryGet(id0)) {
        // The sum is taken in 64 bits so it cannot overflow before the clamp. From 4900, a = 500
        // with max = 5000 ends at 5000; a negative change ignores a positive max and stops only at
        // -10000.
        v = static_cast<int64_t>(*cur) + a;
        if (a >= 1 && max >= 1 && v > max) v = max;
        if (a <= 0 && max < 0 && v < max) v = max;
    } else {
        v = a;
    }
    const int r = static_cast<int>(std::clamp<int64_t>(v, -10000, 10000));
    关系->Set(id0, r);
    return r;
}

int Get关系(const 国x& g, int id0) {
    if (!g.关系) return 0;
    const int* v = g.关系->TryGet(id0);
    return v ? *v : 0;
}

int 盟友数量(const 国x& g) {
    int n = 0;
    for (int id : g.同盟 ? *g.同盟 : std::vector<int>{})
        if (const 国x* a = 势力(id); a && a->兵力 > 0) ++n;
    return n;
}

float 国x::属性x(int n, bool 加成) const {
    const 国x& g = *this;
    const int player = 玩家();
    const float 难度系数 = 1.1f - 0.1f * static_cast<float>(全局::O ? 全局::O->难度 : 0);
    float base;
    if (g.id == player) {
        base = static_cast<float>(属性值(g, n));
    } else if (全局::O && 全局::O->is同盟(g.id, player)) {
        // For factions other than the player's, attribute 2 is the sum of attributes 2 and 3 and
        // returns before any skill step. An ally at difficulty 3 with 30 in both gets 0.8 × 60 =
        // 48; a faction that is no ally gets the full 60.
        if (n == 2) return 难度系数 * 属性和23(g);
        base = 难度系数 * static_cast<float>(属性值(g, n));
    } else {
        if (n == 2) return 属性和23(g);
        base = static_cast<float>(属性值(g, n));
    }
    if (!g.p || !g.p->sxb) return base;
    // 加成 switches only this step; the 技能结算91 amount is added either way, and after it, so 技能结算92
    // never sees that amount.
    if (加成) base = 技能结算92(&g, n, base);
    return base + 技能结算91(&g, n);
}

namespace {
void 单边停战(国x& g, int id0, int a, bool 只加) {
    if (!g.停战s) g.停战s = List<Ref<int2>>::New();
    const int i = int2::index(g.停战s, id0);
    if (i < 0) {
        g.停战s->push_back(New<int2>(id0, a));
        return;
    }
    int2& e = *(*g.停战s)[static_cast<size_t>(i)];
    if (!只加 || e.i2 < a) e.i2 = a;
}
}  // namespace

void Set停战(国x& g, int id0, int a, bool 只加) {
    单边停战(g, id0, a, 只加);
    // The truce is mirrored into the other faction's list, because is同盟 and Get停战 read one side
    // only. An id that names no faction leaves just the near entry.
    if (国x* o = 势力(id0); o && o != &g) 单边停战(*o, g.id, a, 只加);
}

void 清空停战(国x& g) {
    if (全局::O && 全局::O->listGx)
        for (const auto& f : *全局::O->listGx)
            if (f) int2::Remove(f->停战s, g.id);
    if (g.停战s)
        g.停战s->clear();
    else
        g.停战s = List<Ref<int2>>::New();
}

int Get停战(const 国x& g, int n) {
    const int i = int2::index(g.停战s, n);
    return i < 0 ? 0 : (*g.停战s)[static_cast<size_t>(i)]->i2;
}

void 清空友好(国x& g) {
    if (!全局::O || !全局::O->listGx) return;
    for (const auto& f : *全局::O->listGx)
        if (f && f->关系) f->关系->Remove(g.id);
}

void 寻找宿敌(国x& g) {
    g.宿敌 = 0;
    int threshold = -3000;
    if (g.关系) {
        for (const auto& [key, value] : g.关系->Entries()) {
            // The strict comparison leaves a relation of exactly -3000 without a nemesis and keeps
            // the first of equal values. Add关系 clamps at -10000, so the search can stop there.
            if (value < threshold) {
                threshold = value;
                g.宿敌 = key;
                if (value == -10000) break;
            }
        }
    }
    // A nemesis with no soldiers left is gone: the grudge goes with it.
    const 国x* n = 势力(g.宿敌);
    if (!n || n->兵力 == 0) {
        if (g.关系) g.关系->Remove(g.宿敌);
        g.宿敌 = 0;
    }
}

void 关系衰减(国x& g) {
    if (g.宿敌 == 0 || !g.关系) return;
    // Integer division rounds toward zero, so small values die out from either side: 5 becomes 4,
    // -1 becomes 0.
    for (int key : g.关系->Keys())
        if (key != g.宿敌) g.关系->Set(key, g.关系->Get(key) * 9 / 10);
}

void 同仇回馈(国x& g, int enemy, int n) {
    if (!全局::O || !全局::O->listGx) return;
    for (const auto& f : *全局::O->listGx)
        if (f && f.get() != &g && f->宿敌 == enemy) Add关系(*f, g.id, n, 10000);
}

int 兵种营选择(int 所属) {
    全局* o = 全局::O;
    if (!o || (o->mode && o->mode->禁止兵种)) return -1;
    const 国x* g = o->Gx(所属);
    if (!g) return -1;
    int64_t e[6] = {};
    for (int i = 0; i < 6 && i < g->迎敌.Count(); ++i) e[i] = (*g->迎敌)[static_cast<size_t>(i)];
    const int64_t 金32 = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(g->金)));
    const int64_t s[5] = {
        e[2] + e[0] / 4 + e[4] / 2 - 2 * e[3] + 1000,
        e[0] / 4 + 300 * static_cast<int64_t>(o->难度) - e[1],
        2 * (e[1] + e[5]),
        3000 - e[1] / 4 - e[5] / 2,
        e[0] / 4 - 2 * e[3] + 金32 - 20000,
    };
    const int result_of[5] = {1, 2, 3, 4, 4};
    int result = 0;
    int64_t best = 0;
    // A type needs a score above 0, and a tie keeps the earlier one; 0 is returned when none
    // qualifies. With empty counters, no gold and difficulty 1 the scores are 1000, 300, 0, 3000
    // and -20000, so the fourth wins and the answer is 4.
    for (int i = 0; i < 5; ++i)
        if (s[i] > best) {
            best = s[i];
            result = result_of[i];
        }
    return result;
}

// ---- Friendship and diplomacy on the manager ----

bool 全局::is同盟(int a, int b) const {
    // In mode 3 the lists are ignored: all factions but the player and the unowned 0 count as
    // allied with each other.
    if (战役模式 == 3) return a != 0 && b != 0 && a != player && b != player;
    const 国x* g = Gx(a);
    if (!g) return false;
    if (g->同盟 && std::find(g->同盟->begin(), g->同盟->end(), b) != g->同盟->end()) return true;
    // A truce counts as an alliance here; callers that must tell them apart use is同盟n, which gives
    // 1 for an alliance and 2 for a truce.
    return int2::index(g->停战s, b) >= 0;
}

int 全局::is同盟n(int a, int b) const {
    if (战役模式 == 3) return a != 0 && b != 0 && a != player && b != player ? 1 : 0;
    const 国x* g = Gx(a);
    if (!g) return 0;
    if (g->同盟 && std::find(g->同盟->begin(), g->同盟->end(), b) != g->同盟->end()) return 1;
    return int2::index(g->停战s, b) >= 0 ? 2 : 0;
}

void 全局::Add同盟(int a, int b, bool add) {
    国x* ga = Gx(a);
    国x* gb = Gx(b);
    if (a == b || !ga || !gb || is同盟(a, b)) return;
    if (!ga->同盟) ga->同盟 = List<int>::New();
    if (!gb->同盟) gb->同盟 = List<int>::New();
    ga->同盟->push_back(b);
    gb->同盟->push_back(a);
    if (!add) return;
    if (所选城 && 所选城->S) {
        const int owner = 所选城->S->所属;
        if (国x* go = Gx(owner)) Add关系(*go, player, 1500, 10000);
        if (国x* gp = Gx(player)) 同仇回馈(*gp, owner, -1000);
    }
    同盟标记();
}

void 全局::断盟(int a, int b, bool add) {
    国x* ga = Gx(a);
    国x* gb = Gx(b);
    if (!ga || !gb) return;
    auto 去掉 = [](const List<int>& l, int x) {
        if (!l) return;
        if (auto it = std::find(l->begin(), l->end(), x); it != l->end()) l->erase(it);
    };
    // The limit of five rounds is what ends this loop when is同盟 stays true for another reason: a
    // truce, or mode 3, is not undone by erasing list entries. Each round removes at most one
    // entry per side.
    for (int i = 0; i < 5 && is同盟(a, b); ++i) {
        去掉(ga->同盟, b);
        去掉(gb->同盟, a);
    }
    if (add) {
        Add关系(*ga, b, -3000, 10000);
        同仇回馈(*ga, b, 500);
        Add关系(*gb, a, -3000, 10000);
        同仇回馈(*gb, a, 500);
    }
    同盟标记();
}

void 全局::断盟All(int a) {
    国x* ga = Gx(a);
    if (!ga) return;
    if (ga->同盟) {
        for (int id : *ga->同盟)
            if (国x* o = Gx(id); o && o->同盟)
                if (auto it = std::find(o->同盟->begin(), o->同盟->end(), a); it != o->同盟->end())
                    o->同盟->erase(it);
        // Cleared only after the loop, which needs the list to find the partners; truces are not
        // touched.
        ga->同盟->clear();
    }
    同盟标记();
}

void 全局::盟友技能404(int 所属) {
    const List<float> l = get技能X(效果码::接管城市, 所属, true);
    if (l.Count() < 2) return;
    const float v = (*l)[1];
    if (!(v > 0)) return;
    auto j = New<技能>();
    j->id = 9000;
    j->x = v;
    j->效果s->push_back(New<效果>(效果码::征兵速度, true, std::initializer_list<float>{v}));
    const 国x* g = Gx(所属);
    if (!g || !g->同盟) return;
    for (int id : *g->同盟) {
        国x* ally = Gx(id);
        if (!ally || !ally->p) continue;
        if (!ally->p->lj) ally->p->lj = List<Ref<技能>>::New();
        const bool has = std::any_of(ally->p->lj->begin(), ally->p->lj->end(),
                                     [](const Ref<技能>& s) { return s && s->id == 9000; });
        // One skill object is shared by the allies that receive it. An ally already holding id
        // 9000 keeps what it has, so repeated calls do not stack.
        if (!has) ally->p->lj->push_back(j);
    }
}

void 全局::同盟标记() {
    for (城* c : listC) 同盟标记(c);
}

void 全局::同盟标记(城* c) {
    if (!c || !c->S || !c->active()) return;
    const int owner = c->S->所属;
    const int n = owner != 0 ? is同盟n(player, owner) : 0;
    c->标记文字 = n == 2 ? "停" : n == 1 ? "盟" : "";
}

void 全局::外交月处理(国x& F) {
    寻找宿敌(F);
    // This reads the nemesis just chosen above, so the order matters. Only a real alliance (1) is
    // broken, not a truce, and never on the player's behalf.
    if (F.id != player && is同盟n(F.id, F.宿敌) == 1) {
        const int enemy = F.宿敌;
        断盟(F.id, enemy, true);
        if (enemy == player)
            hudcall::提示(国名(F.id) + "背叛了你", 20);
        else
            hudcall::提示(国名(F.id) + "背叛了" + 国名(enemy), 10);
    }
    if (!F.停战s) return;
    // Runs backwards because expired entries are erased by index. An entry of 3 drops to 2, then
    // 1, and is removed on the third monthly pass.
    for (size_t i = F.停战s->size(); i-- > 0;) {
        const Ref<int2> e = (*F.停战s)[i];
        if (!e) continue;
        if (e->i2 < 2) {
            // Both sides hold a copy of the truce, so between two other factions only the one with
            // the lower id announces the end.
            if (e->i1 == player)
                hudcall::提示(国名(F.id) + "与你的停战到期了", 20);
            else if (F.id != player && F.id < e->i1)
                hudcall::提示(国名(e->i1) + "与" + 国名(F.id) + "的停战到期了", 20);
            F.停战s->erase(F.停战s->begin() + static_cast<std::ptrdiff_t>(i));
            同盟标记();
        } else {
            e->i2 -= 1;
        }
    }
}

}  // namespace fh
