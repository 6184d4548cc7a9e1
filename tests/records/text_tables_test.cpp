/*
 * Checks the game's fixed text lists and the lookups built on them. Map names and numbers convert
 * both ways through one numbering scheme, mode * 100 + position from 1, and the tests pin what
 * unknown names and numbers give. The lookups that depend on the current mode read it from a bound
 * callback, which the test that binds it also removes.
 */
#include "records/text_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace fh {
namespace {

TEST(文字, ListSizes) {
    EXPECT_EQ(文字::教程.size(), 20u);
    EXPECT_EQ(文字::building.size(), 9u);
    EXPECT_EQ(文字::building1.size(), 9u);
    EXPECT_EQ(文字::将名.size(), 12u);
    EXPECT_EQ(文字::building[8], "市场");
    EXPECT_EQ(文字::building1[3], "兵力上限+5000\r\n并缓慢增加到人口/10");
    EXPECT_EQ(文字::地形[6], "沙");
}

// A set drops duplicates, so reaching the full sum of 34 proves that no map name occurs twice,
// even across different lists.
TEST(文字, OpenNamesAreDistinct) {
    std::set<std::string_view> roster(文字::将名.begin(), 文字::将名.end());
    EXPECT_EQ(roster.size(), 12u);
    std::set<std::string_view> maps;
    for (auto* list : {&文字::蜀汉战役, &文字::曹魏战役}) maps.insert(list->begin(), list->end());
    maps.insert(文字::自由征服.begin(), 文字::自由征服.end());
    maps.insert(文字::天道试炼.begin(), 文字::天道试炼.end());
    EXPECT_EQ(maps.size(), 13u + 13u + 7u + 1u);
}

// 213 is the thirteenth map of mode 2, and 7 the seventh of mode 0. Unknown and empty names give
// 300, a number that no map has because positions start at 1.
TEST(文字, 战役序号) {
    const std::pair<const char*, int> cases[] = {
        {"五丈原遗梦", 101}, {"混沌世界", 301}, {"英雄集结", 1},       {"大浪淘沙", 7},
        {"天命攸归", 213},   {"再兴炎汉", 113}, {"不存在的地图", 300}, {"", 300},
    };
    for (auto [name, id] : cases) EXPECT_EQ(文字::战役序号(name), id) << name;
}

TEST(文字, 战役序号AndNameAreInverse) {
    for (int mode = 0; mode <= 3; ++mode) {
        auto list = 文字::关卡表(mode);
        for (size_t i = 0; i < list.size(); ++i) {
            int id = mode * 100 + static_cast<int>(i) + 1;
            EXPECT_EQ(文字::战役序号(list[i]), id);
            EXPECT_EQ(文字::战役名(id), list[i]);
        }
    }
    EXPECT_EQ(文字::战役名(301), "混沌世界");
    EXPECT_EQ(文字::战役名(302), "");
    EXPECT_EQ(文字::战役名(200), "");
    EXPECT_EQ(文字::战役名(401), "");
}

// Numbers from 0 to 3 are taken as the mode itself, and larger ones by their hundreds, so 213
// gives mode 2. 4 and 100 name no table.
TEST(文字, 战役表) {
    const std::pair<int, const char*> cases[] = {
        {213, "曹魏战役"}, {3, "天道试炼"},   {100, ""}, {4, ""},  {0, "自由征服"},
        {101, "蜀汉战役"}, {301, "天道试炼"}, {401, ""}, {-2, ""},
    };
    for (auto [n, name] : cases) EXPECT_EQ(文字::战役表(n), name) << n;
}

TEST(文字, CurrentModeComesFromTheBoundSource) {
    int mode = 2;
    // The callback refers to the local variable, so each change of mode shows at once. It must be
    // unbound before the test returns, after which mode 0 applies.
    文字::Bind战役模式([&] { return mode; });
    EXPECT_EQ(文字::战役表(-1), "曹魏战役");
    EXPECT_EQ(文字::关卡表().size(), 13u);
    EXPECT_EQ(文字::关卡表()[0], "陈留举义");
    mode = 3;
    EXPECT_EQ(文字::关卡表().size(), 1u);
    mode = 5;
    EXPECT_TRUE(文字::关卡表().empty());
    EXPECT_EQ(文字::战役表(-1), "");
    文字::Bind战役模式(nullptr);
    EXPECT_EQ(文字::战役表(-1), "自由征服");
}

// The result does not depend on a map existing: 114 and 214 lie past the 13 maps of their modes
// and still give 15 and 20.
TEST(文字, GetMapExp) {
    const std::pair<int, int> cases[] = {
        {101, 0},  {206, 35}, {7, 10},   {8, 15},   {214, 20}, {301, 0}, {1, 20}, {113, 20},
        {114, 15}, {199, 15}, {201, 15}, {213, 30}, {100, 0},  {200, 0}, {0, 0},  {-5, 0},
    };
    for (auto [id, exp] : cases) EXPECT_EQ(文字::GetMapExp(id), exp) << id;
}

TEST(文字, 将序) {
    EXPECT_EQ(文字::将序(文字::将名[11]), 11);
    EXPECT_EQ(文字::将序(文字::将名[0]), 0);
    EXPECT_EQ(文字::将序("无名氏"), -1);
}

TEST(文字, AllTextsHoldsEveryList) {
    auto all = 文字::AllTexts();
    auto has = [&](std::string_view s) { return std::find(all.begin(), all.end(), s) != all.end(); };
    for (auto s : 文字::教程) EXPECT_TRUE(has(s));
    for (auto s : 文字::将名) EXPECT_TRUE(has(s));
    for (auto s : 文字::building1) EXPECT_TRUE(has(s));
    EXPECT_TRUE(has("混沌世界"));
    EXPECT_TRUE(has("中郎将"));
    EXPECT_TRUE(has("亿"));
}

}  // namespace
}  // namespace fh
