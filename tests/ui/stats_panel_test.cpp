// The statistics table over a battle: opened by the HUD's button with the game paused, rows for the
// ranked factions the player knows of, header clicks that rank again and sort stably, the diplomacy
// cell and row colours, and the main-menu button (and Esc) that gives the speed back.

#include "ui/stats_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/draw/input.h"
#include "engine/draw/view.h"
#include "game/battle/battle_hud.h"
#include "game/battle/faction.h"
#include "hud/hud_fixture.h"
#include "ui/entries/stats_entries.h"

namespace fh::ui::hud_test {
namespace {

using widgets::Widget;

class StatsTable : public HudWorld {
  protected:
    // A battle with its HUD wired, then the HUD's statistics button pressed and the table's first
    // frame run.
    void 打开表() {
        开局(1, 1);
        Frames();
        hud->统计->Click();
        t = UIManager::O().GetPanel<统计Panel>();
        ASSERT_NE(t, nullptr);
        Frames();
    }
    // Faction id's totals as the table reads them; the table's own refresh (统计) has run already.
    国x& 设(int id, int64_t 兵力, int 征兵, int64_t 金, bool 暴露 = true) {
        国x& g = *o->Gx(id);
        g.兵力 = 兵力;
        g.征兵 = 征兵;
        g.金 = 金;
        g.暴露 = 暴露;
        return g;
    }
    // Factions 1 to 6: 5 is unknown to the player and 6 has no troops; the others rank by
    // recruitment 3, 2, 4, 1 (not their id order), and 2 and 3, 4 and 1 hold the same gold.
    void 六国() {
        设(1, 500, 30, 100);
        设(2, 900, 50, 300);
        设(3, 200, 55, 300);
        设(4, 700, 35, 100);
        设(5, 800, 60, 50, false);
        设(6, 0, 70, 999);
        for (int id = 7; id < o->listGx.Count(); ++id) 设(id, 0, 0, 0, false);
    }
    std::vector<int> 行() const {
        std::vector<int> ids;
        for (const Ref<国x>& g : t->国s) ids.push_back(g ? g->id : -1);
        return ids;
    }
    // The rows on screen, by the name in their first cell.
    std::vector<std::string> 行名() const {
        std::vector<std::string> names;
        Widget* c = t->sv->content();
        for (size_t i = 0; c && i < c->child_count(); ++i) {
            auto* row = dynamic_cast<统计长条目*>(c->child(i));
            if (row && !row->destroyed()) names.push_back(row->lt[0]->text());
        }
        return names;
    }
    std::string 名(int id) const { return o->G(id)->nameX; }
    统计长条目* 行of(int id) const {
        Widget* c = t->sv->content();
        for (size_t i = 0; c && i < c->child_count(); ++i) {
            auto* row = dynamic_cast<统计长条目*>(c->child(i));
            if (row && !row->destroyed() && row->lt[0]->text() == 名(id)) return row;
        }
        return nullptr;
    }
    widgets::Button* 列标(std::string_view s) const {
        for (size_t i = 0; i < t->sv上->child_count(); ++i) {
            auto* b = dynamic_cast<widgets::Button*>(t->sv上->child(i));
            if (b && b->label() && b->label()->text() == s) return b;
        }
        return nullptr;
    }

    统计Panel* t = nullptr;
};

TEST_F(StatsTable, TheHudButtonPausesAndOpensTheTableWithTwelveHeadersAndTheKnownRankedFactions) {
    开局(1, 1);
    Frames();
    for (int id = 1; id < o->listGx.Count(); ++id) o->Gx(id)->暴露 = id != 3;
    hud->统计->Click();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(hud->倍速显示->text(), "倍速X0");
    EXPECT_EQ(Text(hud->暂停), ">");
    t = UIManager::O().GetPanel<统计Panel>();
    ASSERT_NE(t, nullptr);
    Frames();
    std::vector<std::string> headers;
    for (size_t i = 0; i < t->sv上->child_count(); ++i)
        headers.push_back(Text(dynamic_cast<widgets::Button*>(t->sv上->child(i))));
    EXPECT_EQ(headers, (std::vector<std::string>{"势力", "兵力", "征兵", "人口", "增长", "城市", "黄金",
                                                 "税收", "击杀", "伤亡", "外交", "关系"}));
    // The demo map's factions 1 to 3 hold cities and rank; 3 is unknown to the player.
    std::vector<int> ranked, known;
    for (const int2& e : o->势力强弱) {
        ranked.push_back(e.i1);
        if (e.i1 != 3) known.push_back(e.i1);
    }
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(行(), known);
    EXPECT_EQ(行名().size(), 2u);
    EXPECT_EQ(行名(), (std::vector<std::string>{名(known[0]), 名(known[1])}));
}

TEST_F(StatsTable, HeaderClicksSortStablyFlipOnlyTheirOwnColumnAndKeepTheRankingForNameAndDiplomacy) {
    打开表();
    六国();
    struct Case {
        const char* header;
        std::vector<int> rows;
    };
    // One sequence: each click follows the ones before it.
    const Case cases[] = {
        {"势力", {3, 2, 4, 1}},
        {"兵力", {2, 4, 1, 3}},  // first click: descending
        {"征兵", {3, 2, 4, 1}},  // its own first click descends, whatever 兵力's flag
        {"兵力", {3, 1, 4, 2}},  // 兵力 kept its flag through that click: ascending now
        {"兵力", {2, 4, 1, 3}},
        {"黄金", {3, 2, 4, 1}},  // 300 300 100 100: equal gold keeps the ranking
                                 // order both ways
        {"黄金", {4, 1, 3, 2}},
        {"外交", {3, 2, 4, 1}},
        {"势力", {3, 2, 4, 1}},
        {"势力", {3, 2, 4, 1}},  // no key: never reversed
    };
    for (const Case& c : cases) {
        列标(c.header)->Click();
        EXPECT_EQ(行(), c.rows) << c.header;
        std::vector<std::string> names;
        for (int id : c.rows) names.push_back(名(id));
        EXPECT_EQ(行名(), names) << c.header;
    }
}

TEST_F(StatsTable, AClickRanksAgainSoTroopsOrKnowledgeGainedSinceShowUp) {
    打开表();
    六国();
    列标("势力")->Click();
    EXPECT_EQ(行(), (std::vector<int>{3, 2, 4, 1}));
    o->Gx(5)->暴露 = true;  // now known
    o->Gx(6)->兵力 = 10;    // now has troops
    o->Gx(3)->兵力 = 0;     // lost them all
    o->Gx(1)->征兵 = 80;    // recruits most
    列标("势力")->Click();
    EXPECT_EQ(行(), (std::vector<int>{1, 6, 5, 2, 4}));
}

TEST_F(StatsTable, RelationsSortAndShowDividedBy100WithNoneAsZero) {
    打开表();
    六国();
    Add关系(*o->Gx(2), o->player, 250, 0);
    Add关系(*o->Gx(4), o->player, -250, 0);
    Add关系(*o->Gx(3), o->player, 99, 0);
    // The player's own row sorts as 0; 3's 99 shows as 0 but sorts above it.
    列标("关系")->Click();
    EXPECT_EQ(行(), (std::vector<int>{2, 3, 1, 4}));
    列标("关系")->Click();
    EXPECT_EQ(行(), (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(行of(2)->lt[11]->text(), "2");
    EXPECT_EQ(行of(3)->lt[11]->text(), "0");
    EXPECT_EQ(行of(4)->lt[11]->text(), "-2");
    EXPECT_EQ(行of(1)->lt[11]->text(), "--");
}

TEST_F(StatsTable, AHeaderWithoutASortRuleIsLoggedAndChangesNothing) {
    打开表();
    六国();
    列标("兵力")->Click();
    const std::vector<int> before = 行();
    Log::Capture log;
    t->列标b("国号");
    EXPECT_TRUE(log.Contains("未定义对字段 '国号' 的排序规则。"));
    EXPECT_EQ(行(), before);
}

TEST_F(StatsTable, CellsReadTheirOwnTotalsAndTheDiplomacyColoursTheRow) {
    打开表();
    六国();
    国x& g = *o->Gx(2);
    g.兵力 = 1111;
    g.征兵 = 22;
    g.人口 = 3333;
    g.增长 = 44;
    g.城数 = 2;
    g.规模税率 = 0.8f;
    g.金 = 5555;
    g.税收 = 66;
    g.kill = 7777;
    g.dead = 8888;
    o->Add同盟(o->player, 3, false);
    Set停战(*o->Gx(o->player), 4, 5, false);
    o->Gx(5)->暴露 = true;
    o->Gx(5)->宿敌 = o->player;
    o->Gx(6)->兵力 = 10;
    o->Gx(6)->宿敌 = 2;  // another's nemesis: no colour of its own
    列标("势力")->Click();

    const std::vector<std::string> want = {名(2),  "1111",  "22/月", "3333", "44/月", "2(80%)",
                                           "5555", "66/月", "7777",  "8888", "",      "0"};
    std::vector<std::string> got;
    for (widgets::Label* l : 行of(2)->lt) got.push_back(l->text());
    EXPECT_EQ(got, want);

    struct Case {
        int id;
        std::string 外交, 关系;
        Color color;
    };
    const Color 默认 = 统计默认色();
    const Case cases[] = {
        {1, "你", "--", {0, 1, 0, 1}},
        {3, "同盟", "0", {0, 1, 1, 1}},
        {4, "停战5月", "0", {1, 0.92156863f, 0.015686275f, 1}},
        {5, "宿敌", "0", {1, 0, 0, 1}},
        {6, "", "0", 默认},
        {2, "", "0", 默认},
    };
    for (const Case& c : cases) {
        统计长条目* row = 行of(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->lt[10]->text(), c.外交) << c.id;
        EXPECT_EQ(row->lt[11]->text(), c.关系) << c.id;
        for (widgets::Label* l : row->lt) EXPECT_EQ(l->color(), c.color) << c.id << " " << l->name();
    }
}

TEST_F(StatsTable, DamagedFactionIdsShowNoNameAndNothingBreaks) {
    打开表();
    六国();
    // A save may hold any id in a faction's fields.
    国x& g = *o->Gx(2);
    g.同盟 = List<int>::New({-5, 4000});
    g.停战s = List<Ref<int2>>::New({New<int2>(99999, 3), Ref<int2>()});
    g.宿敌 = -7;
    Add关系(g, 123456, 500, 0);
    (*o->listGx)[4] = nullptr;  // a missing faction state
    列标("兵力")->Click();
    EXPECT_EQ(行(), (std::vector<int>{2, 1, 3}));
    for (int bad : {-1, 999, o->listGx.Count()}) {
        国x copy = *o->Gx(3);
        copy.id = bad;
        统计长条目 row("行");
        row.InitInfo(copy);
        EXPECT_EQ(row.lt[0]->text(), "") << bad;
        EXPECT_EQ(row.lt[10]->text(), "") << bad;
        EXPECT_EQ(row.lt[11]->text(), "0") << bad;
    }
}

TEST_F(StatsTable, TheMainMenuButtonAndEscGiveTheHudItsSpeedBackAndCloseTheTable) {
    View view;
    for (bool esc : {false, true}) {
        o->set->倍速级 = 4;
        打开表();
        ASSERT_EQ(Time::timeScale, 0);
        if (esc) {
            view.input().BeginFrame();
            view.input().KeyEvent(Key::Escape, true);
            Frames();
            view.input().BeginFrame();
        } else {
            t->主菜单->Click();
        }
        EXPECT_EQ(Time::timeScale, 2) << esc;
        EXPECT_EQ(hud->倍速显示->text(), "倍速×2") << esc;
        EXPECT_EQ(Text(hud->暂停), "||") << esc;
        Frames(30);
        EXPECT_EQ(UIManager::O().GetPanel<统计Panel>(), nullptr) << esc;
        EXPECT_NE(UIManager::O().GetPanel<游戏Panel>(), nullptr) << esc;
        UIManager::O().Clear();
        Frames();
    }
}

TEST_F(StatsTable, ClosingItOverAnOpenRewardOfferKeepsTheGamePaused) {
    打开表();
    ASSERT_TRUE(hudcall::生成奖励());
    Frames();
    ASSERT_TRUE(hud->rules()->奖励.shown);
    t->主菜单->Click();
    Frames(30);
    EXPECT_EQ(UIManager::O().GetPanel<统计Panel>(), nullptr);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(hud->倍速显示->text(), "倍速X0");
    EXPECT_EQ(Text(hud->暂停), ">");
    // Taking the offer gives the speed back as ever.
    hud->奖励.卡[0]->Click();
    hud->奖励.确定奖励->Click();
    EXPECT_NE(Time::timeScale, 0);
}

TEST_F(StatsTable, WhileOpenItsVeilKeepsTheHudsButtonsOutOfReach) {
    打开表();
    // The speed-up button lies under the veil: a tap there reaches the table, not the HUD.
    const widgets::Rect r = hud->加速->ScreenRect();
    const Vec2 at = r.Center();
    widgets::PointerDown(at.x, at.y);
    widgets::PointerUp(at.x, at.y);
    Frames();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(hud->倍速显示->text(), "倍速X0");
    EXPECT_TRUE(t->isShow);
    // And the table's own button takes the same kind of tap.
    const Vec2 m = t->主菜单->ScreenRect().Center();
    widgets::PointerDown(m.x, m.y);
    widgets::PointerUp(m.x, m.y);
    EXPECT_FALSE(t->isShow);
    EXPECT_GT(Time::timeScale, 0);
}

}  // namespace
}  // namespace fh::ui::hud_test
