// The screens after a battle, driven through their handlers without drawing: the charts' columns and
// axes, the ranking's trimming, rows and way on, and everything the settlement grants and saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ads/reward_ad_manager.h"
#include "ads/sdk/scripted_sdk.h"
#include "choice_fixture.h"
#include "engine/core/random.h"
#include "game/skills/person_rules.h"
#include "records/experience_records.h"
#include "records/items.h"
#include "ui/entries/level_entries.h"
#include "ui/begin_panel.h"
#include "ui/chart_panel.h"
#include "ui/level_panel.h"
#include "ui/ranking_panel.h"
#include "ui/settlement_panel.h"

namespace fh::ui::choice_test {
namespace {

// Sets up the end of a battle, opens a panel and checks both its widgets and the saved profile.
// State travels by two routes: the global object o() holds the ended battle and its monthly
// series, while experience, records, items and leaders go through the profile that the tests load,
// change and save. The helpers therefore run before ShowPanel, because opening the settlement
// already spends the experience and grants the rewards. Checks load the profile again afterwards
// instead of trusting the copy taken earlier. Loops that settle repeatedly clear the UI and run a
// frame, so that each round opens a new panel.
class AfterBattleTest : public ChoiceTest {
  protected:
    // The monthly series of the player's faction: n points whose fields grow with i.
    void 序列(int n, int player = 1) {
        // Replaces the whole series, so a test may call this again. With n = 0 the series exists
        // but has no points, which is a different case from a null sj.
        o().sj = New<数据串>();
        o().sj->player = player;
        for (int i = 0; i < n; ++i) {
            auto p = New<数据线>();
            p->t = 5 * i;
            p->兵力 = 10000 * i;
            p->人口 = 20000 * i;
            p->增长 = 300 * i;
            p->攻破 = i;
            p->沦陷 = 2 * i;
            p->kill = 50000 * i;
            o().sj->S->push_back(p);
        }
    }
    图表Panel* 图表() {
        auto* c = UIManager::O().ShowPanel<图表Panel>();
        EXPECT_NE(c, nullptr);
        return c;
    }
    // A map's records: (difficulty, seconds) each.
    void 记录(int map, const std::vector<std::pair<int, float>>& rs, int player = 1) {
        // The new list takes the place of the map's old one, so a second call for the same map
        // drops the earlier records instead of adding to them.
        auto pd = 档案();
        auto list = List<Ref<Record>>::New();
        for (auto [d, s] : rs) list->push_back(New<Record>(map, d, s, player, 0, 0, nullptr));
        pd->records->Set(map, list);
        存档(pd);
    }
    // The battle just ended: map, difficulty, won and led, not loaded from the save.
    void 战果(int map, int 难度, bool success = true, bool 观察者 = false) {
        // A new ST is made with each call, so anything a test sets on st, such as 读档时间, has to be
        // set after this helper.
        o().当前战役 = New<战役>();
        o().当前战役->id = map;
        o().当前战役->name = Str(std::string(文字::战役名(map)));
        o().难度 = 难度;
        o().success = success;
        o().观察者 = 观察者;
        o().st = New<ST>();
    }
    // Profile experience and trial reward before the settlement.
    void 经验(int exp, int 试炼 = 0) {
        // Loads and saves its own copy of the profile. A test that changes more fields loads the
        // profile after this call, or its older copy would put the previous experience back.
        auto pd = 档案();
        pd->exp = exp;
        pd->试炼 = 试炼;
        存档(pd);
    }
    // A snapshot of item counts by id, taken before and after a settlement to get the gain. An id
    // the profile does not hold is absent from the map, so callers test count() before at().
    std::map<int, int> 物品() {
        std::map<int, int> m;
        auto pd = 档案();
        if (pd && pd->items) pd->items->ForEach([&](int id, int n) { m[id] = n; });
        return m;
    }
    // The pairs of lw as a map.
    static std::map<int, int> 奖(const 结算Panel& s) {
        // lw is flat: id, count, id, count. {1, 440, 200, 1} becomes {1: 440, 200: 1}; an id
        // listed twice is summed, and an odd last value is ignored.
        std::map<int, int> m;
        for (size_t i = 0; i + 1 < s.lw.size(); i += 2) m[s.lw[i]] += s.lw[i + 1];
        return m;
    }
    // The settlement may pick any id from 100 to 111, so tests compare the sum over the range
    // instead of a fixed id.
    static int 精魂(const std::map<int, int>& m) {
        int n = 0;
        for (auto [id, c] : m)
            if (id >= 100 && id < 112) n += c;
        return n;
    }
};

// ---------------------------------------------------------------- charts

TEST_F(AfterBattleTest, ChartAxesFollowTheColumnsAndTheSwitch) {
    序列(6);
    struct Case {
        int l, r;
        bool two;
        size_t series;
        int rightAxis;  // of the green series, when there is one
    };
    // Pairs 7/8, 9/12 and 10/11 share the left axis, in either order for 7/8; pairs such as 0/2
    // put the right column on axis 1. Equal columns (3/3) draw one series even with the switch on.
    // The -1 is a filler that is not compared, since there is no second series.
    const Case cases[] = {
        {0, 2, true, 2, 1}, {7, 8, true, 2, 0}, {8, 7, true, 2, 0},  {9, 12, true, 2, 0},
        {10, 11, true, 2, 0}, {9, 0, true, 2, 1}, {3, 3, true, 1, -1}, {0, 2, false, 1, -1},
    };
    图表Panel* c = 图表();
    for (const Case& k : cases) {
        c->左列 = k.l;
        c->右列 = k.r;
        // Set without notifying, so the switch's handler does not redraw by itself; the
        // UpdatePanel below is the one redraw with all three settings in place.
        c->双->SetIsOnWithoutNotify(k.two);
        c->UpdatePanel();
        const LineChart& ch = c->chart->chart();
        ASSERT_EQ(ch.series.size(), k.series) << k.l << "," << k.r;
        EXPECT_EQ(ch.series[0].name, 图表Panel::列名[size_t(k.l)]);
        EXPECT_EQ(ch.series[0].yAxis, 0);
        EXPECT_EQ(ch.series[0].color, 图表Panel::k左色);
        EXPECT_FALSE(ch.series[0].showSymbols);
        if (k.series == 2) {
            EXPECT_EQ(ch.series[1].color, 图表Panel::k右色);
            EXPECT_EQ(ch.series[1].yAxis, k.rightAxis) << k.l << "," << k.r;
        }
        // The right-hand controls follow the switch and not the number of series: with 3/3 they
        // stay visible beside a single line.
        EXPECT_EQ(c->右侧->active(), k.two);
        EXPECT_EQ(ch.yAxes[0].name, 图表Panel::列名[size_t(k.l)]);
        // The second axis keeps the right column's name even when both series are drawn against
        // axis 0; only turning the switch off empties it.
        EXPECT_EQ(ch.yAxes[1].name, k.two ? std::string(图表Panel::列名[size_t(k.r)]) : std::string());
        EXPECT_EQ(c->左->text(), 图表Panel::列名[size_t(k.l)]);
        const std::string title = std::string(o().G(1)->nameX) + ":" + std::string(图表Panel::列名[size_t(k.l)]) +
                                  (k.two ? " / " + std::string(图表Panel::列名[size_t(k.r)]) : "");
        EXPECT_EQ(ch.title, title);
        ASSERT_EQ(ch.xAxis.labels.size(), 6u);
        // Labels are the points' t: the sixth point has i = 5, so 5 * 5 = 25.
        EXPECT_EQ(ch.xAxis.labels[5], "25");
    }
}

TEST_F(AfterBattleTest, ChartValuesAreScaledAsTheirColumnsSay) {
    // Three points, so index 2 is the last and index 3 lies just past the end. An index outside
    // the points or the columns yields 0 instead of reading out of bounds.
    序列(3);
    EXPECT_FLOAT_EQ(图表Panel::返(2, 0), 2.f);       // 20000 men in ten thousands
    EXPECT_FLOAT_EQ(图表Panel::返(2, 2), 4.f);       // population in ten thousands
    EXPECT_FLOAT_EQ(图表Panel::返(2, 3), 600.f);     // its growth plain
    EXPECT_FLOAT_EQ(图表Panel::返(2, 8), 4.f);
    EXPECT_FLOAT_EQ(图表Panel::返(2, 9), 10.f);
    EXPECT_FLOAT_EQ(图表Panel::返(2, 14), 0.f);      // no such column
    EXPECT_FLOAT_EQ(图表Panel::返(3, 0), 0.f);       // no such point
    图表Panel* c = 图表();
    // The panel opens on columns 0 and 2, so series 1 is the population: 0, 20000 and 40000 people
    // become 0, 2 and 4.
    EXPECT_EQ(c->chart->chart().series[1].data, (std::vector<float>{0, 2, 4}));
}

TEST_F(AfterBattleTest, AnEmptySeriesOrAStrangeFactionDrawsTitleAndAxesOnly) {
    // Faction 999 has no name to show, which is why the expected title starts directly with the
    // colon.
    序列(0, 999);
    图表Panel* c = 图表();
    const LineChart& ch = c->chart->chart();
    EXPECT_EQ(ch.title, ":总兵力 (万)  / 总人口 (万) ");
    EXPECT_TRUE(ch.xAxis.labels.empty());
    for (const ChartSeries& s : ch.series) EXPECT_TRUE(s.data.empty());
    // A null series must also survive a redraw of a panel that is already open, not just the
    // opening.
    o().sj = nullptr;
    c->UpdatePanel();
    EXPECT_TRUE(c->chart->chart().xAxis.labels.empty());
}

TEST_F(AfterBattleTest, SteppersWrapAndTheMainMenuEmptiesTheSeriesForTheRanking) {
    序列(4);
    战果(1, 3);
    图表Panel* c = 图表();
    Frames(1);
    // There are 14 columns, 0 to 13: one step below 0 lands on 13, and one step above 13 returns
    // to 0.
    c->左减->Click();
    EXPECT_EQ(c->左列, 13);
    EXPECT_EQ(c->左->text(), "灭国 ");
    c->左加->Click();
    EXPECT_EQ(c->左列, 0);
    c->右列 = 13;
    c->右加->Click();
    EXPECT_EQ(c->右列, 0);
    c->右减->Click();
    EXPECT_EQ(c->右列, 13);
    // Unlike SetIsOnWithoutNotify, this fires the handler, so the chart is redrawn without an
    // explicit UpdatePanel.
    c->双->SetIsOn(false);
    EXPECT_FALSE(c->右侧->active());
    EXPECT_EQ(c->chart->chart().series.size(), 1u);

    // Holding the old series keeps it alive, so a new one cannot sit at the same address and make
    // the comparison below misleading.
    const Ref<数据串> old = o().sj;
    c->主菜单->Click();
    EXPECT_NE(o().sj, old);
    EXPECT_EQ(o().sj->S.Count(), 0);
    auto* r = UIManager::O().GetPanel<排行Panel>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->关卡->text(), 文字::战役名(1));
    EXPECT_FALSE(c->isShow);
}

// ---------------------------------------------------------------- ranking

TEST_F(AfterBattleTest, TwelveRecordsKeepTheirTenBestNumbered) {
    std::vector<std::pair<int, float>> rs;
    // Difficulties cycle 1, 2, 3, 4 while the time rises by 10 s, so difficulty 1 appears at 100,
    // 140 and 180 s. Score order thus differs from the order of entry.
    for (int i = 0; i < 12; ++i) rs.push_back({i % 4 + 1, 100.f + 10 * i});
    记录(1, rs);
    战果(1, 1);
    排行Panel* r = 排行Panel::显示本图();
    ASSERT_NE(r, nullptr);
    // Read from the saved profile and not from the panel: showing the ranking also writes the
    // sorted and trimmed list back.
    auto list = 档案()->records->Get(1);
    ASSERT_EQ(list.Count(), 10);
    for (int i = 1; i < 10; ++i) EXPECT_GE((*list)[size_t(i - 1)]->Score, (*list)[size_t(i)]->Score);
    // The two lowest scores were difficulty 1 at 180 s and difficulty 1 at 140 s.
    for (const auto& rec : *list) EXPECT_FALSE(rec->难度 == 1 && rec->回合时长 > 130.f) << rec->回合时长;
    ASSERT_EQ(r->svRight->content()->child_count(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        auto* t = r->svRight->content()->child(i)->Find<widgets::Label>("t");
        ASSERT_NE(t, nullptr);
        // The two spaces belong to the check: without them the prefix "No.1" would also accept
        // "No.10".
        EXPECT_EQ(t->text().rfind("No." + std::to_string(i + 1) + "  ", 0), 0u) << t->text();
    }
    EXPECT_EQ(r->生涯t->text(), 生涯Desc(*档案()->生涯));
}

TEST_F(AfterBattleTest, ScoresOrderByDifficultyThenTimeAndKeepTies) {
    auto rec = [](int d, float s, int64_t kill = 0) { return New<Record>(1, d, s, 1, kill, 0, nullptr); };
    auto a = rec(9, 100), b = rec(10, 300), c = rec(10, 1200), d = rec(9, 100), e = rec(9, 100, 5000);
    auto list = List<Ref<Record>>::New({a, c, nullptr, b, d, e});
    // a and d are built from the same arguments and must keep their order, a before d. e matches
    // them in difficulty and time but has 5000 kills, which puts it ahead of both. The null entry
    // moves to the end and is not dropped.
    排行Panel::排序保留(list);
    // 10 at 300 s beats 9 at 100 s by 80000; 10 at 1200 s trails it by 10000; kills break nothing else.
    EXPECT_EQ(*list, (std::vector<Ref<Record>>{b, e, a, d, c, nullptr}));
    // A grade is worth 100000 and a second costs 100: one grade up and 200 s slower gives 100000 -
    // 20000 = 80000.
    EXPECT_EQ(b->Score - a->Score, 80000);
    // Here b's grade is 1100 s slower than a: 100000 - 110000 = -10000, so enough time outweighs a
    // grade.
    EXPECT_EQ(a->Score - c->Score, 10000);
}

TEST_F(AfterBattleTest, RowsNameTheGradeOrTheTrialTier) {
    Record r(301, 2, 95.5f, 1, 12345, 0, nullptr);
    r.date = DateTime::FromParts(2026, 3, 4, 5, 6, 7);
    const std::string trial = 排行Panel::行文字(1, r, true);
    // Tiers are stored from 0, so difficulty 2 reads as the third. Minutes and seconds are padded
    // to two digits but month, day and hour are not, and 12345 kills are shortened to 1.2万.
    EXPECT_EQ(trial, "No.1  三重天  95.50s  " + std::string(o().G(1)->nameX) + "\r\n2026/3/4 5:06:07  杀1.2万");
    r.难度 = 10;
    EXPECT_EQ(排行Panel::行文字(3, r, false).substr(0, 5), "No.3 ");
    EXPECT_NE(排行Panel::行文字(3, r, false).find(难度条目::难度名(10, true, false)), std::string::npos);
    // The date at either end of its range, and a faction id outside the table naming nobody.
    EXPECT_EQ(排行Panel::日期文字(DateTime{}), "1/1/1 0:00:00");
    EXPECT_EQ(排行Panel::日期文字(DateTime{DateTime::kMaxTicks, DateTime::kLocal}), "9999/12/31 23:59:59");
    r.player = 999;
    EXPECT_NE(排行Panel::行文字(1, r, false).find("s  \r\n"), std::string::npos);
    // The same tier text must come from the panel itself, which has to recognise map 301 as a
    // trial without being handed the flag.
    记录(301, {{2, 95.5f}});
    战果(301, 2);
    排行Panel* p = 排行Panel::显示本图();
    auto* t = p->svRight->content()->child(0)->Find<widgets::Label>("t");
    EXPECT_NE(t->text().find("三重天"), std::string::npos);
}

TEST_F(AfterBattleTest, LeavingGoesToTheSettlementUnlessTheBattleEarnedLittleInALongCareer) {
    struct Case {
        bool 主页;
        int exp, person, lifeExp;
        bool home;
    };
    // The first row goes home. The next three each change one value of it (person 6 to 4, exp 30
    // to 60, career exp 5000 to 30), and each change alone is enough to lead to the settlement. In
    // the last row the flag decides against all the numbers.
    const Case cases[] = {
        {false, 30, 6, 5000, true}, {false, 30, 4, 5000, false}, {false, 60, 6, 5000, false},
        {false, 30, 6, 30, false},  {true, 5000, 0, 0, true},
    };
    for (const Case& c : cases) {
        PlayerData pd;
        pd.exp = c.exp;
        pd.生涯->person = c.person;
        pd.生涯->exp = c.lifeExp;
        EXPECT_EQ(排行Panel::回主页(c.主页, pd), c.home) << c.exp << " " << c.person;
    }
    // The values of the first row again, now through the saved profile and the real button, to
    // show that the click obeys the same rule.
    经验(30);
    auto pd = 档案();
    pd->生涯->person = 6;
    pd->生涯->exp = 5000;
    存档(pd);
    战果(1, 1);
    排行Panel* r = 排行Panel::显示本图();
    Frames(1);
    r->主菜单->Click();
    EXPECT_NE(UIManager::O().GetPanel<BeginPanel>(), nullptr);
    EXPECT_EQ(UIManager::O().GetPanel<结算Panel>(), nullptr);
}

TEST_F(AfterBattleTest, TheLeftListNamesMapsWithRecordsInItsOrderAndAClickShowsOne) {
    // Saved as 201, 2, 301, 101 but expected as 301, 2, 101, 201: the list follows neither the
    // order of saving nor the numbers.
    记录(201, {{1, 100}});
    记录(2, {{1, 100}});
    记录(301, {{0, 100}});
    记录(101, {{1, 100}});
    记录(5000, {{1, 100}});  // a number no list names
    EXPECT_EQ(排行Panel::有记录地图(*档案()),
              (std::vector<std::string>{std::string(文字::战役名(301)), std::string(文字::战役名(2)),
                                        std::string(文字::战役名(101)), std::string(文字::战役名(201))}));
    auto* r = UIManager::O().ShowPanel<排行Panel>();
    r->UpdatePanel();  // the template's own text names no map
    EXPECT_EQ(r->svRight->content()->child_count(), 0u);
    Frames(1);
    ASSERT_EQ(r->svLeft->content()->child_count(), 4u);
    auto* e = dynamic_cast<widgets::Button*>(r->svLeft->content()->child(1));
    ASSERT_NE(e, nullptr);
    e->Click();
    EXPECT_EQ(r->关卡->text(), 文字::战役名(2));
    EXPECT_EQ(r->svRight->content()->child_count(), 1u);
}

TEST_F(AfterBattleTest, BadRecordsNeitherCrashNorLoseAnything) {
    auto pd = 档案();
    auto list = List<Ref<Record>>::New({nullptr, New<Record>(1, 3, 50, 999, 0, 0, nullptr)});
    pd->records->Set(1, list);
    pd->records->Set(2, nullptr);
    存档(pd);
    战果(1, 1);
    排行Panel* r = 排行Panel::显示本图();
    EXPECT_EQ(r->svRight->content()->child_count(), 1u);
    // The null record gets no row, yet it stays in the saved list: one row shown, two entries
    // kept.
    EXPECT_EQ(档案()->records->Get(1).Count(), 2);
    // A null list, and no record dictionary at all: nothing shown, nothing written.
    r->关卡->set_text(文字::战役名(2));
    // The file's raw bytes are compared, so a changed profile would show even in a field no other
    // check reads.
    const std::string before = 档案字节();
    r->UpdatePanel();
    EXPECT_EQ(档案字节(), before);
    pd = 档案();
    pd->records = nullptr;
    存档(pd);
    // The panel finds its map through the text of this label, so setting the text is how a test
    // chooses the map.
    r->关卡->set_text(文字::战役名(1));
    r->UpdatePanel();
    EXPECT_EQ(r->svRight->content()->child_count(), 0u);
    Frames(1);
    EXPECT_EQ(r->svLeft->content()->child_count(), 0u);
}

// ---------------------------------------------------------------- settlement

TEST_F(AfterBattleTest, SettlementAt500GivesOneFifthSpiritAndTheRestAsEssence) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        // A fixed seed makes each round repeatable; several seeds show that the amounts do not
        // depend on which ids are rolled.
        Random::Seed(seed);
        经验(500);
        战果(1, 3);
        auto pd0 = 档案();
        const int persons = pd0->persons.Count(), life = pd0->生涯->person;
        const Arr<int> pity = pd0->保底;
        const auto before = 物品();
        auto* s = UIManager::O().ShowPanel<结算Panel>();
        ASSERT_NE(s, nullptr);
        const auto lw = 奖(*s);
        EXPECT_EQ(lw.at(200), 1);
        // 60 of the 500 are taken off first, leaving 440. One item 200 costs 200 of them and the
        // other 240 become items 100 to 111, one for each point.
        EXPECT_EQ(lw.at(1), 440);
        EXPECT_EQ(精魂(lw), 240);
        // Three ids in total means that the whole 240 went to a single id of that range.
        EXPECT_EQ(lw.size(), 3u);
        auto pd = 档案();
        EXPECT_EQ(pd->exp, 0);
        EXPECT_EQ(pd->persons.Count(), persons + 1);
        EXPECT_EQ(pd->生涯->person, life + 1);
        EXPECT_EQ(*pd->保底, *pity) << "the settlement's leader leaves the pity counters alone";
        ASSERT_TRUE(s->person0);
        EXPECT_EQ(pd->persons->back()->id, s->person0->id);
        // The listed rewards are what the profile gained, and each is an entry of the list.
        const auto after = 物品();
        for (auto [id, n] : lw) EXPECT_EQ(after.at(id) - (before.count(id) ? before.at(id) : 0), n) << id;
        EXPECT_EQ(s->sv奖->content()->child_count(), lw.size());
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(AfterBattleTest, SettlementAt660AndAt80000RollTheirScrolls) {
    // These collect the outcomes over all seeds, so the checks after the loop can show that the
    // rare branches were really reached.
    std::set<int> tiers;
    std::set<bool> tiers660;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        经验(660);
        战果(1, 3);
        auto* s = UIManager::O().ShowPanel<结算Panel>();
        auto lw = 奖(*s);
        EXPECT_EQ(lw.at(1), 600);
        if (lw.count(5)) {
            // 400 on two scrolls leave 200, too little for a spirit.
            EXPECT_EQ(lw.at(5), 2);
            EXPECT_EQ(lw.count(200), 0u);
            EXPECT_EQ(精魂(lw), 200);
        } else {
            ASSERT_EQ(lw.count(200), 1u);
            EXPECT_EQ(精魂(lw), 600 - 200 * lw.at(200));
        }
        tiers660.insert(lw.count(5) > 0);
        UIManager::O().Clear();
        Frames(1);

        // Only the experience is renewed; the battle set by 战果 above still stands for this second
        // settlement.
        经验(80000);
        s = UIManager::O().ShowPanel<结算Panel>();
        lw = 奖(*s);
        EXPECT_EQ(lw.at(1), 72000);
        // Adds up what each reward cost. The total must come back to 72000, so points lost in
        // rounding would show here.
        int spent = 200 * (lw.count(200) ? lw.at(200) : 0) + 精魂(lw);
        for (int p = 0; p < 4; ++p)
            if (lw.count(5 + p)) {
                tiers.insert(p);
                // A scroll of tier p costs 200 << p points, so 72000 points buy at most 360, 180,
                // 90 or 45. For p = 3 the accepted range is 45 - 9 - 1 = 35 to 44, at 1600 points
                // each.
                const int n = (72000 / 200) >> p;
                EXPECT_GE(lw.at(5 + p), n - n / 5 - 1);
                EXPECT_LE(lw.at(5 + p), n - 1);
                spent += (1 << p) * lw.at(5 + p) * 200;
            }
        EXPECT_EQ(spent, 72000) << "every point of the capped experience is turned into something";
        EXPECT_EQ(档案()->exp, 0);
        UIManager::O().Clear();
        Frames(1);
    }
    EXPECT_TRUE(tiers.contains(3));
    EXPECT_EQ(tiers660.size(), 2u) << "both outcomes of 660 were seen";
}

TEST_F(AfterBattleTest, FirstClearComesOnceWhenTheBestWonGradeBecomesTen) {
    struct Step {
        int map, 难度;
        bool reward;
    };
    // The rows build on one another through the saved profile: map 1 pays once, and map 2 pays
    // only when its best rises from 9 to 10. Map 101 has its grade recorded but pays nothing.
    const Step steps[] = {{1, 10, true}, {1, 10, false}, {2, 9, false}, {2, 10, true}, {101, 10, false}};
    for (const Step& st : steps) {
        经验(500);
        战果(st.map, st.难度);
        const auto before = 物品();
        auto* s = UIManager::O().ShowPanel<结算Panel>();
        EXPECT_EQ(s->首通奖励bk->active(), st.reward) << st.map << " " << st.难度;
        EXPECT_EQ(s->sv首通->content()->child_count(), st.reward ? 3u : 0u);
        EXPECT_EQ(档案()->firstRecords->Get(st.map), st.难度);
        const auto after = 物品();
        // Experience of 500 is too little to roll item 8, as the 500 test shows, so a gain here
        // can only come from the first clear.
        const int 昊天 = (after.count(8) ? after.at(8) : 0) - (before.count(8) ? before.at(8) : 0);
        EXPECT_EQ(昊天, st.reward ? 1 : 0);
        Frames(1);
        if (st.reward) {
            s->首通奖励bk->Click();
            EXPECT_FALSE(s->首通奖励bk->active());
        }
        UIManager::O().Clear();
        Frames(1);
    }
    // Lost, observed: no first clear is recorded.
    经验(500);
    战果(7, 10, false);
    UIManager::O().ShowPanel<结算Panel>();
    EXPECT_FALSE(档案()->firstRecords->ContainsKey(7));
}

TEST_F(AfterBattleTest, TheKeyComesOnlyFromABattleNotContinuedFromTheSave) {
    for (bool loaded : {false, true}) {
        经验(500);
        战果(1, 10);
        auto pd = 档案();
        pd->firstRecords->Set(1, 10);  // no first clear in the way
        pd->生涯->天道 = -2;
        存档(pd);
        // Any time loaded from a save marks the battle as continued. It then gives no key and
        // leaves 天道 at -2, where a fresh battle raises it to -1.
        if (loaded) o().st->读档时间 = 30;
        auto* s = UIManager::O().ShowPanel<结算Panel>();
        EXPECT_EQ(奖(*s).count(2), loaded ? 0u : 1u);
        EXPECT_EQ(档案()->生涯->天道, loaded ? -2 : -1);
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(AfterBattleTest, APendingTrialRewardBecomesSealsOfOneKind) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Random::Seed(seed);
        经验(500, 4);
        战果(1, 10);
        auto* s = UIManager::O().ShowPanel<结算Panel>();
        const auto lw = 奖(*s);
        int kinds = 0;
        // The seals are items 10000 to 10005. All 4 pending ones must fall on one id, not be
        // spread over several.
        for (int k = 0; k < 6; ++k)
            if (lw.count(10000 + k)) {
                ++kinds;
                EXPECT_EQ(lw.at(10000 + k), 4);
            }
        EXPECT_EQ(kinds, 1);
        EXPECT_LE(lw.count(3) ? lw.at(3) : 0, 1);
        EXPECT_EQ(lw.count(2), 0u) << "no key roll beside the seals";
        EXPECT_EQ(档案()->试炼, 0);
        UIManager::O().Clear();
        Frames(1);
    }
    // Too little experience: the seals stay pending.
    经验(50, 3);
    UIManager::O().ShowPanel<结算Panel>();
    EXPECT_EQ(档案()->试炼, 3);
    EXPECT_EQ(档案()->exp, 0);
}

TEST_F(AfterBattleTest, ReturnLeadsToLevelChoiceOrInTheTrialWithoutAKeyToTheStart) {
    for (bool key : {false, true}) {
        经验(0);
        战果(301, 0);
        o().战役模式 = 3;
        auto pd = 档案();
        // Item 2 is the key. With none left, another trial cannot be entered, so the way back is
        // the start screen.
        pd->items->Set(2, key ? 1 : 0);
        存档(pd);
        auto* s = UIManager::O().ShowPanel<结算Panel>();
        Frames(1);
        s->btnR->Click();
        EXPECT_EQ(UIManager::O().GetPanel<BeginPanel>() != nullptr, !key);
        EXPECT_EQ(UIManager::O().GetPanel<选关Panel>() != nullptr, key);
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(AfterBattleTest, TheAdOfferWaitsThreeMinutesAfterTheLastAdAndAFutureOneCountsAsNow) {
    struct Case {
        double minutesAgo;
        bool shown;
    };
    // The cases keep 0.1 minute, or 6 s, away from the limit, so the time the test itself takes
    // cannot tip them. The negative one puts the last ad three days in the future.
    const Case cases[] = {{1, false}, {2.9, false}, {3.1, true}, {-3 * 24 * 60, false}};
    for (const Case& c : cases) {
        经验(2000);
        战果(1, 3);
        auto pd = 档案();
        const DateTime now = Clock::Now();
        pd->lastAd = now.AddSeconds(-c.minutesAgo * 60);
        存档(pd);
        auto* s = UIManager::O().ShowPanel<结算Panel>();
        ASSERT_NE(s->adM, nullptr);
        EXPECT_EQ(s->adM->watchAdButton->active(), c.shown) << c.minutesAgo;
        if (c.shown) {
            EXPECT_GT(s->adM->rewardAmount, 0);
            EXPECT_TRUE(Item::InCatalogue(s->adM->rewardItem));
            // Showing the button and being able to press it are separate: the offer is due, but no
            // video can be played.
            EXPECT_FALSE(s->adM->watchAdButton->interactable());
            EXPECT_EQ(s->adM->buttonText->text(), "暂无可用视频") << "videos are off here";
        }
        if (c.minutesAgo < 0) {
            // The future time must also be corrected in the profile; left there, it would hold the
            // offer back until the clock caught up.
            EXPECT_LE(档案()->lastAd, Clock::Now()) << "a clock set back";
        }
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(AfterBattleTest, ADamagedProfileIsNeverWrittenAndTheStartScreenFollows) {
    经验(3000);
    战果(1, 3);
    const fs::path file = root_ / "private/Data/PlayerData.qbxw";
    ASSERT_TRUE(WriteFileAtomic(file, "不是档案"));
    // The capture has to exist before the panel opens, because the failure is logged while it is
    // being shown.
    Log::Capture log;
    UIManager::O().ShowPanel<结算Panel>();
    EXPECT_EQ(档案字节(), "不是档案");
    EXPECT_NE(UIManager::O().GetPanel<BeginPanel>(), nullptr);
    const auto lines = log.texts();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& e) { return e.rfind("结算Panel UI操作失败: ", 0) == 0; }));
}

TEST_F(AfterBattleTest, DecomposeAsksOnceForTheLeaderItWasPressedFor) {
    经验(500);
    战果(1, 3);
    auto* s = UIManager::O().ShowPanel<结算Panel>();
    Frames(1);
    // Kept from before the click, so the check at the end looks for the leader the question was
    // about, whatever the panel holds by then.
    const Ref<Person> asked = s->person0;
    s->分解->Click();
    弹窗* w = s->分解弹窗();
    ASSERT_NE(w, nullptr);
    s->分解->Click();
    EXPECT_EQ(s->分解弹窗(), w) << "no second question";
    // Counted while the question is still open: asking alone must not remove anyone, and the
    // answer removes exactly one.
    const int persons = 档案()->persons.Count();
    w->按钮().at(0)->Click();
    Frames(1);
    EXPECT_EQ(s->分解弹窗(), nullptr);
    auto pd = 档案();
    EXPECT_EQ(pd->persons.Count(), persons - 1);
    EXPECT_EQ(找领袖(*pd, asked->id), -1);
    EXPECT_FALSE(s->展示->active());
}

TEST_F(AfterBattleTest, AWatchedSettlementVideoHidesTheButtonForThreeMinutes) {
    AdSettings settings;
    settings.mode = AdSettings::Mode::desktop;
    auto sdk = std::make_shared<adsdk::ScriptedAdSdk>();
    // The scripted SDK has to be in place before the settlement opens, and the frames after
    // opening give it time to load a video.
    RewardAdManager::Configure(sdk, settings);
    RewardAdManager::Instance()->consentGiven = true;
    经验(2000);
    战果(1, 3);
    auto* s = UIManager::O().ShowPanel<结算Panel>();
    Frames(4);
    ASSERT_TRUE(s->adM->AdReady());
    const int item = s->adM->rewardItem, amount = s->adM->rewardAmount;
    // A result below zero is counted as owning none, so the expected stock after the reward starts
    // from 0.
    const int before = std::max(Item::GetNum(item), 0);
    s->adM->watchAdButton->Click();
    Frames(4);
    EXPECT_EQ(Item::GetNum(item), before + amount);
    EXPECT_FALSE(s->adM->watchAdButton->active()) << "one ad per settlement";
    EXPECT_LT(Clock::Now().TotalSecondsSince(档案()->lastAd), 5);
    EXPECT_EQ(档案()->生涯->adNum, 1);

    UIManager::O().Clear();
    Frames(1);
    经验(2000);
    // A new settlement has an ad of its own to offer, so only the time saved by the first one can
    // be hiding this button.
    s = UIManager::O().ShowPanel<结算Panel>();
    EXPECT_FALSE(s->adM->watchAdButton->active()) << "within three minutes";
    UIManager::O().Clear();
    Frames(1);
    // The manager is not removed with the panels, so it is destroyed here and the settings are
    // reset, or later tests would run with the scripted videos on.
    if (auto* m = RewardAdManager::Existing()) Destroy(&m->gameObject());
    Frames(1);
    RewardAdManager::Configure(nullptr, AdSettings());
}

}  // namespace
}  // namespace fh::ui::choice_test
