/*
 * Pins the difficulty texts, names and table rows for both rule sets, the campaign one and the
 * free one, including levels outside the tables.
 */
#include "records/difficulty.h"

#include <gtest/gtest.h>

namespace fh {
namespace {

TEST(难度等级, DesTable) {
    const struct {
        int lv;
        bool free;
        const char* text;
    } cases[] = {
        {0, false, "士伍难度\r\n玩家初始属性点+30\r\nai每年属性点+0.5\r\n盟友属性点效果+10%"},
        {1, false, "军侯难度\r\n玩家初始属性点+20\r\nai每年属性点+1"},
        {2, false, "司马难度\r\n玩家初始属性点+10\r\nai每年属性点+1.5\r\n盟友属性点效果-10%"},
        {3, false, "都尉难度\r\nai每年属性点+2\r\n盟友属性点效果-20%"},
        {4, true, "校尉难度\r\nai初始属性点+30\r\nai每年属性点+2.2\r\n盟友属性点效果-30%"},
        {8, false, "郡王难度\r\nai初始属性点+70\r\nai每年属性点+3\r\n盟友属性点效果-70%"},
        {10, true, "天神难度\r\nai初始属性点+120\r\nai每年属性点+4\r\n盟友属性点效果-90%"},
        {1, true, "军侯难度\r\n玩家初始属性点+10\r\nai每年属性点+1.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(难度等级::Des(c.lv, c.free), c.text) << c.lv << c.free;
}

TEST(难度等级, EveryAllyLineIsAWholeTen) {
    // Starts at 2 because level 0 has a bonus and level 1 no ally line; level 10 must end in -90%.
    for (int lv = 2; lv <= 10; ++lv) {
        std::string d = 难度等级::Des(lv, false);
        std::string tail = "\r\n盟友属性点效果-" + std::to_string((lv - 1) * 10) + "%";
        // Without this, the subtraction below could wrap and make substr throw.
        ASSERT_GE(d.size(), tail.size());
        EXPECT_EQ(d.substr(d.size() - tail.size()), tail) << lv;
    }
}

TEST(难度等级, TablesAndRows) {
    EXPECT_EQ(难度等级::战役[10].ai加成, 100);
    EXPECT_FLOAT_EQ(难度等级::自由[7].ai年度, 3.1f);
    // Addresses are compared, so ForMap must return the table's own row and not a copy.
    EXPECT_EQ(&难度等级::ForMap(7, 3), &难度等级::自由[3]);
    EXPECT_EQ(&难度等级::ForMap(101, 3), &难度等级::战役[3]);
    // Levels out of range are clamped: -4 gives row 0 and 40 gives row 10.
    EXPECT_EQ(&难度等级::Row(-4, false), &难度等级::战役[0]);
    EXPECT_EQ(&难度等级::Row(40, true), &难度等级::自由[10]);
}

TEST(难度等级, 难度名) {
    EXPECT_EQ(难度等级::难度名(5, false, false), "中郎将");
    EXPECT_EQ(难度等级::难度名(11, true, false), "炼狱难度");
    EXPECT_EQ(难度等级::难度名(-1, false, false), "炼狱");
    // These names count from one while levels count from zero, so level 2 is the third.
    EXPECT_EQ(难度等级::难度名(2, true, true), "三重天");
    EXPECT_EQ(难度等级::难度名(9, false, true), "十重天");
}

}  // namespace
}  // namespace fh
