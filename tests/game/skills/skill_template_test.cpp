/*
 * Checks how catalogue rows are built and labelled, and how random effect values are worked out.
 * The builders turn short argument lists into rows, filling in category, conditions, coefficient
 * table and default strength, and the tests read those fields back directly. The effect and
 * condition lists are checked for size and for their codes. The last test peeks at the generator
 * right before a call to get效果 and recomputes the result from the same draw.
 */
#include "game/skills/skill_template.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace fh {
namespace {

Ref<效果> E(int id, bool pct, std::initializer_list<float> l) {
    return New<效果>(id, pct, l);
}
// Argument order is code, sign, then the two parameters whose meaning depends on the code.
Ref<条件> C(int id, bool z, int x1, int x2) {
    return New<条件>(id, z, x1, x2);
}

TEST(技能模板, LabelsByNameSchoolAndCategory) {
    struct Case {
        技能模板 row;
        const char* desc0;
        const char* desc;
    };
    // The third argument of 模板H is a position in 流派名, so 3 gives 狂攻. Categories 0 and 11 lie
    // outside 1 to 10 and fall back to an empty long label and 通用. A building row names only its
    // category; the building itself is added by the pool's own label call.
    const Case cases[] = {
        {技能模板::模板H(1004, 100, 3, 2, E(52, true, {0.2f}), nullptr, 0.2f), "[核心][狂攻]", "狂攻"},
        {技能模板::模板Z(20000, "流亡", 100, 0, 0.45f, E(405, false, {600}), nullptr, {2000}),
         "[专属]流亡:", "流亡"},
        {技能模板::模板1(2001, 200, E(1, true, {0.15f}), C(43, true, 0, 0), 0.75f, 6), "[都城]", "都城"},
        {技能模板::模板bl(10101, 150, E(1, true, {0.15f}), C(7, true, 1, 0), 0.75f), "[建筑增益]",
         "建筑增益"},
        {技能模板::模板td(6021, "Boss", 100, E(51, true, {1}), nullptr), "[天道]Boss:", "Boss"},
        {技能模板(5, 0), "", "通用"},
        {技能模板(5, 11), "", "通用"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.row.Desc0(), c.desc0) << c.row.id;
        EXPECT_EQ(c.row.Desc(), c.desc) << c.row.id;
    }
}

TEST(技能模板, NameLists) {
    // Entry 0 is empty so that a row's category number can be used as the position, from 1 for 通用
    // to 10 for 天道.
    const char* modes[] = {"",     "通用", "核心", "主动", "专属", "建筑增益",
                           "都城", "资源", "地形", "特殊", "天道"};
    for (size_t i = 0; i < std::size(modes); i++) EXPECT_EQ(技能模板::mode名[i], modes[i]);
    // The order matters as much as the names, because core rows store the position.
    const char* schools[] = {"通用", "人海", "精英", "狂攻", "铁壁", "暴击", "技能", "废土",
                             "游牧", "庆典", "建筑", "同盟", "神将", "移速", "巨富"};
    for (size_t i = 0; i < std::size(schools); i++) EXPECT_EQ(技能模板::流派名[i], schools[i]);
}

TEST(技能模板, BuildersSetCategoryAndDefaults) {
    auto h = 技能模板::模板H(1020, 100, 8, 2, E(104, true, {0.3f, -1}), C(52, true, 0, 0), C(5, false, 1, 0),
                             0.025f);
    EXPECT_EQ(h.mode, 2);
    EXPECT_FALSE(h.可局外);
    ASSERT_EQ(h.条件s.Count(), 2);
    EXPECT_EQ((*h.条件s)[1]->id, 5);
    // A single coefficient becomes a table with one row and one column.
    EXPECT_EQ(h.效果系数, (系数表{{0.025f}}));

    // Without a first condition the row has none, and the second is dropped.
    auto none = 技能模板::模板H(1, 1, 1, 2, E(1, true, {1}), nullptr, C(5, false, 1, 0), 1);
    EXPECT_TRUE(none.条件s == nullptr);
    auto none2 = 技能模板::模板H(1, 1, 1, 2, E(1, true, {1}), nullptr, nullptr, 1);
    EXPECT_TRUE(none2.条件s == nullptr);

    auto d = 技能模板::模板D(3006, "破军", 100, {E(44, true, {6, 10, 10, 0}), E(53, true, {0.4f})},
                             {{0, 6, 0, 0}, {0.6f}}, {});
    EXPECT_EQ(d.mode, 3);
    EXPECT_TRUE(d.可局外);
    // No condition was passed in: the builder for active rows adds condition 66 itself.
    ASSERT_EQ(d.条件s.Count(), 1);
    EXPECT_EQ((*d.条件s)[0]->id, 66);
    EXPECT_TRUE((*d.条件s)[0]->正);

    auto z = 技能模板::模板Z(20003, "空城", 100, 1, -1, {E(401, true, {0.27f, 1, 7})}, {{0.33f, 0, -3}},
                             {{0.2f, 1, 8}});
    // A strength of -1 asks for the default of 0.35, while the 0.45 given further down is kept.
    EXPECT_FLOAT_EQ(z.x0, 0.35f);
    EXPECT_EQ(z.角色, std::vector<int>{1});
    EXPECT_EQ(z.max, 2);
    EXPECT_TRUE(z.条件s == nullptr);
    auto z2 =
        技能模板::模板Z(20000, "流亡", 100, 0, 0.45f, {E(405, false, {600, 3000})}, {{2000, 10000}}, {});
    EXPECT_FLOAT_EQ(z2.x0, 0.45f);

    auto td = 技能模板::模板td(6003, "平等", 100, {E(89, true, {1}), E(90, true, {1})}, {});
    EXPECT_EQ(td.mode, 10);
    EXPECT_FALSE(td.可局外);
    // Traits have no coefficients, so strength has nothing to scale in them.
    EXPECT_TRUE(td.效果系数.empty());
    auto one = 技能模板::模板1(9000, 0, E(1, true, {0.01f}), nullptr, 1, 9);
    EXPECT_TRUE(one.条件s == nullptr);
    EXPECT_TRUE(one.可局外);
}

TEST(技能模板, BuilderKeepsItsOwnEffectObjects) {
    auto e = E(51, true, {0.3f});
    auto row = 技能模板::模板1(7, 200, e, nullptr, 0.25f, 1);
    // The live skill is built from the row's own lists. If it shared the value list, writing 9
    // through it would change the row, and later skills made from that row would start from the
    // wrong value.
    auto live = New<技能>(row.id, 1.f, row.效果s, row.条件s);
    (*(*live->效果s)[0]->l)[0] = 9;
    EXPECT_FLOAT_EQ((*(*row.效果s)[0]->l)[0], 0.3f);
}

TEST(效果mb, RowsAndCodes) {
    EXPECT_EQ(效果mb().size(), 27u);
    std::set<std::pair<int, bool>> keys;
    for (auto& r : 效果mb()) {
        // The key is the code together with the percent flag, since one code may have both a
        // percent row and a flat row. insert reports false for a pair already seen.
        EXPECT_TRUE(keys.insert({r.id, r.百分比}).second) << r.id;
        EXPECT_EQ(r.起点, 0);
        EXPECT_EQ(r.递进方式, 0);
        EXPECT_GT(r.上限, r.下限) << r.id;
    }
    EXPECT_EQ(条件mb().size(), 30u);
    std::multiset<int> codes;
    for (auto& r : 条件mb()) codes.insert(r.id);
    // Codes 5 and 9 must be absent. The counts listed add up to 24 of the 30 rows, so a new row
    // with another code shows only in the total.
    const std::pair<int, size_t> expect[] = {{0, 1},  {1, 2},  {2, 2},  {3, 4},  {4, 2},  {6, 1},
                                             {7, 1},  {8, 1},  {11, 1}, {12, 1}, {13, 2}, {14, 2},
                                             {15, 1}, {22, 1}, {23, 2}, {5, 0},  {9, 0}};
    for (auto [code, n] : expect) EXPECT_EQ(codes.count(code), n) << code;
}

// The draw u of get效果, read without moving the generator.
float PeekValue() {
    // Puts the state back so that the next call draws the same u. Each check has to peek again,
    // because get效果 moves the generator on.
    auto s = Random::rng().state();
    float u = Random::Value();
    Random::rng().set_state(s);
    return u;
}

TEST(get效果, DiminishingReturnsTowardTheBound) {
    Random::Seed(11);
    // Null means that the list has no row for this code and flag. Code 7 is asked for as a flat
    // effect here.
    EXPECT_EQ(get效果(nullptr, 99, true, 1), nullptr);
    EXPECT_EQ(get效果(nullptr, 7, false, 1), nullptr);

    // 51 percent: 基数 0.1, 上限 1.
    float u = PeekValue();
    auto e = get效果(nullptr, 51, true, 1);
    ASSERT_NE(e, nullptr);
    float c = 0.1f * (1 + u);
    EXPECT_EQ(e->id, 51);
    EXPECT_TRUE(e->百分比);
    // The amount c is bent toward the remaining room. With u = 0.5, c is 0.15 and the result 0.15
    // / 1.15, about 0.130.
    EXPECT_FLOAT_EQ((*e->l)[0], c * 1 / (c + 1));

    // Improving a skill of value v: c × (上限 − v) / (c + 上限 − v).
    技能 j(1, 0, New<效果>(51, true, std::initializer_list<float>{0.4f}), nullptr);
    u = PeekValue();
    e = get效果(&j, 51, true, 1);
    c = 0.1f * (1 + u);
    // With 0.4 already held, the room is 0.6. For c = 0.15 the gain is 0.15 × 0.6 / 0.75 = 0.12,
    // so the bound of 1 is approached but not passed.
    EXPECT_FLOAT_EQ((*e->l)[0], c * 0.6f / (c + 0.6f));

    // Past the bound less half a step: the invalid code with the raw amount.
    技能 full(1, 0, New<效果>(51, true, std::initializer_list<float>{0.96f}), nullptr);
    u = PeekValue();
    e = get效果(&full, 51, true, 1);
    // 0.96 is above 1 - 0.05 = 0.95. The call still returns an object, so a caller has to look at
    // the code and not only for null.
    EXPECT_EQ(e->id, -1);
    EXPECT_FLOAT_EQ((*e->l)[0], 0.1f * (1 + u));

    // A negative amount heads for the lower bound.
    u = PeekValue();
    e = get效果(nullptr, 55, true, 1);
    c = -0.22f * (1 + u);
    // For u = 0.5, c is -0.33 and the result is 0.33 / -1.33, about -0.248: the sign stays
    // negative and the size stays below 1.
    EXPECT_FLOAT_EQ((*e->l)[0], c * -1 / (c - 1));
}

}  // namespace
}  // namespace fh
