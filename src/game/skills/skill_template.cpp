/*
 * Builds catalogue rows and holds two older template tables. Small private helpers set the fields
 * a family of rows shares (category, weight, school, role), and the public builders add effects,
 * conditions and growth coefficients on top, the longer overloads calling the shorter ones. The
 * two tables are function-local statics, built on first call and handed out by reference. `get效果`
 * draws a random value from the first table and squeezes it under the row's bound.
 */
#include "game/skills/skill_template.h"

#include <utility>

#include "engine/core/random.h"
#include "game/skills/skill_codes.h"

namespace fh {

// A category or school of 0 prints no tag, although index 0 of the school names holds a text. A
// row with category 2, school 3 and no name gives "[核心][狂攻]"; a name adds itself and a colon after
// the tags.
std::string 技能模板::Desc0() const {
    std::string s;
    if (mode > 0 && mode < 11) s += "[" + std::string(mode名[mode]) + "]";
    if (流派 > 0 && 流派 < 15) s += "[" + std::string(流派名[流派]) + "]";
    if (!name.null()) s += name.str() + ":";
    return s;
}

std::string 技能模板::Desc() const {
    if (!name.null()) return name.str();
    if (流派 > 0 && 流派 < 15) return std::string(流派名[流派]);
    if (mode > 0 && mode < 11) return std::string(mode名[mode]);
    return "通用";
}

namespace {

List<Ref<效果>> EffectList(std::vector<Ref<效果>> xs) {
    return List<Ref<效果>>::New(std::move(xs));
}

// A null condition gives a null list, not an empty one, which is how a row says it has no
// conditions; code reading `条件s` has to test it first.
List<Ref<条件>> OneCondition(const Ref<条件>& tj) {
    return tj ? List<Ref<条件>>::New({tj}) : List<Ref<条件>>();
}

技能模板 Row(int id, int mode, int w, bool 可局外) {
    技能模板 t(id, mode);
    t.权重 = w;
    t.可局外 = 可局外;
    return t;
}

// Core rows carry category 2 and are not 可局外; apart from these, only the category 10 rows from
// `模板td` pass false there.
技能模板 CoreRow(int id, int w, int 流派, int max) {
    技能模板 t = Row(id, 2, w, false);
    t.流派 = 流派;
    t.max = max;
    return t;
}

技能模板 ExclusiveRow(int id, Str name, int w, int pid, float x) {
    技能模板 t = Row(id, 4, w, true);
    t.name = std::move(name);
    t.角色 = {pid};
    // An x of -1 means "keep the default", so the row stays at the 0.35 set in the struct; other
    // values replace it.
    if (x != -1) t.x0 = x;
    return t;
}

}  // namespace

技能模板 技能模板::模板1(int id, int w, const Ref<效果>& xg, const Ref<条件>& tj, float 系数, int mode) {
    技能模板 t = Row(id, mode, w, true);
    t.效果s = EffectList({xg});
    t.条件s = OneCondition(tj);
    t.效果系数 = {{系数}};
    return t;
}

技能模板 技能模板::模板H(int id, int w, int 流派, int max, const Ref<效果>& xg, const Ref<条件>& tj,
                         std::vector<float> 系数) {
    技能模板 t = CoreRow(id, w, 流派, max);
    t.效果s = EffectList({xg});
    t.条件s = OneCondition(tj);
    t.效果系数 = {std::move(系数)};
    return t;
}

技能模板 技能模板::模板H(int id, int w, int 流派, int max, std::vector<Ref<效果>> xgs, const Ref<条件>& tj,
                         系数表 系数) {
    技能模板 t = CoreRow(id, w, 流派, max);
    t.效果s = EffectList(std::move(xgs));
    t.条件s = OneCondition(tj);
    t.效果系数 = std::move(系数);
    return t;
}

技能模板 技能模板::模板H(int id, int w, int 流派, int max, const Ref<效果>& xg, const Ref<条件>& tj,
                         float 系数) {
    // The coefficient is wrapped in a vector to select the overload that takes one. Passing the
    // bare float would pick this same overload again and recurse without end.
    return 模板H(id, w, 流派, max, xg, tj, std::vector<float>{系数});
}

技能模板 技能模板::模板H(int id, int w, int 流派, int max, const Ref<效果>& xg, const Ref<条件>& tj1,
                         const Ref<条件>& tj2, float 系数) {
    技能模板 t = 模板H(id, w, 流派, max, xg, tj1, 系数);
    // The second condition only counts together with a first one.
    if (tj1 && tj2) t.条件s->push_back(tj2);
    return t;
}

技能模板 技能模板::模板D(int id, Str name, int w, std::vector<Ref<效果>> xgs, 系数表 系数, 系数表 初始) {
    技能模板 t = Row(id, 3, w, true);
    t.name = std::move(name);
    t.效果s = EffectList(std::move(xgs));
    // The condition is fixed for this family, so callers cannot pass one. `描述` of a skill in the
    // active category returns before it reaches the conditions, so this one does not show in the
    // skill's own text.
    t.条件s = List<Ref<条件>>::New({New<条件>(条件码::主动技能, true, 0, 0)});
    t.效果系数 = std::move(系数);
    t.效果初始 = std::move(初始);
    return t;
}

技能模板 技能模板::模板Z(int id, Str name, int w, int pid, float x, const Ref<效果>& xg, const Ref<条件>& tj,
                         std::vector<float> 系数) {
    技能模板 t = ExclusiveRow(id, std::move(name), w, pid, x);
    t.效果s = EffectList({xg});
    t.条件s = OneCondition(tj);
    t.效果系数 = {std::move(系数)};
    return t;
}

技能模板 技能模板::模板Z(int id, Str name, int w, int pid, float x, std::vector<Ref<效果>> xgs, 系数表 系数,
                         系数表 初始) {
    技能模板 t = ExclusiveRow(id, std::move(name), w, pid, x);
    t.效果s = EffectList(std::move(xgs));
    t.效果系数 = std::move(系数);
    t.效果初始 = std::move(初始);
    return t;
}

技能模板 技能模板::模板Z(int id, Str name, int w, int pid, float x, std::vector<Ref<效果>> xgs,
                         const Ref<条件>& tj, 系数表 系数, 系数表 初始) {
    // The overload without conditions leaves `条件s` null, so the list has to be set after this
    // call; the moved arguments must not be read again below it.
    技能模板 t = 模板Z(id, std::move(name), w, pid, x, std::move(xgs), std::move(系数), std::move(初始));
    t.条件s = OneCondition(tj);
    return t;
}

技能模板 技能模板::模板Z(int id, Str name, int w, int pid, float x, std::vector<Ref<效果>> xgs,
                         std::vector<Ref<条件>> tjs, 系数表 系数, 系数表 初始) {
    技能模板 t = 模板Z(id, std::move(name), w, pid, x, std::move(xgs), std::move(系数), std::move(初始));
    t.条件s = List<Ref<条件>>::New(std::move(tjs));
    return t;
}

技能模板 技能模板::模板bl(int id, int w, const Ref<效果>& xg, const Ref<条件>& tj, float 系数) {
    return 模板1(id, w, xg, tj, 系数, 5);
}

技能模板 技能模板::模板td(int id, Str name, int w, const Ref<效果>& xg, const Ref<条件>& tj) {
    技能模板 t = Row(id, 10, w, false);
    t.name = std::move(name);
    t.效果s = EffectList({xg});
    t.条件s = OneCondition(tj);
    return t;
}

技能模板 技能模板::模板td(int id, Str name, int w, std::vector<Ref<效果>> xgs, std::vector<Ref<条件>> tjs) {
    技能模板 t = Row(id, 10, w, false);
    t.name = std::move(name);
    t.效果s = EffectList(std::move(xgs));
    t.条件s = List<Ref<条件>>::New(std::move(tjs));
    return t;
}

// Columns follow the field order of `效果模板`: code, percent flag, base, start, upper bound, lower
// bound, step mode. Each row has a positive upper and a negative lower bound, so a draw of either
// sign has a limit to approach. A code may appear twice, once as a percentage and once as a flat
// amount, and the pair of code and flag is the key.
const std::vector<效果模板>& 效果mb() {
    constexpr bool P = true, F = false;
    static const std::vector<效果模板> rows = {
        {1, P, 0.09f, 0, 10, -1, 0},
        {1, F, 100, 0, 10000, -1000, 0},
        {2, P, 0.2f, 0, 5, -1, 0},
        {2, F, 1500, 0, 1000000, -500000, 0},
        {3, P, 0.1f, 0, 5, -1, 0},
        {3, F, 250, 0, 50000, -20000, 0},
        {4, P, 0.12f, 0, 3, -1, 0},
        {4, F, 30000, 0, 10000000, -1000000, 0},
        {5, P, 0.17f, 0, 5, -1, 0},
        {5, F, 30, 0, 10000, -10000, 0},
        {6, P, -0.18f, 0, 2, -0.3f, 0},
        {6, F, 1.8f, 0, 100, -100, 0},
        {7, P, -0.3f, 0, 2, -0.8f, 0},
        {11, F, 1300, 0, 10000, -10000, 0},
        {12, F, 15000, 0, 200000, -200000, 0},
        {13, F, 1400, 0, 10000, -10000, 0},
        {51, P, 0.1f, 0, 1, -0.8f, 0},
        {52, P, 0.17f, 0, 2, -0.8f, 0},
        {53, P, 0.17f, 0, 2, -0.8f, 0},
        {54, P, 0.17f, 0, 2, -0.8f, 0},
        {55, P, -0.22f, 0, 2, -1, 0},
        {56, P, 0.3f, 0, 3, -0.8f, 0},
        {57, P, 0.2f, 0, 1, -0.8f, 0},
        {58, P, 0.15f, 0, 0.8f, -0.8f, 0},
        {59, P, -0.15f, 0, 2, -0.6f, 0},
        {61, P, 0.09f, 0, 1, -1, 0},
        {62, P, 0.25f, 0, 5, -1.5f, 0},
    };
    return rows;
}

// Code and flag do not form a unique key here: code 3 has two rows for each flag, told apart by
// the third column.
const std::vector<条件模板>& 条件mb() {
    // Parameter ranges a generator would have rolled from; nothing reads them any more.
    static const std::vector<条件模板> rows = {
        {0, true, 1, 0, 0, 0, 0},      {1, true, 1, 10, 30, 0, 0}, {1, false, 1, 5, 15, 0, 0},
        {2, true, 1, 12, 36, 0, 0},    {2, false, 1, 6, 24, 0, 0}, {3, true, 1, 3, 10, 0, 0},
        {3, true, 1.5f, 10, 20, 0, 0}, {3, false, 1, 1, 3, 0, 0},  {3, false, 1.5f, 3, 6, 0, 0},
        {4, true, 1, 6, 24, 0, 0},     {4, false, 1, 6, 24, 0, 0}, {6, true, 1, 0, 0, 0, 0},
        {7, true, 1, 1, 8, 0, 0},      {8, true, 1, 1, 8, 0, 0},   {11, true, 1, 1, 6, 0, 0},
        {12, true, 1, 1, 6, 0, 0},     {13, true, 1, 3, 10, 0, 0}, {13, false, 1, 3, 10, 0, 0},
        {14, true, 1, 2, 6, 0, 0},     {14, false, 1, 2, 6, 0, 0}, {15, true, 1, 0, 5, 0, 5},
        {16, true, 1, 0, 5, 1, 6},     {17, true, 1, 0, 5, 1, 6},  {18, true, 1, 0, 5, 0, 0},
        {19, true, 1, 0, 5, 0, 0},     {20, true, 1, 1, 6, 0, 0},  {21, true, 1, 0, 5, 0, 0},
        {22, true, 1, 1, 6, 0, 0},     {23, true, 1, 1, 8, 0, 0},  {23, false, 1, 1, 8, 0, 0},
    };
    return rows;
}

Ref<效果> get效果(const 技能* jn, int id, bool b, float f) {
    const 效果模板* row = nullptr;
    for (auto& r : 效果mb())
        if (r.id == id && r.百分比 == b) {
            row = &r;
            break;
        }
    if (!row) return nullptr;
    float c = row->基数 * (1 + Random::Value()) * f;
    // The sign of the draw, not of the base, picks the bound, so a negative f turns a positive
    // base toward the lower bound.
    const float B = c > 0 ? row->上限 : row->下限;
    // Only a skill with exactly one effect holding exactly one value counts as being improved;
    // with others the draw is treated as a new effect and the existing values are ignored.
    const bool 改进 = jn && jn->效果s.Count() == 1 && (*jn->效果s)[0] && (*jn->效果s)[0]->l.Count() == 1;
    if (改进) {
        const float v = (*(*jn->效果s)[0]->l)[0];
        const float 分母 = c + B - v;
        // At the bound (or where the curve has no room left) the row gives an invalid code instead of
        // a value past the bound.
        if ((c > 0 && v > row->上限 - row->基数 / 2) || (c < 0 && v < row->下限 - row->基数 / 2) || 分母 == 0)
            return New<效果>(-1, b, std::initializer_list<float>{c});
        // The room left is B - v, and the result stays below it. With B = 10 and a raw draw of
        // 0.1, a skill at v = 9 gets 0.1 × 1 / 1.1, about 0.091.
        c = c * (B - v) / 分母;
    } else if (c + B != 0) {
        // The same curve with the whole bound as room: 0.1 under a bound of 10 becomes about
        // 0.099. Two negatives keep their sign, so -0.18 with bound -0.3 gives 0.054 / -0.48 =
        // -0.1125.
        c = c * B / (c + B);
    }
    return New<效果>(id, b, std::initializer_list<float>{c});
}

}  // namespace fh
