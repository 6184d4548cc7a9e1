// Field lists against the listings of profiles the class library wrote, fresh defaults, and Score.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "records/battle_records.h"
#include "records/player_data.h"

namespace fh {
namespace {

// Builds a default T and passes Fields a visitor that keeps each name and ignores the value, so
// the result follows the order in which Fields visits the members. T must be
// default-constructible.
template <class T>
std::vector<std::string> FieldNames() {
    T t;
    std::vector<std::string> out;
    t.Fields([&](const char* name, auto&) { out.push_back(name); });
    return out;
}

// Class name -> member names, from the "ClassWithMembersAndTypes" lines of a listing.
std::map<std::string, std::vector<std::string>> ListedClasses(const std::string& file) {
    std::ifstream in(std::string(FH_SOURCE_DIR) + "/tests/records/fixtures/" + file);
    std::map<std::string, std::vector<std::string>> out;
    std::string line;
    // Group 1 is the class name and group 2 the member list. The greedy match runs to the bracket
    // that ends the line, so brackets inside member types stay part of the list.
    static const std::regex head(R"re(ClassWithMembersAndTypes id=\d+ "([^"]+)" lib=\d+ \[(.*)\]$)re");
    while (std::getline(in, line)) {
        std::smatch m;
        // Other kinds of listing lines are passed over. A file that cannot be opened yields an
        // empty map, which the caller has to check.
        if (!std::regex_search(line, m, head)) continue;
        std::vector<std::string> members;
        // Members are "name:Type" separated by ", " at bracket depth 0.
        std::string list = m[2], cur;
        // Separators inside a type must not split a member: "a:T[x, y], b:U" gives a and b,
        // because the first comma is met at depth 1.
        int depth = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            char c = list[i];
            if (c == '[' || c == '(') ++depth;
            if (c == ']' || c == ')') --depth;
            if (depth == 0 && c == ',' && i + 1 < list.size() && list[i + 1] == ' ') {
                members.push_back(cur.substr(0, cur.find(':')));
                cur.clear();
                // Steps over the space after the comma, which would otherwise become the first
                // character of the next name.
                ++i;
                continue;
            }
            cur.push_back(c);
        }
        // The last member has no separator after it, so it is added here. An empty list adds
        // nothing.
        if (!cur.empty()) members.push_back(cur.substr(0, cur.find(':')));
        out[m[1]] = members;
    }
    return out;
}

TEST(SavedRecords, FieldOrderMatchesTheSavedProfiles) {
    auto listed = ListedClasses("sample-playerdata-used.txt");
    ASSERT_FALSE(listed.empty());
    const std::map<std::string, std::vector<std::string>> ours = {
        {"PlayerData", FieldNames<PlayerData>()}, {"SetData", FieldNames<SetData>()},
        {"生涯Data", FieldNames<生涯Data>()},     {"ModeX", FieldNames<ModeX>()},
        {"Record", FieldNames<Record>()},
    };
    for (const auto& [cls, fields] : ours) {
        // Checked before the lookup because operator[] on a missing class would insert an empty
        // list, and the failure would then look like a field mismatch.
        ASSERT_TRUE(listed.count(cls)) << cls;
        EXPECT_EQ(listed[cls], fields) << cls;
    }
}

TEST(SavedRecords, ClassNamesAreTheStoredOnes) {
    EXPECT_STREQ(PlayerData::kClass, "PlayerData");
    EXPECT_STREQ(生涯Data::kClass, "生涯Data");
    EXPECT_STREQ(SaveGame::kClass, "SaveGame");
    EXPECT_STREQ(城buffX::kClass, "城buffX");
    EXPECT_STREQ(国x::kClass, "国x");
    EXPECT_STREQ(战役::kClass, "战役");
}

TEST(SavedRecords, FreshProfileDefaults) {
    PlayerData pd;
    EXPECT_EQ(pd.id, "");
    EXPECT_EQ(pd.nameX, "Player");
    // One shared "" object, as the saved profiles refer back to one string.
    EXPECT_EQ(pd.id.ptr(), pd.id2.ptr());
    EXPECT_EQ(pd.id.ptr(), pd.生涯->版本号.ptr());
    ASSERT_TRUE(pd.set && pd.set->mode && pd.persons && pd.items && pd.records && pd.firstRecords && pd.礼包);
    // Compares the vectors themselves, not the handles that hold them.
    EXPECT_EQ(*pd.保底, (std::vector<int>{3, 9}));
    EXPECT_EQ(pd.生涯->天道, -2);
    EXPECT_EQ(pd.生涯->更新版本, 0);
    EXPECT_FLOAT_EQ(pd.set->音乐, 0.07f);
    EXPECT_FLOAT_EQ(pd.set->音效, 0.1f);
    EXPECT_TRUE(pd.set->试炼撤退);
    EXPECT_EQ(pd.set->倍速级, 2);
    // Parentheses matter here: (6, 0) is six zeros, while {6, 0} would be a list of two numbers.
    EXPECT_EQ(*pd.set->关卡, (std::vector<int>(6, 0)));
}

TEST(SavedRecords, FreshBattleDefaults) {
    SaveGame sg;
    EXPECT_EQ(sg.player, 1);
    EXPECT_EQ(sg.mapName, "随机地图");
    // Counts are not negative, so a sum of zero means that all three lists are empty.
    EXPECT_EQ(sg.listC.Count() + sg.listB.Count() + sg.listGx.Count(), 0);
    ASSERT_TRUE(sg.listC && sg.listB && sg.listGx && sg.jc && sg.st && sg.sy && sg.sj && sg.mode);
    EXPECT_EQ(sg.当前战役, nullptr);
    EXPECT_EQ(sg.mode->人口mode, 1);
    EXPECT_EQ(sg.mode->ai建筑, 1);
    EXPECT_TRUE(sg.mode->禁止政策);
    EXPECT_TRUE(sg.mode->禁止兵种);
    EXPECT_FALSE(sg.mode->禁止建筑);
    ASSERT_TRUE(sg.st->cd);
    EXPECT_EQ(sg.st->cd->size(), 0u);

    // In a new 城Data the 实际 values start equal to their counterparts: 50 and 50, 500000 and
    // 500000, 1 and 1.
    城Data c;
    EXPECT_EQ(c.实际max, 50);
    EXPECT_EQ(c.基础max, 50);
    EXPECT_EQ(c.人口上限, 500000);
    EXPECT_EQ(c.实际人口上限, 500000);
    EXPECT_FLOAT_EQ(c.威胁, 100);
    EXPECT_EQ(c.人口, 1);
    EXPECT_EQ(c.征兵速率, 1);
    EXPECT_EQ(c.实际城防回复, 1);
    EXPECT_EQ(c.基础城防回复, 1);
    EXPECT_EQ(c.建筑花费, 2500);
    EXPECT_EQ(c.doorX, -1);

    兵Data b;
    EXPECT_EQ(b.兵力, 1);
    EXPECT_FLOAT_EQ(b.speed, 1);
    EXPECT_FLOAT_EQ(b.life, 40);

    城buffX buff;
    EXPECT_FLOAT_EQ(buff.life, 5);
    EXPECT_FLOAT_EQ(buff.间隔, 0.5f);

    // 5,000,000,000 does not fit in 32 bits, so this also shows that the constructor and the field
    // carry 兵力 at 64-bit width.
    国x g(7, 5'000'000'000, 300, nullptr);
    EXPECT_EQ(g.id, 7);
    EXPECT_EQ(g.兵力, 5'000'000'000);
    EXPECT_EQ(g.征兵, 300);
    ASSERT_TRUE(g.p);
    EXPECT_EQ(g.p->NameX, "");
    EXPECT_EQ(g.max, 5);
    EXPECT_EQ(*g.迎敌, (std::vector<int>(6, 0)));
    EXPECT_FLOAT_EQ(g.直辖上限, 1);
    EXPECT_FLOAT_EQ(g.规模税率, 1);
    EXPECT_EQ(g.自动jn, nullptr);
}

TEST(SavedRecords, NewMapAuthorAndTime) {
    // Pins the clock so that the creation time can be compared exactly.
    Clock::SetFixed(DateTime::FromParts(2024, 5, 1, 12, 0, 0));
    unsetenv("FH_DEV");
    // The two objects differ only in whether FH_DEV was set while they were constructed. The
    // variable is gone again before the checks, so author has to be settled in the constructor.
    战役 device;
    setenv("FH_DEV", "1", 1);
    战役 dev;
    unsetenv("FH_DEV");
    EXPECT_EQ(device.author, "");
    EXPECT_EQ(dev.author, "官方");
    EXPECT_EQ(device.创建时间, DateTime::FromParts(2024, 5, 1, 12, 0, 0));
    EXPECT_FLOAT_EQ(device.规模惩罚基数, 5);
    // The checks above are EXPECTs, which let the test go on after a mismatch, so the fixed clock
    // is released even then.
    Clock::Reset();
}

TEST(SavedRecords, FactionTargetsAreNotStored) {
    std::vector<std::string> names = FieldNames<国x>();
    EXPECT_EQ(std::count(names.begin(), names.end(), "势力目标"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "中转城"), 0);
    // Pins both ends of the list, so a field visited before p or after 自动jn is noticed too.
    EXPECT_EQ(names.front(), "p");
    EXPECT_EQ(names.back(), "自动jn");
}

TEST(SavedRecords, PairListHelpers) {
    // The first number of each pair acts as the key, and key 3 occurs twice. index reports the
    // first match, position 0, while Remove takes out both matches and leaves only (5, 2).
    auto list = List<Ref<int2>>::New({New<int2>(3, 1), New<int2>(5, 2), New<int2>(3, 4)});
    EXPECT_EQ(int2::index(list, 3), 0);
    EXPECT_EQ(int2::index(list, 5), 1);
    EXPECT_EQ(int2::index(list, 9), -1);
    int2::Remove(list, 3);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->i1, 5);
    int2::Remove(List<Ref<int2>>(), 3);  // a missing list is left alone
    EXPECT_EQ(int2::index(List<Ref<int2>>(), 3), -1);
}

struct ScoreCase {
    int 难度;
    float 回合时长;
    int64_t kill;
    int score;
};

// The rows fit 难度 * 100000 - 回合时长 * 100 + kill / 1000. The first one is 500000 - 60000 + 123 =
// 440123.
TEST(SavedRecords, Score) {
    const ScoreCase cases[] = {
        {5, 600, 123456, 440123},         // difficulty dominates, time costs, 1000 kills add a point
        {0, 0, 999, 0},                   // kills below 1000 add nothing
        {0, 10.5f, 0, -1050},             // a score can be negative
        {3, 0, -1500, 299999},            // integer division truncates toward zero
        {10, 0, 5'000'000'000, 6000000},  // 64-bit kills
        {2, 600.5f, 0, 139950},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Record::计算Score(c.难度, c.回合时长, c.kill), c.score)
            << c.难度 << " " << c.回合时长 << " " << c.kill;
    }
    // Saturates instead of overflowing.
    EXPECT_EQ(Record::计算Score(0, -1e30f, 0), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int, so the
    // negated literal would have a wider type.
    EXPECT_EQ(Record::计算Score(0, 1e30f, 0), -2147483647 - 1);
}

// The kill and death counts passed in land in killX and deadX, while kill and dead stay 0. Score
// is worked out from difficulty 5, duration 600 and 123456 kills, which gives the same 440123 as
// in the Score table.
TEST(SavedRecords, RecordConstructorSharesTheRules) {
    auto mode = New<ModeX>();
    Record r(101, 5, 600, 4, 123456, 77, mode);
    EXPECT_EQ(r.关卡, 101);
    EXPECT_EQ(r.player, 4);
    EXPECT_EQ(r.killX, 123456);
    EXPECT_EQ(r.deadX, 77);
    EXPECT_EQ(r.kill, 0);
    EXPECT_EQ(r.dead, 0);
    EXPECT_EQ(r.Score, 440123);
    EXPECT_EQ(r.mode, mode);
    // The clock is not fixed in this test, so it can only be checked that a date was set.
    EXPECT_NE(r.date.ticks, 0);
}

}  // namespace
}  // namespace fh
