/*
 * Checks how a skill turns into an icon: first the tables from effect code and school to picture
 * name, then GetPic, which chooses by id range and effect code, and last the colour, frame and
 * glyph drawn for a name. WithEffect supplies skills with just the two values that matter for this
 * choice. The icon tests need no profile, and those that use random or fixed ids never change a
 * skill after building it.
 */
#include "game/skills/skill_labels.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"

namespace fh {
namespace {

// Only the id and the effect code vary between the cases; the single value 0.1 is a filler that
// the picture does not depend on.
Ref<技能> WithEffect(int id, int code) {
    return New<技能>(id, 0.f, New<效果>(code, true, std::initializer_list<float>{0.1f}), nullptr);
}

TEST(skillPic, EveryCodeHasItsPicture) {
    const std::pair<std::vector<int>, const char*> rows[] = {
        {{1}, "征兵"},
        {{2}, "天禄"},
        {{3, 4}, "人口"},
        {{5, 65, 66}, "金币"},
        {{6, 7}, "减少"},
        {{21, 22, 23}, "废土"},
        {{41, 42, 43, 46, 150, 151}, "迷魂"},
        {{45}, "游牧"},
        {{51}, "战斗力"},
        {{52, 60}, "攻城"},
        {{53, 57, 58, 59}, "守城"},
        {{54, 250}, "野战"},
        {{55}, "地形"},
        {{56}, "速度"},
        {{61, 62, 85, 87, 88}, "暴击"},
        {{63, 64}, "吸收"},
        {{81, 82, 83, 106}, "庆典"},
        {{84}, "同盟"},
        {{91, 92, 103, 104}, "属性"},
        {{251}, "范围"},
        {{252}, "撤退"},
    };
    size_t n = 0;
    for (auto& [codes, name] : rows)
        for (int c : codes) {
            n++;
            ASSERT_TRUE(技能池::skillPic().count(c)) << c;
            EXPECT_EQ(技能池::skillPic().at(c), name) << c;
        }
    // The loop shows that every listed code is in the table. The equal size shows the reverse, so
    // a code added to the table without a row here fails the test.
    EXPECT_EQ(技能池::skillPic().size(), n);
    EXPECT_EQ(n, 48u);
    EXPECT_EQ(技能池::流派Pic()[4], "破军");
    EXPECT_EQ(技能池::流派Pic()[10], "天禄");
    EXPECT_EQ(技能池::流派Pic()[14], "巨富");
}

TEST(GetPic, ByIdRange) {
    技能池::建筑技能池();
    struct Case {
        Ref<技能> j;
        const char* name;
        // 天禄 is a regular picture as well as the fallback, so the name alone cannot tell the two
        // apart. Skill 1007 gets it through its school without a message, while 1041 gets it as
        // the fallback and logs one.
        bool logs;
    };
    // Effect code 51 means 战斗力 only for a general skill such as 7. For 1000 and 1007 the school
    // decides, and 20004 gets 天禄 although its code 150 stands for 迷魂 in the table. A skill with an
    // empty effect list must also end in the fallback.
    const Case cases[] = {
        {WithEffect(0, 51), "天禄", false},
        {WithEffect(-3, 51), "天禄", false},
        {WithEffect(7, 51), "战斗力", false},
        {WithEffect(2013, 57), "守城", false},
        {WithEffect(1007, 51), "天禄", false},  // school 10
        {WithEffect(1000, 51), "速度", false},  // school 13
        {WithEffect(3002, 44), "雷霆", false},
        {WithEffect(10111, 53), "守城", false},
        {WithEffect(5003, 55), "地形", false},
        {WithEffect(20004, 150), "天禄", false},
        {WithEffect(4001, 100), "天禄", true},
        {WithEffect(9001, 107), "天禄", true},
        {WithEffect(1041, 51), "天禄", true},
        {WithEffect(3009, 44), "天禄", true},
        {New<技能>(12, 0.f, List<Ref<效果>>::New(), nullptr), "天禄", true},
    };
    for (auto& c : cases) {
        // Declared inside the loop so that a message from one case cannot count for the next.
        Log::Capture log;
        auto icon = 技能池::GetPic(*c.j);
        EXPECT_EQ(icon.name, c.name) << c.j->id;
        EXPECT_EQ(icon.path, std::string("Skill/pic/") + c.name);
        EXPECT_EQ(log.Contains("未找到"), c.logs) << c.j->id;
    }
}

TEST(GetPic, ProceduralIconsTellCategoriesApart) {
    const int ids[] = {7, 1000, 2000, 3000, 4003, 5001, 6001, 9000, 10101, 20000};
    std::set<std::tuple<float, float, float>> colours;
    for (int id : ids) {
        auto icon = 技能池::GetPic(*WithEffect(id, 51));
        colours.insert({icon.底色.r, icon.底色.g, icon.底色.b});
        EXPECT_FALSE(icon.字.empty()) << id;
    }
    // Equal colours would collapse into one entry of the set, so the full size proves that all ten
    // differ from each other.
    EXPECT_EQ(colours.size(), std::size(ids));
    EXPECT_EQ(技能池::GetPic(*WithEffect(3000, 44)).框, 图标框::圆);
    EXPECT_EQ(技能池::GetPic(*WithEffect(1000, 51)).框, 图标框::双线);
    EXPECT_EQ(技能池::GetPic(*WithEffect(20000, 51)).框, 图标框::金边);
    EXPECT_EQ(技能池::GetPic(*WithEffect(7, 51)).框, 图标框::方);
}

// The names come from three tables and overlap, so the set keeps one of each. A failed emplace
// then means that two different names share a glyph and would look alike on screen.
TEST(GetPic, EveryPictureNameHasItsOwnGlyph) {
    std::set<std::string_view> names;
    for (auto& [code, name] : 技能池::skillPic()) names.insert(name);
    for (auto name : 技能池::流派Pic()) names.insert(name);
    for (auto& t : 技能池::主动()) names.insert(t.name.str());
    std::map<std::string, std::string_view> glyphs;
    for (auto name : names) {
        auto icon = 图标(name, 技能类别::通用);
        ASSERT_FALSE(icon.字.empty()) << name;
        auto [it, fresh] = glyphs.emplace(icon.字, name);
        EXPECT_TRUE(fresh) << name << " shares " << icon.字 << " with " << it->second;
    }
    EXPECT_EQ(图标("", 技能类别::通用).字, "?");
    // A name without a glyph of its own falls back to its first character, so a new picture still
    // shows something readable.
    EXPECT_EQ(图标("新图", 技能类别::通用).字, "新");
}

}  // namespace
}  // namespace fh
