/*
 * Builds the tables of skill rows and turns rows into skills for a person. The tables live in a
 * catalogue made on first use; the building rows join it when 建筑技能池 runs. Typically a weighted
 * draw picks a row, the person's list tells whether that id is held, and the new strength follows
 * from the held skill or from the row; strength times coefficient gives the effect values. Reward
 * offers pick a category first and leave the person unchanged. Lookups mostly go by position, id
 * minus category base, so rows must stay in id order without gaps.
 */
#include "game/skills/skill_pool.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_text.h"

namespace fh {

// Tests the bounds from low to high, so the first bound above the id decides. Ids below 技能id::核心,
// negatives included, count as 通用, and 专属 has no upper limit. The bounds must ascend, or a
// category in between could not be reached. A category does not prove that a row exists; lookups
// still check the position.
技能类别 类别(int id) {
    if (id < 技能id::核心) return 技能类别::通用;
    if (id < 技能id::都城) return 技能类别::核心;
    if (id < 技能id::主动) return 技能类别::都城;
    if (id < 技能id::资源) return 技能类别::主动;
    if (id < 技能id::地形) return 技能类别::资源;
    if (id < 技能id::天道) return 技能类别::地形;
    if (id < 技能id::特殊) return 技能类别::天道;
    if (id < 技能id::建筑) return 技能类别::特殊;
    if (id < 技能id::专属) return 技能类别::建筑;
    return 技能类别::专属;
}

namespace {

constexpr bool P = true, F = false;
constexpr bool 正 = true, 反 = false;

// pct puts the effect in the percent or the flat part of a sum: 0.05 with P adds 5%, 40 with F
// adds 40.
Ref<效果> E(int id, bool pct, std::initializer_list<float> l) {
    return New<效果>(id, pct, l);
}
Ref<条件> C(int id, bool z, int x1, int x2) {
    return New<条件>(id, z, x1, x2);
}

using T = 技能模板;

// Row 0 has weight 0 and so is not drawn; it keeps each row's position equal to its id. In the
// other rows the value is 0.2 times the coefficient (0.05 / 0.25, 800 / 4000, -0.1 / -0.5), which
// makes 0.2 the lowest starting strength in Get通用. Changing a value without its coefficient shifts
// that start.
std::vector<T> Build通用() {
    auto g = [](int id, int w, Ref<效果> e, float c) { return T::模板1(id, w, e, nullptr, c, 1); };
    return {
        g(0, 0, E(效果码::空, F, {0}), 0),
        g(1, 200, E(效果码::征兵速度, P, {0.05f}), 0.25f),
        g(2, 100, E(效果码::兵力上限, P, {0.1f}), 0.5f),
        g(3, 100, E(效果码::人口增长, P, {0.05f}), 0.25f),
        g(4, 50, E(效果码::人口上限, P, {0.05f}), 0.25f),
        g(5, 100, E(效果码::城市税收, P, {0.1f}), 0.5f),
        g(6, 50, E(效果码::直辖, P, {-0.1f}), -0.5f),
        g(7, 200, E(效果码::战斗力, P, {0.05f}), 0.25f),
        g(8, 100, E(效果码::攻城战斗力, P, {0.1f}), 0.5f),
        g(9, 100, E(效果码::守城战斗力, P, {0.1f}), 0.5f),
        g(10, 100, E(效果码::野战战斗力, P, {0.1f}), 0.5f),
        g(11, 120, E(效果码::征兵速度, F, {40}), 200),
        g(12, 80, E(效果码::兵力上限, F, {800}), 4000),
        g(13, 50, E(效果码::人口增长, F, {100}), 500),
        g(14, 30, E(效果码::人口上限, F, {20000}), 100000),
        g(15, 80, E(效果码::城市税收, F, {20}), 100),
        g(16, 80, E(效果码::直辖, F, {1}), 5),
        g(17, 100, E(效果码::地形损耗, P, {-0.12f}), -0.6f),
        g(18, 100, E(效果码::移动速度, P, {0.12f}), 0.6f),
        g(19, 80, E(效果码::暴击率, P, {0.05f}), 0.25f),
        g(20, 80, E(效果码::暴击伤害, P, {0.1f}), 0.5f),
        g(21, 70, E(效果码::技能威力, P, {0.1f}), 0.5f),
        g(22, 70, E(效果码::技能急速, P, {0.06f}), 0.3f),
    };
}

// The trailing numbers are what Up核心 adds per level above the first, one list per effect and one
// number per value. Row 1000 starts at 0.3 and gains 0.15, so level 2 has 0.45 and level 3 has
// 0.6. A value without a number of its own stays fixed: in row 1009 the -0.1 grows by -0.05 while
// the 5 beside it does not change.
std::vector<T> Build核心() {
    const int w = 100;
    return {
        T::模板H(1000, w, 13, 2, E(效果码::战斗力, P, {0.3f}), C(条件码::部队, 正, 3, 0), 0.15f),
        T::模板H(1001, w, 13, 2, E(效果码::移动速度, P, {1}), C(条件码::歼敌, 正, 0, 0), 0.5f),
        T::模板H(1002, w, 12, 2, E(效果码::胜后吸收, P, {0.15f}), C(条件码::亲征, 正, 0, 0), 0.05f),
        T::模板H(1003, w, 12, 2, E(效果码::范围伤害, F, {4, 0, 0, 0.5f}), C(条件码::亲征歼敌, 正, 0, 0),
                 std::vector<float>{1, 0, 0.25f}),
        T::模板H(1004, w, 3, 2,
                 {E(效果码::攻城战斗力, P, {0.2f}), E(效果码::移动速度, P, {0.2f}),
                  E(效果码::守城战斗力, P, {-0.15f})},
                 nullptr, {{0.2f}, {0.2f}, {-0.15f}}),
        T::模板H(1005, w, 3, 2, E(效果码::征兵速度, P, {0.2f}), C(条件码::本城门槛, 反, 1, 1000), 0.1f),
        T::模板H(1006, w, 3, 2, {E(效果码::战斗力, P, {0.15f}), E(效果码::兵力上限, P, {-0.3f})}, nullptr,
                 {{0.15f}, {-0.15f}}),
        T::模板H(1007, w, 10, 2, E(效果码::战斗力, P, {0.003f}), C(条件码::势力计数, 正, 6, 0), 0.0015f),
        T::模板H(1008, w, 10, 2, E(效果码::征兵速度, P, {0.04f}), C(条件码::本城存量, 正, 3, 0), 0.02f),
        T::模板H(1009, w, 10, 2, {E(效果码::城市变化, P, {-0.1f, 5}), E(效果码::城市变化, P, {0.1f, 4})},
                 C(条件码::建成建筑, 正, 0, 0), {{-0.05f}, {0.05f}}),
        T::模板H(1010, w, 10, 2, E(效果码::守城战斗力, P, {0.06f}), C(条件码::本城存量, 正, 3, 0), 0.03f),
        T::模板H(1011, w, 9, 2, E(效果码::开庆典, P, {15, 1, 0.1f, 5}), C(条件码::建成建筑, 正, 0, 0),
                 std::vector<float>{0, 0, 0.1f, 0}),
        T::模板H(1012, w, 9, 2, E(效果码::战斗力, P, {0.25f}), C(条件码::庆典, 正, 0, 0), 0.125f),
        T::模板H(1013, w, 9, 2, E(效果码::庆典时长, P, {0.5f}), nullptr, 0.25f),
        T::模板H(1014, w, 9, 2, E(效果码::庆典系数, F, {-0.3f}), nullptr, -0.1f),
        T::模板H(1015, w, 9, 2, E(效果码::征兵速度, P, {0.02f}), C(条件码::进度计数, 正, 2, 0), 0.01f),
        T::模板H(1016, w, 11, 2, E(效果码::赠礼效果, P, {0.5f}), nullptr, 0.25f),
        T::模板H(1017, w, 11, 2, E(效果码::征兵速度, P, {0.05f}), C(条件码::势力计数, 正, 7, 0), 0.025f),
        T::模板H(1018, w, 8, 0, E(效果码::有兵不败, P, {1}), nullptr, 0),
        T::模板H(1019, w, 8, 2, E(效果码::攻城战斗力, P, {0.05f}), C(条件码::城数领先, 反, 99, 0), 0.025f),
        T::模板H(1020, w, 8, 2, E(效果码::属性机会, P, {0.3f, -1}), C(条件码::失去城市, 正, 0, 0),
                 C(条件码::城数比, 反, 1, 0), 0.025f),
        T::模板H(1021, w, 8, 2, E(效果码::战斗力, P, {0.5f}), C(条件码::城数比, 反, 1, 0), 0.25f),
        T::模板H(1022, w, 4, 2, E(效果码::暴击率, P, {0.2f}), C(条件码::有建筑, 正, 5, 0),
                 C(条件码::战况, 正, 2, 0), 0.25f),
        T::模板H(1023, w, 4, 2, E(效果码::建筑花费, P, {-0.5f, 5}), nullptr, -0.2f),
        T::模板H(1024, w, 4, 2, E(效果码::城防回复, P, {0.5f}), nullptr, 0.25f),
        T::模板H(1025, w, 4, 2, E(效果码::城防效果, P, {0.5f}), nullptr, 0.25f),
        T::模板H(1026, w, 2, 2, E(效果码::胜后吸收, P, {0.1f}), C(条件码::战况, 正, 3, 0), 0.05f),
        T::模板H(1027, w, 2, 2, E(效果码::得属性, F, {1, 1}), C(条件码::每年, 正, 0, 0), 0.5f),
        T::模板H(1028, w, 2, 2, {E(效果码::战斗力, P, {0.5f}), E(效果码::征兵速度, P, {-0.3f})}, nullptr,
                 {{0.1f}, {0}}),
        T::模板H(1029, w, 2, 2, E(效果码::战斗力, P, {0.5f}), C(条件码::战损比, 正, -150, 0), 0.25f),
        T::模板H(1030, w, 1, 2, E(效果码::得属性, F, {1, 2}), C(条件码::每年, 正, 0, 0), 0.5f),
        T::模板H(1031, w, 1, 2, E(效果码::征兵速度, P, {1}), C(条件码::战损比, 反, 50, 0), 0.5f),
        T::模板H(1032, w, 1, 2, E(效果码::征兵速度, P, {0.01f}), C(条件码::势力计数, 正, 2, 0), 0.005f),
        T::模板H(1033, w, 1, 5, {E(效果码::征兵速度, P, {0.5f}), E(效果码::战斗力, P, {-0.3f})}, nullptr,
                 {{0.1f}, {0}}),
        T::模板H(1034, w, 5, 2, E(效果码::暴击伤害, P, {0.005f}), C(条件码::势力计数, 正, 8, 0), 0.0025f),
        T::模板H(1035, w, 5, 2, E(效果码::溢出暴击, P, {1}), nullptr, 0.5f),
        T::模板H(1036, w, 6, 2, E(效果码::天火范围, P, {0.5f}), nullptr, 0.25f),
        T::模板H(1037, w, 6, 2, E(效果码::天火范围, P, {0.01f}), C(条件码::进度计数, 正, 3, 0), 0.005f),
        T::模板H(1038, w, 7, 2, E(效果码::攻城战斗力, P, {0.01f}), C(条件码::敌城存量, 正, 4, 0), 0.005f),
        T::模板H(1039, w, 7, 2, {E(效果码::造成荒废, P, {1}), E(效果码::驱逐人口, P, {0.08f, 0.12f})},
                 nullptr, {{1}, {0.02f, 0.04f}}),
        T::模板H(1040, w, 7, 2, {E(效果码::荒废惩罚, P, {-0.5f}), E(效果码::荒废恢复, P, {-0.5f})}, nullptr,
                 {{-0.25f}, {-0.25f}}),
    };
}

std::vector<T> Build都城() {
    // Adds the capital condition to each row, as a fresh object per call, so no two rows share
    // one.
    auto d = [](int id, int w, Ref<效果> e, float c) {
        return T::模板1(id, w, e, C(条件码::首都, 正, 0, 0), c, 6);
    };
    return {
        d(2000, 100, E(效果码::守城战斗力, P, {0.3f}), 1.5f),
        d(2001, 200, E(效果码::征兵速度, P, {0.15f}), 0.75f),
        d(2002, 100, E(效果码::兵力上限, P, {0.3f}), 1.5f),
        d(2003, 100, E(效果码::人口增长, P, {0.15f}), 0.75f),
        d(2004, 50, E(效果码::人口上限, P, {0.15f}), 0.75f),
        d(2005, 100, E(效果码::城市税收, P, {0.3f}), 1.5f),
        d(2006, 120, E(效果码::征兵速度, F, {120}), 600),
        d(2007, 80, E(效果码::兵力上限, F, {2400}), 12000),
        d(2008, 50, E(效果码::人口增长, F, {300}), 1500),
        d(2009, 30, E(效果码::人口上限, F, {60000}), 300000),
        d(2010, 80, E(效果码::城市税收, F, {60}), 300),
        d(2011, 80, E(效果码::建筑花费, P, {-0.25f}), -0.75f),
        d(2012, 50, E(效果码::荒废恢复, P, {0.8f}), 4),
        d(2013, 80, E(效果码::城防回复, P, {0.5f}), 2),
        d(2014, 80, E(效果码::城防效果, P, {0.3f}), 1.2f),
    };
}

// Effect values here are the strength 0 state; Scale adds strength times coefficient to them. At
// strength 0.2 the head of row 3000 goes from 3 to 3.3 and its first city value from -100 to -120.
// The head's first value equals the row's position and has coefficient 0, so scaling leaves it
// alone. Row 3000 has four effects but three coefficient lists, so its last effect stays at -1.
std::vector<T> Build主动() {
    const int w = 100;
    return {
        T::模板D(3000, "天火", w,
                 {E(效果码::主动头, P, {0, 3, 0.5f, 1}),
                  E(效果码::城市持续, P, {-100, -0.04f, 0, 0, -200, -0.02f, 100}),
                  E(效果码::范围伤害, P, {1.5f, -300, -0.06f}), E(效果码::征兵速度, P, {-1})},
                 {{0, 1.5f, 0, 0}, {-100, -0.02f, 0, 0, -200, -0.01f, 50}, {1, -300, -0.02f}}, {}),
        T::模板D(3001, "瘟疫", w,
                 {E(效果码::主动头, P, {1, 12, 0.5f, 0}),
                  E(效果码::城市持续, P, {0, -0.015f, 0, -0.002f, 0, 0, 50}), E(效果码::人口增长, P, {-1})},
                 {{0, 6, 0, 0}, {0, -0.005f, 0, -0.0008f, 0, 0, 25}}, {}),
        T::模板D(3002, "雷霆", w,
                 {E(效果码::主动头, P, {2, 9, 0.5f, 0}), E(效果码::范围伤害, P, {2, -150, -0.05f}),
                  E(效果码::范围加减速, F, {2, -0.7f})},
                 {{0, 3, 0, 0}, {2, -150, -0.03f}, {2, -1.8f}}, {}),
        T::模板D(3003, "业火", w,
                 {E(效果码::主动头, P, {3, 10, 0.5f, 0}),
                  E(效果码::城市持续, P, {-30, -0.02f, -100, 0, -100, -0.03f, 60}),
                  E(效果码::征兵速度, P, {-0.5f})},
                 {{0, 5, 0, 0}, {-50, -0.01f, -100, 0, -100, -0.01f, 20}}, {}),
        T::模板D(
            3004, "赐福", w,
            {E(效果码::主动头, P, {4, 12, 0.5f, 0}), E(效果码::城市持续, P, {0, 0, 200, 0.001f, 0, 0, -60})},
            {{0, 6, 0, 0}, {0, 0, 200, 0.001f, 0, 0, -60}}, {}),
        T::模板D(3005, "天禄", w,
                 {E(效果码::主动头, P, {5, 10, 0.5f, 0}), E(效果码::城市持续, P, {50, 0, 0, 0, 0, 0, 0})},
                 {{0, 5, 0, 0}, {50, 0, 0, 0, 0, 0, 0}}, {}),
        T::模板D(3006, "破军", w, {E(效果码::主动头, P, {6, 10, 10, 0}), E(效果码::守城战斗力, P, {0.4f})},
                 {{0, 6, 0, 0}, {0.6f}}, {}),
        T::模板D(3007, "迷魂", w, {E(效果码::主动头, P, {7, 1, 1, 0}), E(效果码::范围撤退, P, {4})},
                 {{0, 0, 0, 0}, {4}}, {}),
        T::模板D(3008, "废土", w,
                 {E(效果码::主动头, P, {8, 1, 1, 0}), E(效果码::废土, P, {0.1f, 0.15f, 0.3f})},
                 {{0, 0, 0, 0}, {0.15f, 0.05f, 0.5f}}, {}),
    };
}

std::vector<T> Build资源() {
    // The coefficient is 0 because Get资源 multiplies the row's value directly instead of using
    // strength times coefficient.
    auto r = [](int id, int w, Ref<效果> e) {
        return T::模板1(id, w, e, C(条件码::立即奖励, 正, 0, 0), 0, 7);
    };
    return {
        r(4000, 140, E(效果码::得黄金, F, {600, 1})),    r(4001, 160, E(效果码::首都变化, F, {800, 1})),
        r(4002, 100, E(效果码::首都变化, F, {8000, 2})), r(4003, 80, E(效果码::得属性, F, {6, -1})),
        r(4004, 30, E(效果码::得属性, F, {4, 0})),       r(4005, 30, E(效果码::得属性, F, {4, 1})),
        r(4006, 30, E(效果码::得属性, F, {4, 2})),       r(4007, 30, E(效果码::得属性, F, {4, 3})),
        r(4008, 30, E(效果码::得属性, F, {4, 4})),       r(4009, 30, E(效果码::得属性, F, {4, 5})),
    };
}

std::vector<T> Build地形() {
    // Position 0 is a placeholder with weight 0, so that terrain k sits at position k. Get地形
    // refuses it by rejecting numbers below 1.
    std::vector<T> v{T::模板1(5000, 0, E(效果码::地形损耗, P, {0}), nullptr, 0, 8)};
    // The value 0 is overwritten by Get地形, which picks the row by terrain number and does not use
    // the weight. The condition's x1 repeats k, tying the effect to that terrain.
    for (int k = 1; k <= 6; k++)
        v.push_back(
            T::模板1(5000 + k, 100, E(效果码::地形损耗, P, {0}), C(条件码::所在地形, 正, k, 0), -1, 8));
    return v;
}

// Keeps a trait and its description side by side while the table is written; Catalogue then splits
// them into two lists.
struct TraitRow {
    T row;
    const char* text;
};

// The descriptions are plain text and are not derived from the effects, so a changed value needs
// its text changed too: 0.8 in row 6016 appears there as 80%. Positions matter twice, because
// 技能id::传送门 is compared with a position in this table; a row inserted before that position would
// make it point at another trait.
std::vector<TraitRow> Build天道() {
    const int w = 100;
    // One effect and at most one condition; tn below takes lists of both.
    auto t1 = [](int id, const char* name, Ref<效果> e, Ref<条件> c, const char* des) {
        return TraitRow{T::模板td(id, name, w, e, c), des};
    };
    auto tn = [](int id, const char* name, std::vector<Ref<效果>> es, std::vector<Ref<条件>> cs,
                 const char* des) {
        return TraitRow{T::模板td(id, name, w, std::move(es), std::move(cs)), des};
    };
    return {
        t1(6000, "变形", E(效果码::复制技能, P, {}), C(条件码::开局, 正, 0, 0),
           "窃取你的所有通用/首都类型技能"),
        t1(6001, "坚韧", E(效果码::受暴击率, P, {-2}), nullptr, "不会受到暴击"),
        t1(6002, "免疫", E(效果码::受技能伤害, P, {-1}), nullptr, "免疫伤害型主动技能"),
        tn(6003, "平等", {E(效果码::固定战斗力, P, {1}), E(效果码::敌固定战斗力, P, {1})}, {}, "强制1:1战损"),
        tn(6004, "混乱", {E(效果码::固定战斗力, P, {1, 6}), E(效果码::敌固定战斗力, P, {1, 6})}, {},
           "将战损按骰子结果结算(1:6到6:1)"),
        t1(6005, "炎主", E(效果码::炎主, P, {}), nullptr, "向你释放火雨"),
        t1(6006, "疫主", E(效果码::疫主, P, {}), nullptr, "向你释放瘟疫"),
        t1(6007, "雷主", E(效果码::雷主, P, {}), nullptr, "向你释放雷霆"),
        t1(6008, "孽火", E(效果码::孽火, P, {}), nullptr, "向你释放业火"),
        t1(6009, "霸主", E(效果码::霸主, P, {}), nullptr, "初始即可自由发展, 能扩展得更大"),
        tn(6010, "惑心", {E(效果码::范围撤退, P, {7})},
           {C(条件码::攻占城市, 正, 0, 0), C(条件码::失去城市, 正, 0, 0)},
           "攻陷城市或者被攻陷城市令附近玩家军队撤退"),
        tn(6011, "魔王", {E(效果码::造成荒废, P, {2}), E(效果码::荒废惩罚, P, {-1})}, {},
           "制造荒废+200%, 免疫荒废效果"),
        t1(6012, "无双", E(效果码::得属性, P, {100, 0}), C(条件码::开局, 正, 0, 0), "领袖战力+10000"),
        tn(6013, "狂犬", {E(效果码::攻城战斗力, P, {0.5f}), E(效果码::移动速度, P, {1})}, {},
           "攻城战斗力+50%, 移速+100%, 猖狂的进攻"),
        tn(6014, "守卫", {E(效果码::守城战斗力, P, {0.5f}), E(效果码::兵力上限, P, {1})}, {},
           "兵力上限+100%, 守城战斗力+50%, 坚定的防守"),
        tn(6015, "龟壳", {E(效果码::城防效果, P, {0.5f}), E(效果码::城防回复, P, {1})}, {},
           "占领城市获得城墙, 城防回复+100%, 城防效果+50%"),
        t1(6016, "游侠", E(效果码::战斗力, P, {0.8f}), C(条件码::兵力比较, 反, 100, 0), "以少敌多时战力+80%"),
        tn(6017, "吸血", {E(效果码::战斗力, P, {0.4f}), E(效果码::胜后吸收, P, {0.2f})}, {},
           "战斗力+40%, 胜利吸收20%杀伤"),
        tn(6018, "医疗", {E(效果码::征兵速度, P, {0.4f}), E(效果码::胜后回复, P, {0.3f})}, {},
           "征兵+40%, 胜利回复30%伤亡"),
        t1(6019, "封锁", E(效果码::封锁, P, {}), nullptr,
           "初始城为传送门城市, 传送门城市添加城墙和额外的城防"),
        tn(6020, "猎犬", {E(效果码::猎犬, P, {}), E(效果码::地形损耗, P, {-1})}, {},
           "无视地形惩罚, 未暴露状态下每隔一段时间会长途袭击玩家"),
        tn(6021, "Boss", {E(效果码::战斗力, P, {1}), E(效果码::败后进度, P, {1})}, {},
           "被击败时的进度奖励翻倍, 战斗力+100%"),
        t1(6022, "屯宝", E(效果码::败后奖励, P, {}), nullptr, "被击败后结算时获得更多奖励"),
        tn(6023, "飞龙", {E(效果码::征兵速度, P, {0.4f}), E(效果码::免野战, P, {1})}, {},
           "征兵+40%, 不会触发野战"),
        t1(6024, "刺驾", E(效果码::战斗力, P, {3}), C(条件码::敌亲征, 正, 0, 0), "对亲征部队伤害+300%"),
    };
}

// Weight 0 keeps these rows out of weighted draws. 模板 finds them by id rather than by position.
std::vector<T> Build特殊() {
    return {
        T::模板1(9000, 0, E(效果码::征兵速度, P, {0.01f}), nullptr, 1, 9),
        T::模板1(9001, 0, E(效果码::免费建筑, P, {5}), C(条件码::攻占城市, 正, 0, 0), 1, 9),
    };
}

// The last two lists are coefficients and initial values. Scale replaces a value by initial +
// strength × coefficient, so the number written in the effect does not survive a draw. Row 20003
// at strength 0.5 gives 0.2 + 0.165 = 0.365, then 1 + 0 = 1, then 8 - 1.5 = 6.5. A value meant to
// stay constant therefore needs coefficient 0 and its own initial value; a missing initial counts
// as 0.
std::vector<T> Build专属() {
    const int w = 100;
    using V = std::vector<Ref<效果>>;
    return {
        T::模板Z(20000, "流亡", w, 0, 0.45f, V{E(效果码::城破逃亡, F, {600, 3000})}, {{2000, 10000}}, {}),
        T::模板Z(20001, "仁德", w, 0, 0.45f, V{E(效果码::造成荒废, P, {-1}), E(效果码::荒废恢复, P, {0.6f})},
                 {{0}, {2}}, {{-1}}),
        T::模板Z(20002, "不绝", w, 0, 0.45f, V{E(效果码::征兵速度, F, {300}), E(效果码::战斗力, P, {0.15f})},
                 C(条件码::城数门槛, 反, 1, 0), {{1000}, {0.5f}}, {}),
        T::模板Z(20003, "空城", w, 1, -1, V{E(效果码::守城退敌, P, {0.27f, 1, 7})}, {{0.33f, 0, -3}},
                 {{0.2f, 1, 8}}),
        T::模板Z(20004, "七星", w, 1, -1, V{E(效果码::技能冷却, P, {-1, 0.1f})},
                 C(条件码::施放技能, 正, 0, 0), {{0, 0.5f}}, {{-1, 0}}),
        T::模板Z(20005, "神算", w, 1, -1,
                 V{E(效果码::技能冷却, P, {-1, 0.1f}), E(效果码::属性机会, P, {0.2f, 3})},
                 C(条件码::获得技能, 正, 0, 0), {{0, 0.5f}, {1, 0}}, {{-1, 0}, {0, 3}}),
        T::模板Z(20006, "取首", w, 2, -1, V{E(效果码::野战秒杀, P, {5, 0.2f, 7})}, {{-6, 1, -3}},
                 {{7, 0, 8}}),
        T::模板Z(20007, "武圣", w, 2, -1, E(效果码::暴击伤害, P, {0.004f}), C(条件码::领袖属性, 正, 1, 0),
                 {0.02f}),
        T::模板Z(20008, "神将", w, 2, -1, E(效果码::暴击率, P, {0.2f}), C(条件码::亲征, 正, 0, 0), {1}),
        T::模板Z(20009, "暴喝", w, 3, -1,
                 V{E(效果码::范围伤害, P, {5, 0, 0.07f}), E(效果码::范围撤退, P, {5})},
                 C(条件码::攻占城市, 正, 0, 0), {{3, 0, 0.33f}, {3}}, {{4, 0, 0}, {4}}),
        T::模板Z(20010, "咆哮", w, 3, -1, E(效果码::暴击率, P, {0.003f}), C(条件码::领袖属性, 正, 1, 0),
                 {0.015f}),
        T::模板Z(20011, "煞神", w, 3, -1, V{E(效果码::范围伤害, F, {3, 60, 0, 0, 0, 6, 0})},
                 C(条件码::大暴击, 正, 0, 0), {{2, 300, 0, 0, 0, 5, 0}}, {{3, 50, 0, 0, 0, 5, 0}}),
        T::模板Z(20012, "结姻", w, 4, -1, V{E(效果码::接管城市, F, {0.6f, 0.04f})}, {{0.5f, 0.2f}},
                 {{0.5f, 0}}),
        T::模板Z(20013, "华嫁", w, 4, -1, V{E(效果码::得黄金, F, {100, 1})},
                 std::vector<Ref<条件>>{C(条件码::开局, 正, 0, 0), C(条件码::领袖属性, 正, 6, 0)}, {{500, 0}},
                 {{0, 1}}),
        T::模板Z(20014, "盛典", w, 4, -1, V{E(效果码::资源奖励, P, {0.2f})}, {{1}}, {}),
        T::模板Z(20015, "龙胆", w, 5, -1, V{E(效果码::属性机会, P, {0.2f, 0, 20, 20})},
                 C(条件码::亲征歼敌, 正, 0, 0), {{1, 0, 0, 0}}, {{0, 0, 20, 20}}),
        T::模板Z(20016, "连捷", w, 5, -1, V{E(效果码::技能冷却, F, {-3})}, C(条件码::亲征歼敌, 正, 0, 0),
                 {{-8}}, {{0}}),
        T::模板Z(20017, "智勇", w, 5, -1,
                 V{E(效果码::属性计入, P, {0.2f, 0, 3}), E(效果码::属性计入, P, {0.2f, 3, 0})},
                 {{1, 0, 0}, {1, 0, 0}}, {{0, 0, 3}, {0, 3, 0}}),
        T::模板Z(20018, "夺魄", w, 6, -1, V{E(效果码::范围加减速, P, {5, -0.5f})},
                 C(条件码::亲征歼敌, 正, 0, 0), {{8, 0}}, {{4, -0.5f}}),
        T::模板Z(20019, "铁骑", w, 6, -1, E(效果码::战斗力, P, {0.4f}), C(条件码::优势比, 正, 1, 0), {2}),
        T::模板Z(20020, "奔腾", w, 6, -1, E(效果码::移动速度, P, {0.6f}), C(条件码::城数比, 反, 1, 2), {3}),
        T::模板Z(20021, "名声", w, 7, -1, V{E(效果码::城市变化, F, {300, 1})}, C(条件码::攻占城市, 正, 0, 0),
                 {{1400, 0}}, {{0, 1}}),
        T::模板Z(20022, "名门", w, 7, -1, V{E(效果码::属性效果, P, {0.4f, 2})}, {{2, 0}}, {{0, 2}}),
        T::模板Z(20023, "名望", w, 7, -1, E(效果码::战斗力, P, {0.4f}), C(条件码::敌方势力, 正, 0, 0), {2}),
        T::模板Z(20024, "敛富", w, 8, -1, E(效果码::战斗力, P, {0.001f}), C(条件码::总量幂, 反, 2, 1),
                 {0.001f}),
        T::模板Z(20025, "掠夺", w, 8, 0.45f, V{E(效果码::杀伤换金, P, {0.1f})}, {{0.33f}}, {}),
        T::模板Z(20026, "暴虐", w, 8, -1, V{E(效果码::开庆典, F, {8, 2})}, C(条件码::每年, 正, 0, 0),
                 {{40, 0}}, {{0, 2}}),
        T::模板Z(20027, "威风", w, 9, -1, V{E(效果码::受暴击率, P, {-0.2f})}, {{-1}}, {}),
        T::模板Z(20028, "夺锐", w, 9, -1, E(效果码::暴击率, P, {0.05f}), C(条件码::优势比, 反, 2, 0),
                 {0.25f}),
        T::模板Z(20029, "破虏", w, 9, -1, E(效果码::暴击伤害, P, {0.2f}), C(条件码::敌方地形, 正, -1, 0),
                 {1}),
        T::模板Z(20030, "虚实", w, 10, -1, E(效果码::奖励时间, F, {-2}), C(条件码::攻占城市, 正, 0, 0), {-4}),
        T::模板Z(20031, "枭雄", w, 10, -1, E(效果码::战斗力, P, {0.2f}), C(条件码::城数接近, 正, 1, 2), {1}),
        T::模板Z(20032, "霸业", w, 10, -1, E(效果码::奖励时间, F, {-20}), C(条件码::灭国, 正, 0, 0), {-100}),
        T::模板Z(20033, "无双", w, 11, -1, V{E(效果码::属性效果, P, {0.4f, 0})}, {{2, 0}}, {{0, 0}}),
        T::模板Z(20034, "困兽", w, 11, -1, V{E(效果码::范围伤害, F, {5, 0, 0, 0, 0.2f})},
                 C(条件码::失去城市, 正, 0, 0), {{2, 0, 0, 0, 1}}, {{4, 0, 0, 0, 0}}),
        T::模板Z(20035, "猛将", w, 11, -1, V{E(效果码::战斗力, P, {0.004f})},
                 std::vector<Ref<条件>>{C(条件码::亲征, 正, 0, 0), C(条件码::领袖属性, 正, 1, 0)}, {{0.02f}},
                 {}),
    };
}

// Owns the rows for the life of the program. Tables with an initialiser are filled when the object
// is made; 天道 and 天道Des are filled in the constructor, and 建筑 stays empty until 建筑技能池 runs.
struct Catalogue {
    std::vector<T> 通用 = Build通用();
    std::vector<T> 核心 = Build核心();
    std::vector<T> 都城 = Build都城();
    std::vector<T> 主动 = Build主动();
    std::vector<T> 资源 = Build资源();
    std::vector<T> 地形 = Build地形();
    std::vector<T> 天道;
    std::vector<std::string> 天道Des;
    std::vector<T> 特殊 = Build特殊();
    std::vector<T> 建筑;
    std::vector<T> 专属 = Build专属();
    // Lets 建筑 be filled a single time, since a second fill would append duplicate ids and could
    // move rows that pointers already refer to.
    std::once_flag 建筑filled;

    // Both lists grow in the same step, so 天道Des[i] describes 天道[i]. Appending to one of them
    // alone would break that pairing.
    Catalogue() {
        for (auto& t : Build天道()) {
            天道.push_back(std::move(t.row));
            天道Des.emplace_back(t.text);
        }
    }
};

// A function-local static is built at the first call, and the language makes that thread-safe. It
// also avoids depending on the order in which globals of different source files are initialised.
Catalogue& Cat() {
    static Catalogue c;
    return c;
}

// Bounds-checked lookup by position. Callers pass id minus the category base, so an id past the
// last row of its category gives null instead of reading outside the vector.
const T* At(const std::vector<T>& pool, long i) {
    return i >= 0 && i < static_cast<long>(pool.size()) ? &pool[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// This and the accessors after it return references into the catalogue, not copies, so row
// pointers taken from a filled table stay valid until the program ends.
const std::vector<技能模板>& 技能池::通用() {
    return Cat().通用;
}
const std::vector<技能模板>& 技能池::核心() {
    return Cat().核心;
}
const std::vector<技能模板>& 技能池::都城() {
    return Cat().都城;
}
const std::vector<技能模板>& 技能池::主动() {
    return Cat().主动;
}
const std::vector<技能模板>& 技能池::资源() {
    return Cat().资源;
}
const std::vector<技能模板>& 技能池::地形() {
    return Cat().地形;
}
const std::vector<技能模板>& 技能池::天道() {
    return Cat().天道;
}
const std::vector<技能模板>& 技能池::特殊() {
    return Cat().特殊;
}
const std::vector<技能模板>& 技能池::建筑() {
    return Cat().建筑;
}
const std::vector<技能模板>& 技能池::专属() {
    return Cat().专属;
}
const std::vector<std::string>& 技能池::天道Des() {
    return Cat().天道Des;
}

const std::array<std::string_view, 9>& 技能池::特效() {
    static const std::array<std::string_view, 9> v = {"天火", "毒雾", "雷霆", "野火", "治疗",
                                                      "橙晕", "金盾", "魔球", "魔球"};
    return v;
}

// Finds a row by its id; null when the category has no such row. For most categories this is one
// subtraction and a bounds check, which is why their tables may not have gaps.
const 技能模板* 技能池::模板(int id) {
    switch (类别(id)) {
        case 技能类别::通用:
            return At(通用(), id);
        case 技能类别::核心:
            return At(核心(), id - 技能id::核心);
        case 技能类别::都城:
            return At(都城(), id - 技能id::都城);
        case 技能类别::主动:
            return At(主动(), id - 技能id::主动);
        case 技能类别::资源:
            return At(资源(), id - 技能id::资源);
        case 技能类别::地形:
            return At(地形(), id - 技能id::地形);
        case 技能类别::天道:
            return At(天道(), id - 技能id::天道);
        case 技能类别::专属:
            return At(专属(), id - 技能id::专属);
        case 技能类别::特殊:
            for (auto& t : 特殊())
                if (t.id == id) return &t;
            return nullptr;
        case 技能类别::建筑:
            // Building ids leave gaps between one building and the next, so position cannot be
            // computed from the id alone and the list is searched. Before 建筑技能池 has run the result
            // is null.
            for (auto& t : 建筑())
                if (t.id == id) return &t;
            return nullptr;
    }
    return nullptr;
}

// Collects pointers to the catalogue's own rows, including the weight 0 placeholders. Building
// rows appear only if 建筑技能池 ran earlier.
std::vector<const 技能模板*> 技能池::全部() {
    std::vector<const 技能模板*> out;
    for (auto* pool :
         {&通用(), &核心(), &都城(), &主动(), &资源(), &地形(), &天道(), &特殊(), &建筑(), &专属()})
        for (auto& t : *pool) out.push_back(&t);
    return out;
}

// Must run before building skills are drawn or looked up; until then Get建筑 returns null. The
// number of building kinds is read during the first call, so it has to be final by then: later
// calls do nothing, even if the number has changed.
void 技能池::建筑技能池() {
    Catalogue& c = Cat();
    std::call_once(c.建筑filled, [&] {
        // One bonus offered for each building: weight, effect code, percent or flat, value, and
        // coefficient. As in the general table, value / coefficient is 0.2 in these rows.
        struct K {
            int w;
            int code;
            bool pct;
            float v;
            float coef;
        };
        static const K rows[] = {
            {150, 1, P, 0.15f, 0.75f}, {100, 2, P, 0.3f, 1.5f}, {100, 3, P, 0.15f, 0.75f},
            {50, 4, P, 0.15f, 0.75f},  {100, 5, P, 0.3f, 1.5f}, {120, 1, F, 120, 600},
            {80, 2, F, 2400, 12000},   {50, 3, F, 300, 1500},   {30, 4, F, 60000, 300000},
            {80, 5, F, 60, 300},       {60, 53, P, 0.3f, 1.5f},
        };
        // Kind 0 gets no rows: the loop starts at 1 and its last kind is the count minus 1.
        const int kinds = 建筑种类数() - 1;
        // Buildings get identical weights, so the draw favours none of them. Within one building
        // the weights add up to 920, which gives the first row 150 / 920, about 16%.
        for (int b = 1; b <= kinds; b++)
            for (int k = 0; k < 11; k++) {
                const K& r = rows[k];
                // Building 2 with k = 0 gets the base + 201, with k = 10 the base + 211. The ids
                // of two buildings stay apart as long as there are at most 100 rows per building,
                // and the highest must stay below 技能id::专属 or 类别 would misfile it. The condition's
                // x1 is the same building number.
                c.建筑.push_back(T::模板bl(技能id::建筑 + 100 * b + k + 1, r.w, E(r.code, r.pct, {r.v}),
                                           C(条件码::有建筑, 正, b, 0), r.coef));
            }
    });
}

// Returns a position with a chance proportional to its weight, or -1 for an empty list or a sum of
// 0. With weights 0, 200, 100 the roll runs from 0 to 299: 0 to 199 gives position 1, 200 to 299
// gives position 2.
int 技能池::权重抽取(const std::vector<int>& 权重) {
    long sum = 0;
    for (int w : 权重) sum += w;
    if (sum <= 0) return -1;
    // The roll must stay below the sum, otherwise the loop ends without a hit. The sum is capped
    // because the roll is an int.
    const int r = Random::Range(0, static_cast<int>(std::min<long>(sum, INT32_MAX)));
    long run = 0;
    for (size_t i = 0; i < 权重.size(); i++) {
        run += 权重[i];
        // The strict comparison is what excludes weight 0: at roll 0 a leading zero weight leaves
        // run at 0, which is not above 0.
        if (run > r) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Weights are copied in the order of rows, so the drawn position also indexes rows. Null means
// that nothing could be drawn, which the callers must check.
const T* Draw(const std::vector<const T*>& rows) {
    std::vector<int> w;
    w.reserve(rows.size());
    for (auto* t : rows) w.push_back(t->权重);
    const int i = 技能池::权重抽取(w);
    return i < 0 ? nullptr : rows[static_cast<size_t>(i)];
}

// Points into the pool itself, so pool must be a catalogue table and not a temporary; the returned
// row would otherwise dangle.
const T* Draw(const std::vector<T>& pool) {
    std::vector<const T*> rows;
    rows.reserve(pool.size());
    for (auto& t : pool) rows.push_back(&t);
    return Draw(rows);
}

// Position in p's list of the first skill with that id (the owned one), −1 when none.
int Owned(const Person& p, int id) {
    if (!p.lj) return -1;
    for (size_t i = 0; i < p.lj->size(); i++)
        if ((*p.lj)[i] && (*p.lj)[i]->id == id) return static_cast<int>(i);
    return -1;
}

// A person may have no list yet; it is created at the first write.
void EnsureList(Person& p) {
    if (!p.lj) p.lj = List<Ref<技能>>::New();
}

// A valid position is overwritten in place, which keeps the other skills at their positions.
// Position -1, the result of Owned when nothing is found, appends.
void PutOrAppend(Person& p, int at, const Ref<技能>& j) {
    EnsureList(p);
    if (at >= 0 && at < p.lj.Count())
        (*p.lj)[static_cast<size_t>(at)] = j;
    else
        p.lj->push_back(j);
}

// Its sign also matters: Get通用 treats a negative coefficient as a reduction whose strength must
// approach a limit.
float FirstCoef(const T& t) {
    return !t.效果系数.empty() && !t.效果系数[0].empty() ? t.效果系数[0][0] : 0.f;
}

// Checks the effect list, the effect and its values in turn, because a row may lack one of them; 0
// stands for a missing value.
float FirstValue(const T& t) {
    if (t.效果s.Count() == 0 || !(*t.效果s)[0] || (*t.效果s)[0]->l.Count() == 0) return 0;
    return (*(*t.效果s)[0]->l)[0];
}

// Base strength of a single-value row: the value its own effect shows.
float BaseStrength(const T& t) {
    const float c = FirstCoef(t);
    // For row 1 this is 0.05 / 0.25 = 0.2. The test avoids dividing by a coefficient of 0, as in
    // row 0.
    return c != 0 ? FirstValue(t) / c : 0.f;
}

Ref<条件> FirstCondition(const T& t) {
    return t.条件s.Count() > 0 ? (*t.条件s)[0] : nullptr;
}

// Single value: the row's first effect with l[0] = x × coefficient.
Ref<技能> SingleValue(const T& t, float x, bool withCondition) {
    if (t.效果s.Count() == 0) return nullptr;
    // Takes the first effect and at most the first condition, so it suits rows that have one of
    // each. Further effects would be lost; such rows go through AllCopied.
    auto j = New<技能>(t.id, x, (*t.效果s)[0], withCondition ? FirstCondition(t) : nullptr);
    auto& l = (*j->效果s)[0]->l;
    // Strength 0.3 in row 1 gives 0.3 × 0.25 = 0.075. Other values of the effect are kept. The
    // write goes into j's list, so j must not share that list with the row, or later draws would
    // start from a changed catalogue.
    if (l.Count() > 0) (*l)[0] = x * FirstCoef(t);
    return j;
}

// Starts from the full row with its values unscaled. Callers then apply Scale or level steps where
// the category needs them.
Ref<技能> AllCopied(const T& t, float x) {
    return New<技能>(t.id, x, t.效果s, t.条件s);
}

// Template plus strength (add true) or initial plus strength (add false).
void Scale(技能& j, const T& t, float x, bool addToRow) {
    // Stops at the shorter of the two lists, so effects without coefficients keep the row's
    // values, and coefficients without an effect are ignored.
    for (size_t i = 0; i < t.效果系数.size() && i < static_cast<size_t>(j.效果s.Count()); i++) {
        auto& e = (*j.效果s)[i];
        if (!e || !e->l) continue;
        for (size_t k = 0; k < t.效果系数[i].size() && k < e->l->size(); k++) {
            const float s = x * t.效果系数[i][k];
            float base = 0;
            // Here the value still in j is the base, so j must be a fresh copy of the row: a
            // second call would add the strength again. The other mode ignores the value in j and
            // can be repeated with the same result.
            if (addToRow)
                base = (*e->l)[k];
            else if (i < t.效果初始.size() && k < t.效果初始[i].size())
                base = t.效果初始[i][k];
            (*e->l)[k] = base + s;
        }
    }
}

// Get都城 and Get建筑: a held skill of strength 0 is treated as not held.
Ref<技能> CapitalLike(const std::vector<T>& pool, Person& p, bool 加) {
    const T* t = Draw(pool);
    if (!t) return nullptr;
    const int at = Owned(p, t->id);
    // Holding a Ref keeps the old skill usable while its place in the list is overwritten.
    const Ref<技能> held = at >= 0 ? (*p.lj)[static_cast<size_t>(at)] : nullptr;
    Ref<技能> j;
    if (held && held->x != 0) {
        const float x = held->x;
        // The strength covers 20% to 30% of the distance left to 1. From 0.2 it moves to between
        // 0.36 and 0.44, and at 1 both ends are 1. The coefficient is thus the limit of the value:
        // row 2011 approaches -0.75 and cannot pass it this way.
        j = SingleValue(*t, Random::Range(0.8f * x + 0.2f, 0.7f * x + 0.3f), true);
        if (j) j->lv = held->lv + 1;
        if (j && 加) PutOrAppend(p, at, j);
    } else {
        // A first skill gets the base strength plus up to an eighth of the distance to 1: from 0.2
        // up to 0.3, so row 2000 starts between 0.3 and 0.45.
        const float b = BaseStrength(*t);
        j = SingleValue(*t, Random::Range(b, 0.875f * b + 0.125f), true);
        if (j && 加) PutOrAppend(p, -1, j);
    }
    return j;
}

// The holder is empty until Set奖励环境源 is called; callers test it before use, since calling an empty
// std::function throws.
std::function<奖励环境()>& EnvSource() {
    static std::function<奖励环境()> f;
    return f;
}

}  // namespace

// Draws a general skill, stronger if the person holds that id. With 加 false the person is left
// alone and the skill is merely returned, which is how offers use it. Null when nothing could be
// drawn.
Ref<技能> 技能池::Get通用(Person& p, bool 加) {
    const T* t = Draw(通用());
    if (!t) return nullptr;
    const float c = FirstCoef(*t);
    const int at = Owned(p, t->id);
    Ref<技能> j;
    if (at >= 0) {
        // held refers to the skill in the list, so its strength and level are read before
        // PutOrAppend replaces it.
        const 技能& held = *(*p.lj)[static_cast<size_t>(at)];
        // Positive bonuses gain 0.2 to 0.3 per draw without an upper limit: 0.2 becomes 0.4 to
        // 0.5. Negative ones close part of the gap to 1 instead, 0.2 becoming 0.36 to 0.44, so row
        // 6 approaches -0.5 and does not go beyond it.
        const float x = held.x;
        const float nx =
            c < 0 ? Random::Range(0.8f * x + 0.2f, 0.7f * x + 0.3f) : x + Random::Range(0.2f, 0.3f);
        j = SingleValue(*t, nx, false);
        if (j) j->lv = held.lv + 1;
    } else {
        const float b = BaseStrength(*t);
        // With the base strength of 0.2 both branches give 0.2 to 0.3.
        j = SingleValue(*t, c < 0 ? Random::Range(b, 0.875f * b + 0.125f) : Random::Range(b, 1.5f * b),
                        false);
    }
    if (j && 加) PutOrAppend(p, at, j);
    return j;
}

Ref<技能> 技能池::Get都城(Person& p, bool 加) {
    return CapitalLike(都城(), p, 加);
}

Ref<技能> 技能池::Get建筑(Person& p, bool 加) {
    return CapitalLike(建筑(), p, 加);
}

// The new skill takes the place of the first active skill in the list, whatever its id, and part
// of the old strength carries over. Drawing with 加 set therefore does not add a second active
// skill.
Ref<技能> 技能池::Get主动(Person& p, bool 加) {
    const T* t = Draw(主动());
    if (!t) return nullptr;
    int at = -1;
    for (int i = 0; i < p.lj.Count(); i++) {
        auto& s = (*p.lj)[static_cast<size_t>(i)];
        if (s && 类别(s->id) == 技能类别::主动) {
            at = i;
            break;
        }
    }
    const Ref<技能> held = at >= 0 ? (*p.lj)[static_cast<size_t>(at)] : nullptr;
    const float c = held ? held->x : 0.f;
    float x;
    int lv = 1;
    if (held && held->id == t->id) {
        // The same skill again closes 15% to 25% of the gap to 1: 0.2 becomes 0.32 to 0.4.
        x = Random::Range(0.85f * c + 0.15f, 0.75f * c + 0.25f);
        lv = held->lv + 1;
    } else {
        // Without an active skill this gives 0.05 to 0.15. Switching to another skill can cost
        // strength: 0.2 becomes 0.21 to 0.29, but 0.6 becomes 0.53 to 0.57, and the level returns
        // to 1.
        x = Random::Range(0.8f * c + 0.05f, 0.7f * c + 0.15f);
    }
    auto j = AllCopied(*t, x);
    Scale(*j, *t, x, true);
    j->lv = lv;
    if (加) PutOrAppend(p, at, j);
    return j;
}

// y is a position in the active table, not a skill id, and rx is the strength. There is no draw
// and no person involved; an unknown position gives null.
Ref<技能> 技能池::Get主动(int y, float rx) {
    const T* t = At(主动(), y);
    if (!t) return nullptr;
    auto j = AllCopied(*t, rx);
    Scale(*j, *t, rx, true);
    return j;
}

Ref<技能> 技能池::Get资源(float 回合时长, int 城数) {
    const T* t = Draw(资源());
    if (!t || t->效果s.Count() == 0) return nullptr;
    const int code = (*t->效果s)[0]->id;
    float b = 1;
    // These amounts grow with the round time and the number of cities; the time part stops at 2,
    // reached at 1200. At time 600 with 3 cities the factor is 1 + 0.7 + 0.9 = 2.6, so the 600 of
    // row 4000 becomes 1560. Other rewards keep factor 1.
    if (code == 效果码::首都变化 || code == 效果码::得黄金)
        b = std::min(回合时长 / 600.f, 2.f) + 0.7f + 0.3f * static_cast<float>(城数);
    auto j = New<技能>(t->id, b, (*t->效果s)[0], FirstCondition(*t));
    auto& l = (*j->效果s)[0]->l;
    // The first value is the amount. The second stays as it is in the row, since scaling it would
    // change what the reward applies to.
    if (l.Count() > 0) (*l)[0] *= b;
    return j;
}

// Returns the drawn core skill, raised one level if it is held, without putting it in the person's
// list.
Ref<技能> 技能池::Get核心(Person& p) {
    const T* t = Draw(核心());
    if (!t) return nullptr;
    const int at = Owned(p, t->id);
    if (at >= 0) return Up核心(*(*p.lj)[static_cast<size_t>(at)], p);
    return AllCopied(*t, 0);
}

// Builds the next level of a core skill without touching j0 or the list; storing the result is
// left to the caller.
Ref<技能> 技能池::Up核心(const 技能& j0, Person& p) {
    const T* t = At(核心(), j0.id - 技能id::核心);
    // The test is on the level before the raise, so max counts raises: with max 2 levels 2 and 3
    // can be reached, and level 3 then yields a general skill instead. The same happens for an id
    // that is not a core skill.
    if (!t || j0.lv > t->max) return Get通用(p, false);
    auto j = AllCopied(*t, 0);
    j->lv = j0.lv + 1;
    // The values are computed again from the row, with one step fewer than the level, so rounding
    // errors do not pile up over several raises.
    const float steps = static_cast<float>(j->lv - 1);
    for (size_t i = 0; i < t->效果系数.size() && i < static_cast<size_t>(j->效果s.Count()); i++) {
        auto& e = (*j->效果s)[i];
        for (size_t k = 0; k < t->效果系数[i].size() && k < static_cast<size_t>(e->l.Count()); k++)
            (*e->l)[k] += t->效果系数[i][k] * steps;
    }
    return j;
}

// Unlike the draws with 加, this always adds its result to the person. Outside the door case the
// choice is uniform among traits not yet held, and the rows' weights play no part.
Ref<技能> 技能池::Get天道(Person& p, bool door) {
    const auto& pool = 天道();
    const T* t = nullptr;
    if (door) {
        // The door trait is fixed and is taken without checking whether the person holds it.
        t = At(pool, 技能id::传送门);
    } else {
        // Redrawing until a free trait comes up only ends when one exists.
        bool any = false;
        for (int i = 0; i < static_cast<int>(pool.size()) && !any; i++)
            any = i != 技能id::传送门 && Owned(p, pool[static_cast<size_t>(i)].id) < 0;
        if (!any) return nullptr;
        int i;
        // Skips the door trait, which is given through door alone, and traits already held, so a
        // person does not get one twice here.
        do i = Random::Range(0, static_cast<int>(pool.size()));
        while (i == 技能id::传送门 || Owned(p, pool[static_cast<size_t>(i)].id) >= 0);
        t = &pool[static_cast<size_t>(i)];
    }
    if (!t) return nullptr;
    auto j = AllCopied(*t, 0);
    PutOrAppend(p, -1, j);
    return j;
}

// No draw takes place: tr names the row. The skill is stored in the person's list at once.
Ref<技能> 技能池::Get地形(int tr, Person& p) {
    if (tr < 1) return nullptr;
    const T* t = At(地形(), tr);
    if (!t) return nullptr;
    const int at = Owned(p, t->id);
    const Ref<技能> held = at >= 0 ? (*p.lj)[static_cast<size_t>(at)] : nullptr;
    const bool up = held && held->x != 0;
    // Each call adds 0.05: the first gives strength 0.05 and value -0.05, the second 0.1 and -0.1.
    // There is no upper limit here.
    const float x = up ? held->x + 0.05f : 0.05f;
    auto j = New<技能>(t->id, x, (*t->效果s)[0], FirstCondition(*t));
    auto& l = (*j->效果s)[0]->l;
    // Equals strength × the row's coefficient of -1, written out directly, so changing that
    // coefficient does not change this result.
    if (l.Count() > 0) (*l)[0] = up ? -0.05f - held->x : -0.05f;
    if (up) j->lv = held->lv + 1;
    PutOrAppend(p, up ? at : -1, j);
    return j;
}

// True means a skill the person did not hold. False covers three cases: no matching role, nothing
// drawn, and an upgrade of a held skill, so false does not mean that the list is unchanged.
bool 技能池::Get专属(Person& p, bool 加) {
    const int k = 将序(p);
    if (k < 0) return false;
    std::vector<const T*> rows;
    for (auto& t : 专属())
        if (std::find(t.角色.begin(), t.角色.end(), k) != t.角色.end()) rows.push_back(&t);
    const T* t = Draw(rows);
    if (!t) return false;
    const int at = Owned(p, t->id);
    // An upgrade closes 20% to 30% of the gap to 1. For row 20035, strength 0.2 with value 0.004
    // becomes 0.36 to 0.44 with value 0.0072 to 0.0088.
    if (at >= 0) {
        const 技能& held = *(*p.lj)[static_cast<size_t>(at)];
        const float x = Random::Range(0.8f * held.x + 0.2f, 0.7f * held.x + 0.3f);
        auto j = AllCopied(*t, x);
        Scale(*j, *t, x, false);
        j->lv = held.lv + 1;
        if (加) PutOrAppend(p, at, j);
        return false;
    }
    // A row with x0 of 0.45 starts between 0.45 and about 0.519.
    const float x = Random::Range(t->x0, 0.875f * t->x0 + 0.125f);
    auto j = AllCopied(*t, x);
    Scale(*j, *t, x, false);
    if (加) PutOrAppend(p, -1, j);
    return true;
}

Ref<技能> 技能池::Get技能总(const 奖励环境& env) {
    // Without a leader an empty person stands in, so nothing counts as held. The calls below do
    // not store their result, so nothing is lost when it goes out of scope.
    Person none;
    Person& p = env.leader ? *env.leader : none;
    // A single roll is compared with rising limits, so each share is the distance between two of
    // them: 36% general, 14% capital, 14% active, 8% resource, 14% building and the remaining 14%
    // core.
    const float u = Random::Value();
    if (u < 0.36f) return Get通用(p, false);
    if (u < 0.5f) return Get都城(p, false);
    if (u < 0.64f) return Get主动(p, false);
    if (u < 0.72f) return Get资源(env.回合时长, env.城数);
    if (u < 0.86f) return Get建筑(p, false);
    // With three core skills held, new ones are no longer drawn. Instead 90% of these rolls raise
    // one of the first three, and the rest give a general skill.
    auto cores = Get技能数(p, 技能id::核心, 技能id::都城);
    if (cores.Count() < 3) return Get核心(p);
    if (Random::Value() < 0.9f) return Up核心(*(*cores)[static_cast<size_t>(Random::Range(0, 3))], p);
    return Get通用(p, false);
}

// Draws until n skills with different ids are found. The result can be shorter than n, so callers
// must go by its length. The draws do not change the leader, so the skills are alternatives
// computed from the same state.
List<Ref<技能>> 技能池::Get技能总(int n, const 奖励环境& env) {
    auto out = List<Ref<技能>>::New();
    // A run of fruitless draws this long means the pools hold no further distinct id for this leader.
    constexpr int kMaxFruitless = 1000;
    int fruitless = 0;
    while (out.Count() < n && fruitless < kMaxFruitless) {
        auto j = Get技能总(env);
        // The null test comes first because the comparison reads j->id. A null draw, for example
        // from an empty building table, counts as fruitless like a repeated id.
        const bool dup = !j || std::any_of(out->begin(), out->end(), [&](auto& s) { return s->id == j->id; });
        if (dup) {
            fruitless++;
            continue;
        }
        // The limit applies to failures in a row, so a long offer is not cut short by scattered
        // repeats.
        fruitless = 0;
        out->push_back(j);
    }
    return out;
}

// Stores a function rather than a snapshot: it is called for each offer, so whatever it captures
// must live as long as it is installed.
void 技能池::Set奖励环境源(std::function<奖励环境()> source) {
    EnvSource() = std::move(source);
}

Ref<技能> 技能池::Get技能总() {
    // The first pair of parentheses fetches the stored function and the second runs it. Without a
    // source a default environment is used.
    return Get技能总(EnvSource() ? EnvSource()() : 奖励环境{});
}

List<Ref<技能>> 技能池::Get技能总(int n) {
    // The source runs once for the whole list, so the n skills are drawn from one environment.
    return Get技能总(n, EnvSource() ? EnvSource()() : 奖励环境{});
}

namespace {

std::string NotFound() {
    Log::Debug("未找到");
    return "";
}

// Turns a failed lookup into a logged miss, so the label functions can pass the result of At
// without testing it.
std::string LabelOf(const T* t, bool longForm) {
    if (!t) return NotFound();
    return longForm ? t->Desc0() : t->Desc();
}

}  // namespace

// Core, active, trait and exclusive skills show a label of their own row and building skills the
// building's name; the other categories show just the category.
std::string 技能池::GetD(int id) {
    switch (类别(id)) {
        case 技能类别::通用:
            return "通用";
        case 技能类别::核心:
            return LabelOf(At(核心(), id - 技能id::核心), false);
        case 技能类别::都城:
            return "都城";
        case 技能类别::主动:
            return LabelOf(At(主动(), id - 技能id::主动), false);
        case 技能类别::资源:
            return "资源";
        case 技能类别::地形:
            return "地形";
        case 技能类别::天道: {
            const T* t = At(天道(), id - 技能id::天道);
            return t ? t->name.str() : NotFound();
        }
        case 技能类别::特殊:
            return "特殊";
        case 技能类别::建筑: {
            // The name comes from the id itself, not from the catalogue, so it does not depend on
            // 建筑技能池 having run.
            auto name = 建筑名(建筑种类(id));
            return name ? *name : NotFound();
        }
        case 技能类别::专属:
            return LabelOf(At(专属(), id - 技能id::专属), false);
    }
    return NotFound();
}

std::string 技能池::GetD0(int id) {
    // Catches the placeholder row 0 and negative ids, which would otherwise reach the general
    // table.
    if (id < 1) return "通用";
    switch (类别(id)) {
        case 技能类别::通用:
            return LabelOf(At(通用(), id), true);
        case 技能类别::核心:
            return LabelOf(At(核心(), id - 技能id::核心), true);
        case 技能类别::都城:
            return LabelOf(At(都城(), id - 技能id::都城), true);
        case 技能类别::主动:
            return LabelOf(At(主动(), id - 技能id::主动), true);
        case 技能类别::资源:
            return LabelOf(At(资源(), id - 技能id::资源), true);
        case 技能类别::地形:
            return LabelOf(At(地形(), id - 技能id::地形), true);
        case 技能类别::天道:
            return LabelOf(At(天道(), id - 技能id::天道), true);
        // Special skills are made by code, not drawn: they show their category.
        case 技能类别::特殊:
            return "[" + std::string(技能模板::mode名[9]) + "]";
        case 技能类别::建筑: {
            auto name = 建筑名(建筑种类(id));
            return name ? "[建筑增益][" + *name + "]" : NotFound();
        }
        case 技能类别::专属:
            return LabelOf(At(专属(), id - 技能id::专属), true);
    }
    return NotFound();
}

}  // namespace fh
