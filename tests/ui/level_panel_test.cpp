/*
 * Presses the level-choice screen's buttons and checks where each choice lands: on the labels, in
 * the running battle state reached through o(), and in the stored profile. The game mode is set
 * before the screen opens, because the map, the rules and the difficulty names depend on it. The
 * profile is read with 档案(), changed and written back with 存档(); a test that wants the screen to
 * open on such data does this before Open. Tests that open the screen more than once clear the
 * manager in between, so that the opening logic runs again.
 */
#include "ui/level_panel.h"

#include "choice_fixture.h"
#include "records/difficulty.h"
#include "records/items.h"
#include "ui/entries/level_entries.h"
#include "ui/person_panel.h"

namespace fh::ui::choice_test {
namespace {

class LevelPanelTest : public ChoiceTest {
  protected:
    // Shows level choice in game mode m, past its first frame.
    选关Panel* Open(int m) {
        // The mode must be in place before ShowPanel: on opening, the screen takes its map number,
        // rules and difficulty from it.
        o().战役模式 = m;
        选关Panel* p = UIManager::O().ShowPanel<选关Panel>();
        Frames(1);
        return p;
    }
    static std::string Label(widgets::Button* b) { return b->label()->text(); }
    template <class T>
    static std::vector<T*> Entries(widgets::ScrollView* sv) {
        // Looks at direct children only and keeps their order, so an index here is the row on the
        // screen. Entries already marked destroyed are skipped; one still hanging in the content
        // after a refill would shift the indexes.
        std::vector<T*> out;
        for (size_t i = 0; i < sv->content()->child_count(); ++i)
            if (auto* e = dynamic_cast<T*>(sv->content()->child(i)); e && !e->destroyed()) out.push_back(e);
        return out;
    }
    // Difficulty 5, a luck step, the first circle step and the second map.
    void 改选择(选关Panel* p) {
        // Each list is opened by its button before its entries are read. In mode 1, from default
        // rules, this ends with difficulty 5, luck 1, circle 300 and map 102.
        p->选难度->Click();
        Entries<难度条目>(p->sv选难度)[5]->Click();
        p->展开设置->Click();
        p->玩家幸运->Click();
        p->逃杀模式->Click();
        p->选关->Click();
        Entries<关卡条目>(p->sv选关)[1]->Click();
    }
    // Replaces the count in the stored profile, it does not add to it.
    void 设钥匙(int n) {
        auto pd = 档案();
        pd->items->Set(选关Panel::k试炼之匙, n);
        存档(pd);
    }
};

// The flag td selects the tier names and wins over nd: 0 with both set gives 一重天 without the 难度
// ending. Tiers read one above their number, so 9 is 十重天. A grade outside 0 to 10 falls to 炼狱,
// from above (11) as from below (-1).
TEST(DifficultyName, GradesTiersAndOutOfRange) {
    struct Case {
        int n;
        bool nd, td;
        std::string want;
    };
    const Case cases[] = {
        {0, false, false, "士伍"},  {5, true, false, "中郎将难度"}, {9, false, false, "皇帝"},
        {10, false, false, "天神"}, {11, false, false, "炼狱"},     {-1, true, false, "炼狱难度"},
        {0, true, true, "一重天"},  {0, false, true, "一重天"},     {9, false, true, "十重天"},
        {3, false, true, "四重天"},
    };
    for (const Case& c : cases) EXPECT_EQ(难度条目::难度名(c.n, c.nd, c.td), c.want) << c.n;
}

// A click adds 300 and returns to 0 after 1200. The label shows a fifth of the value in months:
// 300 / 5 = 60.
TEST_F(LevelPanelTest, CircleButtonCyclesThroughFiveValues) {
    选关Panel* p = Open(1);
    p->展开设置->Click();
    // Gives the cycle a known start. The label is not refreshed here, which does no harm: the
    // click works from the stored value.
    o().mode->逃杀模式 = 0;
    struct Step {
        int value;
        std::string label;
    };
    const Step steps[] = {{300, "逃杀模式:60月"},   {600, "逃杀模式:120月"}, {900, "逃杀模式:180月"},
                          {1200, "逃杀模式:240月"}, {0, "逃杀模式:关闭"},    {300, "逃杀模式:60月"}};
    for (const Step& s : steps) {
        p->逃杀模式->Click();
        EXPECT_EQ(o().mode->逃杀模式, s.value);
        EXPECT_EQ(Label(p->逃杀模式), s.label);
    }
    // A value off the steps (an edited profile) goes on from where it is.
    EXPECT_EQ(选关Panel::逃杀下一档(1000), 0);
    // -50 + 300 = 250 is kept as it is, while 1000 + 300 = 1300 passes the last step, 1200, and so
    // gives 0.
    EXPECT_EQ(选关Panel::逃杀下一档(-50), 250);
    // A negative value reads as off, the same as 0.
    EXPECT_EQ(选关Panel::逃杀文字(-5), "逃杀模式:关闭");
}

// A map number belongs to a mode by its hundreds: 201 is no map of mode 1, so 101 opens instead,
// and 100 in mode 0 opens 1. A number that fits, such as 102 in mode 1, is kept. The corrected
// number also goes back into the list.
TEST_F(LevelPanelTest, RememberedMapNumberOutsideTheModeOpensItsFirstMap) {
    struct Case {
        int mode;
        int stored;
        int opened;
    };
    const Case cases[] = {{0, 0, 1},     {1, 0, 101}, {1, 102, 102}, {1, 2, 101},
                          {1, 201, 101}, {0, 2, 2},   {3, 0, 301},   {0, 100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new list for each case, with only the tested mode's slot filled, so a number corrected
        // in one case cannot reach the next.
        o().set->关卡 = List<int>::New({0, 0, 0, 0, 0, 0});
        (*o().set->关卡)[static_cast<size_t>(c.mode)] = c.stored;
        选关Panel* p = Open(c.mode);
        ASSERT_TRUE(o().当前战役);
        EXPECT_EQ(o().当前战役->id, c.opened);
        EXPECT_EQ((*o().set->关卡)[static_cast<size_t>(c.mode)], c.opened);
        EXPECT_EQ(Label(p->选关), 文字::战役名(c.opened));
        EXPECT_EQ(p->右侧显示, 0);
        UIManager::O().Clear();
        Frames(1);
    }
}

// Mode 3 needs index 3, which neither an unset list nor one of two elements has. Opening must
// therefore bring the list to six slots before it reads or writes the mode's number.
TEST_F(LevelPanelTest, MissingOrShortMapListIsMadeWhole) {
    for (List<int> list : {List<int>(), List<int>::New({5, 0})}) {
        o().set->关卡 = list;
        Open(3);
        ASSERT_EQ(o().set->关卡.Count(), 6);
        EXPECT_EQ((*o().set->关卡)[3], 301);
        UIManager::O().Clear();
        Frames(1);
    }
}

// A reached value n offers the tiers 0 to n, held between one and ten rows: -2 still gives one
// row, 2 gives three and 12 gives ten.
TEST_F(LevelPanelTest, TrialListsTheTiersReached) {
    struct Case {
        int 天道;
        std::vector<std::string> names;
    };
    const Case cases[] = {{-2, {"一重天"}},
                          {0, {"一重天"}},
                          {2, {"一重天", "二重天", "三重天"}},
                          {12,
                           {"一重天", "二重天", "三重天", "四重天", "五重天", "六重天", "七重天", "八重天",
                            "九重天", "十重天"}}};
    // Opened once for all the cases: the profile changes underneath it, so the difficulty button
    // has to read the reached tier anew at each press.
    选关Panel* p = Open(3);
    for (const Case& c : cases) {
        auto pd = 档案();
        pd->生涯->天道 = c.天道;
        存档(pd);
        p->选难度->Click();
        // Stays 2 on every pass: pressing the button again refills the list and does not close it.
        EXPECT_EQ(p->右侧显示, 2);
        EXPECT_TRUE(p->sv选难度->active());
        EXPECT_FALSE(p->选人集合->active());
        auto es = Entries<难度条目>(p->sv选难度);
        ASSERT_EQ(es.size(), c.names.size()) << c.天道;
        for (size_t i = 0; i < es.size(); ++i) {
            EXPECT_EQ(es[i]->nameX->text(), c.names[i]);
            EXPECT_EQ(es[i]->难度, static_cast<int>(i));
        }
        EXPECT_EQ(p->难度描述->text(), 选关Panel::k试炼说明);
        Frames(1);
    }
}

// Eleven grades, 0 to 10, are offered, so 炼狱 is not among them. Choosing one changes the running
// difficulty, the button and the description together.
TEST_F(LevelPanelTest, DifficultyListOutsideTheTrial) {
    选关Panel* p = Open(0);
    p->选难度->Click();
    auto es = Entries<难度条目>(p->sv选难度);
    ASSERT_EQ(es.size(), 11u);
    EXPECT_EQ(es[0]->nameX->text(), "士伍");
    EXPECT_EQ(es[10]->nameX->text(), "天神");
    EXPECT_EQ(p->难度描述->text(), 难度等级::Des(o().难度, true));
    es[4]->Click();
    EXPECT_EQ(o().难度, 4);
    EXPECT_EQ(Label(p->选难度), "校尉");
    EXPECT_EQ(p->难度描述->text(), 难度等级::Des(4, true));
    UIManager::O().Clear();
    Frames(1);
    // The campaigns describe from their own table.
    p = Open(1);
    p->选难度->Click();
    Entries<难度条目>(p->sv选难度)[7]->Click();
    EXPECT_EQ(p->难度描述->text(), 难度等级::Des(7, false));
}

// A recorded difficulty of 4 shows as its grade name in a campaign but as the bare number in the
// trial. A map without records and one whose list is empty both show an empty text, so the list
// must be checked for length before its elements are read.
TEST_F(LevelPanelTest, LevelListShowsTheBestRecordedDifficulty) {
    auto pd = 档案();
    auto rec = [](int map, int nd) {
        auto r = New<Record>();
        r->关卡 = map;
        r->难度 = nd;
        return List<Ref<Record>>::New({r});
    };
    pd->records->Set(101, rec(101, 4));
    pd->records->Set(102, List<Ref<Record>>::New());  // a damaged profile: an empty list
    pd->records->Set(301, rec(301, 4));
    存档(pd);
    struct Case {
        int mode;
        size_t index;
        std::string name, shown;
    };
    const Case cases[] = {{1, 0, "五丈原遗梦", "校尉"},
                          {1, 1, "黄天当立", ""},
                          {1, 2, "讨伐董卓", ""},
                          {3, 0, "混沌世界", "4"}};
    for (const Case& c : cases) {
        选关Panel* p = Open(c.mode);
        p->选关->Click();
        EXPECT_EQ(p->右侧显示, 1);
        auto es = Entries<关卡条目>(p->sv选关);
        ASSERT_EQ(es.size(), 文字::关卡表(c.mode).size());
        EXPECT_EQ(es[c.index]->nameX->text(), c.name);
        EXPECT_EQ(es[c.index]->难度->text(), c.shown);
        // Numbers come from mode and row: mode 1, row 2 gives 1 * 100 + 2 + 1 = 103.
        EXPECT_EQ(es[c.index]->id, c.mode * 100 + static_cast<int>(c.index) + 1);
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(LevelPanelTest, ChoosingALevelLoadsItAndShowsTheLeader) {
    选关Panel* p = Open(1);
    // Set after Open, which loads the stored difficulty. The later check for 6 shows that choosing
    // a level leaves it alone.
    o().难度 = 6;
    p->选关->Click();
    auto es = Entries<关卡条目>(p->sv选关);
    ASSERT_GE(es.size(), 2u);
    es[1]->Click();
    ASSERT_TRUE(o().当前战役);
    EXPECT_EQ(o().当前战役->id, 102);
    EXPECT_EQ(Label(p->选关), "黄天当立");
    EXPECT_EQ(p->右侧显示, 0);
    EXPECT_TRUE(p->选人集合->active());
    EXPECT_FALSE(p->sv选关->active());
    EXPECT_EQ(o().难度, 6);
    // A map whose file is missing shows as missing, and the start refuses without setting anything up.
    p->选关->Click();
    // Row 5 is map 106. The failed load leaves no current map, not the one chosen before.
    Entries<关卡条目>(p->sv选关)[5]->Click();
    EXPECT_FALSE(o().当前战役);
    EXPECT_EQ(Label(p->选关), "地图读取失败");
    p->开始->Click();
    // The whole list is compared, so choosing the map and pressing start give one notice between
    // them.
    EXPECT_EQ(通知_.文字, std::vector<std::string>{"地图读取失败"});
    EXPECT_TRUE(o().listC.empty());
    EXPECT_TRUE(p->isShow);
}

// Each row's last label repeats its first, which proves that the cycle closes.
TEST_F(LevelPanelTest, RuleRowsCycleAndFlipTheBattleRules) {
    选关Panel* p = Open(1);
    p->展开设置->Click();
    ASSERT_EQ(p->modeXs.size(), 4u);
    ASSERT_EQ(p->boolXs.size(), 3u);
    struct Row {
        widgets::Button* b;
        std::vector<std::string> labels;  // from the default value on, one per click
    };
    const Row rows[] = {
        {p->人口mode, {"S型人口增长", "直线型人口增长", "指数型人口增长", "S型人口增长"}},
        {p->地形适应, {"无地形适应", "地形适应I", "地形适应II", "地形适应III", "无地形适应"}},
        {p->玩家幸运, {"无玩家幸运", "玩家幸运I", "玩家幸运II", "玩家幸运III", "无玩家幸运"}},
        {p->ai建筑, {"ai允许建筑", "ai禁止建筑", "ai允许建筑"}},
        {p->禁止建筑, {"开启建筑系统", "禁止建筑系统", "开启建筑系统"}},
        {p->禁止政策, {"禁止政策系统", "开启政策系统", "禁止政策系统"}},
        {p->禁止兵种, {"禁止兵种系统", "开启兵种系统", "禁止兵种系统"}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Label(r.b), r.labels[0]);
        for (size_t i = 1; i < r.labels.size(); ++i) {
            r.b->Click();
            EXPECT_EQ(Label(r.b), r.labels[i]);
        }
    }
    // The loop left the rows on their defaults, so one more click selects the second label. The
    // stored number is not the label's index: the second label is 2 for 人口mode but 1 for 地形适应.
    p->人口mode->Click();
    p->地形适应->Click();
    p->禁止建筑->Click();
    EXPECT_EQ(o().mode->人口mode, 2);
    EXPECT_EQ(o().mode->地形适应, 1);
    EXPECT_TRUE(o().mode->禁止建筑);
}

// The fold-out button names what its next click will do, one character to a line. The help overlay
// is closed by a click on itself.
TEST_F(LevelPanelTest, FoldOutAndHelpOverlay) {
    选关Panel* p = Open(1);
    EXPECT_FALSE(p->设置bk->active());
    p->展开设置->Click();
    EXPECT_TRUE(p->设置bk->active());
    EXPECT_EQ(Label(p->展开设置), " \r\n收\r\n起\r\n设\r\n置");
    p->展开设置->Click();
    EXPECT_FALSE(p->设置bk->active());
    EXPECT_EQ(Label(p->展开设置), " \r\n展\r\n开\r\n设\r\n置");
    EXPECT_FALSE(p->问号说明->active());
    p->问号->Click();
    EXPECT_TRUE(p->问号说明->active());
    p->问号说明->Click();
    EXPECT_FALSE(p->问号说明->active());
}

// The stored 600 and the building ban must not reach the trial, and with the settings button
// hidden the player cannot bring them in.
TEST_F(LevelPanelTest, TrialRulesAreFreshDefaultsAndCannotBeChanged) {
    auto pd = 档案();
    pd->set->mode->逃杀模式 = 600;
    pd->set->mode->禁止建筑 = true;
    pd->set->天道 = 2;
    存档(pd);
    选关Panel* p = Open(3);
    EXPECT_FALSE(p->展开设置->active());
    EXPECT_FALSE(p->设置bk->active());
    EXPECT_EQ(o().mode->逃杀模式, 0);
    EXPECT_FALSE(o().mode->禁止建筑);
    // Compares the objects, not their values. If the two were one, the trial's defaults would
    // overwrite the player's own rules in the settings.
    EXPECT_NE(o().mode.get(), o().set->mode.get());
    EXPECT_EQ(o().难度, o().set->天道);
    EXPECT_EQ(Label(p->选难度), 难度条目::难度名(o().难度, false, true));
    EXPECT_EQ(p->难度描述->text(), 选关Panel::k试炼说明);
}

TEST_F(LevelPanelTest, OtherModesTakeTheStoredRulesObject) {
    auto pd = 档案();
    pd->set->mode->逃杀模式 = 600;
    pd->set->难度 = 3;
    存档(pd);
    // The difficulty is put into the running settings as well as the profile. The rules are
    // changed in the profile alone and still arrive in o().mode.
    o().set->难度 = 3;
    选关Panel* p = Open(0);
    EXPECT_EQ(o().mode->逃杀模式, 600);
    EXPECT_EQ(Label(p->逃杀模式), "逃杀模式:120月");
    EXPECT_EQ(o().难度, 3);
    EXPECT_EQ(Label(p->选难度), "都尉");
    EXPECT_EQ(p->难度描述->text(), 难度等级::Des(3, true));
}

TEST_F(LevelPanelTest, MainMenuDropsTheChoicesAndLeaderButtonStoresThem) {
    // Comparing bytes catches a write to any field, not just to those changed here.
    const std::string before = 档案字节();
    选关Panel* p = Open(1);
    改选择(p);
    p->主菜单->Click();
    EXPECT_EQ(档案字节(), before);
    EXPECT_FALSE(p->isShow);
    Frames(20);
    EXPECT_EQ(UIManager::O().GetPanel<选关Panel>(), nullptr);

    UIManager::O().Clear();
    p = Open(1);
    // The same clicks on a new screen. Had the circle step of the first half survived, this click
    // would take 300 on to 600, so the stored 300 below also proves that it was dropped.
    改选择(p);
    p->选人->Click();
    auto pd = 档案();
    EXPECT_EQ(pd->set->难度, 5);
    EXPECT_EQ(pd->set->mode->玩家幸运, 1);
    EXPECT_EQ(pd->set->mode->逃杀模式, 300);
    EXPECT_EQ((*pd->set->关卡)[1], 102);
    EXPECT_EQ(o().set->mode.get(), o().mode.get()) << "the rules become the settings' own";
    EXPECT_NE(UIManager::O().GetPanel<选人Panel>(), nullptr);
    EXPECT_FALSE(p->isShow);
}

TEST_F(LevelPanelTest, TrialStartWithoutAKeyChangesNothing) {
    设钥匙(0);
    选关Panel* p = Open(3);
    // Taken after Open, so the comparison covers the press of start alone.
    const std::string before = 档案字节();
    p->开始->Click();
    EXPECT_EQ(通知_.缺少, std::vector<std::string>{"试炼之匙不足"});
    EXPECT_EQ(档案字节(), before);
    EXPECT_TRUE(o().listC.empty());
    EXPECT_TRUE(p->isShow);
}

TEST_F(LevelPanelTest, TrialStartTakesOneKeyAndStoresTheTier) {
    // Two keys, so that a second charge would show: one press leaves 1, two would leave 0.
    设钥匙(2);
    auto pd = 档案();
    pd->set->关卡 = List<int>();  // an old profile without the list
    pd->生涯->天道 = -2;
    存档(pd);
    选关Panel* p = Open(3);
    // The chosen tier is stored as the setting, and the reached tier, -2 before, is raised to at
    // least that.
    o().难度 = 0;
    p->开始->Click();
    p->开始->Click();  // a second press while it fades starts nothing more
    pd = 档案();
    EXPECT_EQ(Item::GetNum(选关Panel::k试炼之匙, pd), 1);
    ASSERT_EQ(pd->set->关卡.Count(), 6);
    EXPECT_EQ((*pd->set->关卡)[3], 301);
    EXPECT_EQ(pd->set->天道, 0);
    EXPECT_GE(pd->生涯->天道, 0);
    EXPECT_FALSE(o().listC.empty());
    EXPECT_TRUE(o().gaming);
    EXPECT_FALSE(p->isShow);
}

// The save has to succeed before the battle is set up. Otherwise a failed write would leave a
// running battle whose key was never paid for.
TEST_F(LevelPanelTest, TrialStartWhoseSaveFailsKeepsTheKeyAndStartsNothing) {
    设钥匙(1);
    选关Panel* p = Open(3);
    const std::string before = 档案字节();
    SimulateCrashInNextWrite(10);
    p->开始->Click();
    // Ends the simulated failure at once, so that only the start's own save is hit.
    SimulateCrashInNextWrite(-1);
    EXPECT_EQ(档案字节(), before);
    EXPECT_EQ(Item::GetNum(选关Panel::k试炼之匙, 档案()), 1);
    EXPECT_EQ(通知_.文字, std::vector<std::string>{"存档保存失败"});
    EXPECT_TRUE(o().listC.empty());
    EXPECT_TRUE(p->isShow);
}

// Start must both use the choices and save them, so each is checked in the running state and again
// in the stored profile.
TEST_F(LevelPanelTest, StartSetsUpTheBattleWithTheChoices) {
    选关Panel* p = Open(1);
    p->选难度->Click();
    Entries<难度条目>(p->sv选难度)[2]->Click();
    p->展开设置->Click();
    p->禁止建筑->Click();
    p->开始->Click();
    EXPECT_FALSE(o().listC.empty());
    EXPECT_EQ(o().难度, 2);
    EXPECT_TRUE(o().mode->禁止建筑);
    EXPECT_TRUE(档案()->set->mode->禁止建筑);
    EXPECT_EQ(档案()->set->难度, 2);
    Frames(20);
    EXPECT_EQ(UIManager::O().GetPanel<选关Panel>(), nullptr);
}

// With no leader on the roster, a nameless prepared leader gives way to a new one named after the
// last entry of the name table. With a leader there, the prepared object stays and only the
// display changes.
TEST_F(LevelPanelTest, NamelessPreparedLeaderIsReplacedOnlyWithAnEmptyRoster) {
    选关Panel* p = Open(1);
    o().预备p = New<Person>();  // nameless
    p->UpdatePanel();
    ASSERT_TRUE(o().预备p);
    EXPECT_EQ(std::string_view(o().预备p->NameX), 文字::将名.back());
    EXPECT_EQ(o().预备p->mode, 1);
    EXPECT_EQ(p->pp.nameX->text(), 文字::将名.back());

    加领袖("关羽");
    auto nameless = New<Person>();
    o().预备p = nameless;
    p->UpdatePanel();
    EXPECT_EQ(o().预备p, nameless) << "the first roster leader is only shown";
    EXPECT_EQ(p->pp.nameX->text(), "关羽");
}

}  // namespace
}  // namespace fh::ui::choice_test
