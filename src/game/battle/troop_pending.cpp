// Stand-ins for rules the troops call that their owners have not landed yet. Each is a weak definition,
// so the owner's own definition replaces it at link time without an edit here; delete an entry once its
// owner's file defines it.

#include <algorithm>
#include <limits>

#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_live.h"

#define FH_PENDING [[gnu::weak]]

namespace fh {

// ---- faction.cpp (A1) ----
FH_PENDING void 国x::AddKill(int64_t x, int did) {
    kill += x;
    const 全局* O = 全局::O;
    if (O && O->战役模式 == 3 && did != 0 && id == O->player)
        O->jc->胜利进度b = static_cast<int>(std::clamp<int64_t>(
            O->jc->胜利进度b + x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

FH_PENDING void 国x::AddDead(int64_t a) {
    dead += a;
    const int64_t d = static_cast<int64_t>(征兵) * 12 + 2000;
    if (d != 0) 烈度 += static_cast<float>(static_cast<double>(a) / static_cast<double>(d));
}

FH_PENDING int 国x::Add关系(int id0, int a, int max) {
    if (!关系) 关系 = New<SerizlizerDictionary<int, int>>();
    int v;
    if (const int* old = 关系->TryGet(id0)) {
        v = *old + a;
        if (a >= 1 && max >= 1 && v > max) v = max;
        if (a <= 0 && max < 0 && v < max) v = max;
    } else {
        v = a;
    }
    v = std::clamp(v, -10000, 10000);
    关系->Set(id0, v);
    return v;
}

FH_PENDING float 国x::属性x(int n, bool 加成) const {
    (void)加成;
    if (!p || !p->属性 || n < 0 || n >= p->属性.Length()) return 0;
    auto at = [&](int i) {
        return i < p->属性.Length() ? static_cast<float>((*p->属性)[static_cast<size_t>(i)]) : 0.f;
    };
    if (n == 2 && !(全局::O && id == 全局::O->player)) return at(2) + at(3);
    return at(n);
}

// ---- victory.cpp (A1) ----
FH_PENDING bool 全局::灭国检测(int id) {
    (void)id;
    return false;
}

FH_PENDING 城* 全局::最近城(Vec3 point, int 所属) const {
    城* best = nullptr;
    float bd = 0;
    for (城* c : listC) {
        if (!c || !c->active() || c->S->所属 != 所属) continue;
        const Vec3 d = c->position() - point;
        const float d2 = d.x * d.x + d.y * d.y;
        if (!best || d2 < bd) best = c, bd = d2;
    }
    return best;
}

// ---- faction.cpp (A1): friendship ----
FH_PENDING bool 全局::is同盟(int a, int b) const {
    const 国x* g = Gx(a);
    if (!g) return false;
    if (g->同盟 && std::find(g->同盟->begin(), g->同盟->end(), b) != g->同盟->end()) return true;
    return int2::index(g->停战s, b) >= 0;
}

// ---- floating_text.cpp (E) ----
FH_PENDING void 全局::漂浮文字(const std::string& s, Vec3 point, float y, float life) {
    (void)s, (void)point, (void)y, (void)life;
}
FH_PENDING void 全局::漂浮系数(const std::string& s, Vec3 point, bool 暴击, float y, float life) {
    (void)s, (void)point, (void)暴击, (void)y, (void)life;
}
FH_PENDING void 全局::漂浮地形伤(const std::string& s, Vec3 point, Color color, float y, float life) {
    (void)s, (void)point, (void)color, (void)y, (void)life;
}

// ---- city.cpp (B1) ----
FH_PENDING void 城::变兵力() {}
FH_PENDING void 城::王血变() {}
FH_PENDING void 城::显示城防() {}

// ---- conditions.cpp, sums.cpp, triggers.cpp (D) ----
FH_PENDING float 满足(技能& j, int 所属, int 所属2, 城* c, 城* c2, 兵* b, 兵* b2, const Building* bd,
                      int 兵种营) {
    (void)j, (void)所属, (void)所属2, (void)c, (void)c2, (void)b, (void)b2, (void)bd, (void)兵种营;
    return 1;
}

FH_PENDING List<float> get技能X(int id, int 所属, bool 百分比) {
    const 全局* O = 全局::O;
    if (!O) return {};
    if (所属 == -1) 所属 = O->player;
    const 国x* g = O->Gx(所属);
    if (!g || !g->p) return {};
    return get技能X(*g->p, id, 百分比);
}

FH_PENDING void 触发处理(int id, 国x* g, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤, int 伤亡) {
    (void)id, (void)g, (void)c, (void)c2, (void)b, (void)b2, (void)杀伤, (void)伤亡;
}

}  // namespace fh
