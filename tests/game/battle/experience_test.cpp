// Experience and lifetime totals: the formulas, the slices credited at a save or the end, their caps, the
// observer, the trial, and the snapshot that a new battle drops.

#include "game/battle/experience.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/device.h"
#include "game/battle/global.h"
#include "manager_fixture.h"
#include "records/experience_records.h"
#include "records/profile.h"
#include "records/text_tables.h"

namespace fh {
namespace {

// One row of the formula table: trial picks AddE3 over AddE, and t, n and d go to it in that
// order.
struct EFormula {
    bool trial;
    float t;
    int n;
    int d;
    int expected;
};

// The expected values also pin where the fraction is cut. With d = 2 the plain formula gives 50 +
// 240.5 = 290.5, and 290 is expected, so the result is truncated once at the end and not rounded.
TEST(Experience, Formulas) {
    const EFormula cases[] = {
        {false, 400, 50, 0, 235},                            // 50 + 200 × 0.925
        {false, 400, 0, 0, 100},  {false, 400, 50, 2, 290},  // 50 + 185 × 1.3, truncated
        {false, 0, 5, 0, 0},                                 // no time: no command term, no division by 0
        {false, 10, 100, 0, 20},                             // 0 + min(400, 10) × 2
        {true, 0, 0, 1, 30},                                 // t' = 120
        {true, 80, 10, 0, 121},                              // 10 + 40 × 0.925 × 3
        {true, 400, 50, 2, 868},                             // t' = 640: 110 + 200 × 0.878125 × 3 × 1.44
    };
    for (const auto& c : cases) {
        const int e = c.trial ? AddE3(c.t, c.n, c.d) : AddE(c.t, c.n, c.d);
        EXPECT_EQ(e, c.expected) << (c.trial ? "AddE3(" : "AddE(") << c.t << ", " << c.n << ", " << c.d
                                 << ")";
    }
}

// 1e30 is far above what an int can hold, and converting such a float straight to int is undefined
// behaviour in C++. The result therefore has to be held at the largest int before the conversion.
TEST(Experience, HugeTimesSaturateInsteadOfOverflowing) {
    EXPECT_EQ(AddE(1e30f, 0, 0), std::numeric_limits<int>::max());
    EXPECT_EQ(AddE3(1e30f, 0, 5), std::numeric_limits<int>::max());
}

// The game clock counts 5 to a month and 60 to a year: 725 is 12 × 60 + 5, so 12 years and 1
// month, while 59 is still month 11. The month part is left out when it is zero, unless there is
// no year either.
TEST(Career, YearsMonthsAndHours) {
    const std::pair<int, const char*> years[] = {{0, "0月"},  {4, "0月"},     {10, "2月"},     {59, "11月"},
                                                 {60, "1年"}, {65, "1年1月"}, {725, "12年1月"}};
    for (const auto& [t, s] : years) EXPECT_EQ(生涯SToY(t), s) << t;
    // Parts that are zero are skipped even in the middle, so 3605 has hours and seconds but no
    // minutes. Zero and negative times still print "0秒" and never an empty string.
    const std::pair<int, const char*> hours[] = {{-3, "0秒"},       {0, "0秒"},      {59, "59秒"},
                                                 {120, "2分"},      {3600, "1小时"}, {3661, "1小时1分1秒"},
                                                 {3605, "1小时5秒"}};
    for (const auto& [t, s] : hours) EXPECT_EQ(生涯SToH(t), s) << t;
}

// The two kill counters are printed as one sum, 800 + 200 = 1000, and so are the two death
// counters, 90 + 10 = 100. The last three counts are written in Chinese numerals, with a word for
// zero as well.
TEST(Career, SummarySentence) {
    生涯Data d;
    d.游戏t = 65;
    d.实际t = 3661;
    d.person = 3;
    d.exp = 1234;
    d.操作 = 56;
    d.建筑 = 7;
    d.killX = 800;
    d.sk_killX = 200;
    d.deadX = 90;
    d.tr_deadX = 10;
    d.灭国 = 2;
    d.攻破 = 15;
    d.沦陷 = 0;
    const std::string base =
        "    在历次征战中, 您一共在战场上度过了1年1月, 实际时间1小时1分1秒. 获得领袖3位, 获得经验1234; "
        "有效命令56次, 建造建筑7次, 总杀伤1000, 总伤亡100. 灭国二, 破城十五, 被破零. ";
    // 0 leaves the trial sentence out, and a positive value appends it after the unchanged base
    // text.
    d.天道 = 0;
    EXPECT_EQ(生涯Desc(d), base);
    d.天道 = 4;
    EXPECT_EQ(生涯Desc(d), base + "最高通关天道试炼4重天.");
}

// Fixture with a freshly created profile and a battle whose plain slice is worth 235 experience,
// the value of AddE(400, 50, 0). Tests that need another amount overwrite the clocks or the
// command count.
class ExperienceBattle : public manager_test::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        Device::ResetForTesting();
        StartupSettings() = nullptr;
        ASSERT_TRUE(PlayerData::CreateNewPlayerData());
        o->st->经验时长 = 400;
        o->jc->操作次数 = 50;
    }
    void TearDown() override {
        // Cleared again so that settings a test may have loaded do not reach the next one.
        StartupSettings() = nullptr;
        ManagerTest::TearDown();
    }
    // Calls LoadPlayerData anew each time, so a test compares what was stored. It uses EXPECT
    // because an ASSERT cannot stand in a function that returns a value; on failure it returns an
    // empty reference for the caller to check.
    static Ref<PlayerData> Profile() {
        auto pd = LoadPlayerData();
        EXPECT_TRUE(pd && *pd);
        return pd ? *pd : Ref<PlayerData>();
    }
};

// One battle setting and what it must credit. 试炼 and 天道 are expected values, and exp already
// includes the trial victory's factor of one and a half.
struct Slice {
    const char* name;
    int 战役模式;
    int 难度;
    bool success;
    bool 观察者;
    float 读档时间;
    int exp;  // credited to the profile, before any map bonus
    bool mapBonus;
    int 试炼;
    int 天道;
};

// An observer gets 100, the value for 400 time units without commands, and no map bonus despite
// the victory. A trial victory at index 2 is stored as 3. After a load it still pays 868 × 3 / 2 =
// 1302 and still raises 天道, but leaves 试炼 at 0.
TEST_F(ExperienceBattle, SlicesByModeVictoryAndLoad) {
    const Slice cases[] = {
        {"defeat", 0, 0, false, false, 0, 235, false, 0, -2},
        {"victory never loaded", 0, 0, true, false, 0, 235, true, 0, -2},
        {"victory after a load", 0, 0, true, false, 12, 235, false, 0, -2},
        {"observer", 0, 0, true, true, 0, 100, false, 0, -2},
        {"trial victory at tier index 2", 3, 2, true, false, 0, 868 * 3 / 2, false, 3, 3},
        {"trial victory after a load", 3, 2, true, false, 12, 868 * 3 / 2, false, 0, 3},
        {"trial defeat", 3, 2, false, false, 0, 868, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        o->当前战役->id = 3;
        o->战役模式 = c.战役模式;
        o->难度 = c.难度;
        o->success = c.success;
        o->观察者 = c.观察者;
        o->st->读档时间 = c.读档时间;
        // A new profile for each row, while the battle is reused. Every row still finds the full
        // 400 in 实际t, so Exp入账 itself must not move the saved-time markers.
        PlayerData pd;
        Exp入账(*o, pd);
        // The bonus needs a victory outside the trial that was never loaded, and it grows with
        // difficulty: the factor is 3 at difficulty 0.
        const int bonus = c.mapBonus ? 文字::GetMapExp(3) * (c.难度 + 3) : 0;
        EXPECT_EQ(pd.exp, c.exp + bonus);
        EXPECT_EQ(pd.生涯->exp, c.exp + bonus);
        EXPECT_EQ(pd.试炼, c.试炼);
        EXPECT_EQ(pd.生涯->天道, c.天道);
        EXPECT_EQ(pd.生涯->实际t, 400);
    }
    // With a bonus of 0 the rows with and without it could not be told apart.
    EXPECT_GT(文字::GetMapExp(3), 0);
}

// -2 is what a new profile holds. A trial defeat raises a negative standing to 0 and leaves 0 or a
// better one, such as 5, alone.
TEST_F(ExperienceBattle, TrialDefeatLiftsOnlyANeverPlayedStanding) {
    o->战役模式 = 3;
    for (const auto& [before, after] : {std::pair{-2, 0}, {-1, 0}, {0, 0}, {5, 5}}) {
        PlayerData pd;
        pd.生涯->天道 = before;
        Exp入账(*o, pd);
        EXPECT_EQ(pd.生涯->天道, after) << before;
    }
}

TEST_F(ExperienceBattle, OneSliceIsCappedAndANegativeOneAddsNothing) {
    // The cap applies to the slice and not to the profile's total, so the 10 points held before
    // stay on top of it.
    PlayerData pd;
    pd.exp = 10;
    o->st->经验时长 = 1e6f;
    Exp入账(*o, pd);
    EXPECT_EQ(pd.exp, 10 + k每段经验上限);
    EXPECT_EQ(pd.生涯->exp, k每段经验上限);

    // Markers ahead of the clocks: nothing credited, nothing taken away.
    PlayerData back;
    back.exp = 500;
    back.生涯->实际t = 70;
    back.生涯->游戏t = 80;
    // All three differences are negative here: 100 - 300 for real time, 5 - 50 for game time and
    // 50 - 90 for commands. Each counts as zero.
    o->st->经验时长 = 100;
    o->st->上次保存时间 = 300;
    o->st->回合时长 = 5;
    o->st->上次回合保存 = 50;
    o->jc->上次操作次数 = 90;
    Exp入账(*o, back);
    EXPECT_EQ(back.exp, 500);
    EXPECT_EQ(back.生涯->实际t, 70);
    EXPECT_EQ(back.生涯->游戏t, 80);
}

TEST_F(ExperienceBattle, NegativeProfileValuesAreRepaired) {
    PlayerData pd;
    pd.exp = -40;
    pd.将印 = -3;
    // No time means a slice of 0, so the zeros below can come only from the repair of the negative
    // values.
    o->st->经验时长 = 0;
    Exp入账(*o, pd);
    EXPECT_EQ(pd.exp, 0);
    EXPECT_EQ(pd.将印, 0);
}

// Without a snapshot the whole counters are added. With one, the difference is: 160 - 100 = 60
// kills, 58 - 50 = 8 commands, and 0 deaths because that counter has not moved since.
TEST_F(ExperienceBattle, TotalsSinceTheSnapshot) {
    G(1).kill = 100;
    G(1).sk_kill = 30;
    G(1).dead = 20;
    G(1).tr_dead = 5;
    G(1).bl_num = 4;
    G(1).攻破 = 3;
    G(1).沦陷 = 1;
    G(1).灭国 = 2;
    生涯Data whole;
    生涯Add(whole, *o);
    EXPECT_EQ(whole.操作, 50);
    EXPECT_EQ(whole.killX, 100);
    EXPECT_EQ(whole.sk_killX, 30);
    EXPECT_EQ(whole.deadX, 20);
    EXPECT_EQ(whole.tr_deadX, 5);
    EXPECT_EQ(whole.建筑, 4);
    EXPECT_EQ(whole.攻破, 3);
    EXPECT_EQ(whole.沦陷, 1);
    EXPECT_EQ(whole.灭国, 2);

    o->sy = New<生涯S>();
    生涯SSet(*o->sy, *o);
    EXPECT_EQ(o->sy->kill, 100);
    EXPECT_EQ(o->sy->操作, 50);
    G(1).kill = 160;
    o->jc->操作次数 = 58;
    生涯Data slice;
    生涯Add(slice, *o);
    EXPECT_EQ(slice.killX, 60);
    EXPECT_EQ(slice.操作, 8);
    EXPECT_EQ(slice.deadX, 0);

    // An observer or a battle without a player faction adds nothing.
    o->player = 0;
    生涯Data none;
    生涯Add(none, *o);
    EXPECT_EQ(none.killX, 0);
    // The player faction is put back so that the observer flag alone has to block the 60 kills and
    // 8 commands.
    o->player = 1;
    o->观察者 = true;
    PlayerData watched;
    Exp入账(*o, watched);
    EXPECT_EQ(watched.生涯->killX, 0);
    EXPECT_EQ(watched.生涯->操作, 0);
}

// The snapshot is larger than the counters: 10 - 5000 kills and 50 - 900 commands. Both
// differences must be held at 0, or lifetime totals would shrink.
TEST_F(ExperienceBattle, AStaleSnapshotNeverTakesFromTheTotals) {
    o->sy = New<生涯S>();
    o->sy->kill = 5000;
    o->sy->操作 = 900;
    G(1).kill = 10;
    生涯Data life;
    life.killX = 7;
    life.操作 = 3;
    生涯Add(life, *o);
    EXPECT_EQ(life.killX, 7);
    EXPECT_EQ(life.操作, 3);
}

// The snapshot marks what has been credited already. It is dropped only when both flags are false;
// dropping it after a load or between trial stages would credit the earlier counts a second time.
TEST_F(ExperienceBattle, ANewBattleDropsTheSnapshotAndALoadOrTrialStageKeepsIt) {
    const struct {
        bool save, td, kept;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& c : cases) {
        auto s = New<生涯S>();
        o->sy = s;
        o->游戏状态初始化(c.save, c.td);
        EXPECT_EQ(o->sy == s, c.kept) << c.save << c.td;
    }
}

// The end step runs inside Update. Setting t back to 1 and updating again repeats the same
// situation, and the profile must not be paid twice.
TEST_F(ExperienceBattle, TheEndStepCreditsTheProfileOnce) {
    o->gaming = true;
    o->success = true;
    o->t = 1;
    o->Update(3.5f);
    auto pd = Profile();
    ASSERT_TRUE(pd);
    const int paid = 235 + 文字::GetMapExp(0) * 3;
    EXPECT_EQ(pd->exp, paid);
    EXPECT_EQ(pd->生涯->实际t, 400);
    EXPECT_EQ(pd->records->TryGet(0)->Count(), 1);  // the victory record survives the crediting
    o->t = 1;
    o->Update(3.5f);
    EXPECT_EQ(Profile()->exp, paid);
}

// The blank snapshot holds zeros, so all 40 kills are credited. 生涯结束 also releases the snapshot,
// and experience stays 0 although the time played would be worth 235.
TEST_F(ExperienceBattle, LeavingCreditsTimeAndTotalsButNoExperience) {
    G(1).kill = 40;
    o->st->回合时长 = 125;
    o->sy = New<生涯S>();
    ASSERT_TRUE(生涯结束(*o));
    EXPECT_EQ(o->sy, nullptr);
    auto pd = Profile();
    ASSERT_TRUE(pd);
    EXPECT_EQ(pd->exp, 0);
    EXPECT_EQ(pd->生涯->实际t, 400);
    EXPECT_EQ(pd->生涯->游戏t, 125);
    EXPECT_EQ(pd->生涯->killX, 40);
}

// Unlike Exp入账, which changes the profile object it is given, Exp处理 is handed no profile, so the
// result has to be found by loading it.
TEST_F(ExperienceBattle, CreditingFromTheFileSavesTheProfile) {
    ASSERT_TRUE(Exp处理(*o));
    EXPECT_EQ(Profile()->exp, 235);
}

}  // namespace
}  // namespace fh
