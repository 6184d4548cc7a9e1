// The leader roster driven through its handlers without drawing: labels and costs, skill change, the
// decompose paths, lock, seals in and out, and the order kept or sorted on exit.

#include <gtest/gtest.h>

#include <climits>

#include "choice_fixture.h"
#include "engine/core/random.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "ui/begin_panel.h"
#include "ui/entries/item_entries.h"
#include "ui/entries/skill_entries.h"
#include "ui/roster_panel.h"

namespace fh::ui::choice_test {
namespace {

// Opens the roster panel on a profile prepared by the helpers below. Each writing helper loads the
// profile with 档案(), changes it and stores it with 存档, so it has to run before 打开 for the panel to
// start from it. Tests load the profile again after an action to see what was really saved.
class RosterTest : public ChoiceTest {
  protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        // A fixed seed makes the random draws the same on every run.
        Random::Seed(19);
    }
    // Returns null when the panel is not shown; otherwise one frame has already run.
    将Panel* 打开() {
        auto* r = UIManager::O().ShowPanel<将Panel>();
        if (r) Frames(1);
        return r;
    }
    void 物品(std::initializer_list<std::pair<int, int>> items) {
        auto pd = 档案();
        // Set replaces the amount instead of adding to it: giving 300 after 249 leaves 300.
        for (auto [id, n] : items) pd->items->Set(id, n);
        存档(pd);
    }
    // A stored leader with these fields.
    Ref<Person> 领袖(const std::string& name, int lv, float 成长 = 0.1f, bool 锁 = false) {
        auto pd = 档案();
        auto p = New<Person>();
        // The roster size makes the ids differ: the first leader gets 1700000000, the second one
        // second more. Clearing the roster starts the numbering again.
        p->id = DateTime::FromUnixSeconds(1700000000 + pd->persons.Count());
        p->NameX = Str(name);
        p->pic = Str(name);
        // Experience comes from the table entry for the level, so level 3 reads index 2. The level
        // must be at least 1, since 0 would wrap to a huge index.
        p->exp = 经验表[static_cast<size_t>(lv - 1)];
        p->lv = lv;
        p->总成长 = 成长;
        p->锁定 = 锁;
        p->属性 = Arr<int>::New({5, 5, 5, 5, 5, 5});
        pd->persons->push_back(p);
        存档(pd);
        return p;
    }
    static Ref<技能> 技(int id, int lv) {
        auto j = New<技能>();
        j->id = id;
        j->lv = lv;
        auto x = New<效果>();
        x->id = 1;
        j->效果s->push_back(x);
        return j;
    }
    // Replaces the whole skill list of the stored leader with p's id. He has to be in the profile
    // already, because the lookup result is used unchecked.
    void 技能们(const Ref<Person>& p, std::initializer_list<Ref<技能>> js) {
        auto pd = 档案();
        auto s = 存档领袖(*pd, p->id);
        s->lj = List<Ref<技能>>::New();
        for (auto& j : js) s->lj->push_back(j);
        存档(pd);
    }
    // Joins name and level, as in "曹操4", so that one comparison covers who is left, in what order
    // and at what level. Entries must not be null.
    std::vector<std::string> 名单() {
        std::vector<std::string> v;
        const Ref<PlayerData> pd = 档案();
        for (auto& p : *pd->persons) v.push_back(std::string(p->NameX) + std::to_string(p->lv));
        return v;
    }
    int 数(int id) { return Item::GetNum(id, 档案()); }
};

TEST_F(RosterTest, TheLevelCapLabelFollowsTheLevelCapSeals) {
    领袖("赵云", 10);
    物品({{10006, 1}});
    auto* r = 打开();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->升级->label()->text(), "升级\r\n达到上限");
    r->RePanel右(true);
    EXPECT_EQ(r->道印->label()->text(), "技能");
    r->RePanel左(true);
    // Inlaying moves the seal from the items to the leader, so the count drops from 1 to 0 and his
    // seal list grows to 1. With the cap raised, the button shows a price again.
    r->镶嵌(10006);
    EXPECT_EQ(r->升级->label()->text(), "升级\r\n-" + std::to_string(需要exp(*r->当前p, 1)));
    EXPECT_EQ(数(10006), 0);
    EXPECT_EQ(存档领袖(*档案(), r->当前p->id)->宝石.Count(), 1);
}

TEST_F(RosterTest, TheChangeCostAndItsLabel) {
    auto p = 领袖("赵云", 3);
    const auto a = 技(100, 1), b = 技(101, 2), c = 技(102, 1), x = 技(20001, 7);
    技能们(p, {a, b, c});
    auto* r = 打开();
    EXPECT_EQ(r->更换技能->label()->text(), "更换技能\r\n请点击技能");
    r->选技能((*r->当前p->lj)[1]);
    EXPECT_EQ(r->更换花费(), 250);
    EXPECT_EQ(r->更换技能->label()->text(), "更换技能\r\n-250");
    // A skill that may not be changed also clears the earlier selection, so a following change has
    // nothing to act on.
    r->选技能(x);
    EXPECT_EQ(r->当前jn, nullptr);
    EXPECT_EQ(r->更换技能->label()->text(), "该技能\r\n禁止更换");

    // Levels from a damaged file: the cost saturates instead of wrapping.
    技能们(p, {技(100, 2000000000), 技(101, 2000000000)});
    // The open panel goes first, so that the next 打开 builds a new one from the altered profile.
    UIManager::O().Clear();
    Frames(1);
    r = 打开();
    r->选技能((*r->当前p->lj)[0]);
    EXPECT_EQ(r->更换花费(), INT_MAX);
    // Each leader pays with an essence of his own, whose item id is 精魂起始 plus his 将序. 1000 is far
    // below the saturated cost, so the change must be refused.
    物品({{精魂起始 + 将序(*r->当前p), 1000}});
    r->更换技能r();
    EXPECT_EQ(档案()->persons->at(0)->lj.Count(), 2) << "not paid, not changed";
}

TEST_F(RosterTest, TheEntriesPickTheLeaderAndTheSkill) {
    领袖("曹操", 1);
    auto p = 领袖("赵云", 2);
    技能们(p, {技(100, 1), 技(20001, 1)});
    auto* r = 打开();
    EXPECT_EQ(std::string(r->当前p->NameX), "曹操");
    auto* e = dynamic_cast<领袖条目*>(r->svLeft->content()->child(1));
    ASSERT_NE(e, nullptr);
    e->btnSelf->Click();
    EXPECT_EQ(std::string(r->当前p->NameX), "赵云");
    auto* s0 = dynamic_cast<技能条目1*>(r->svRight->content()->child(0));
    auto* s1 = dynamic_cast<技能条目1*>(r->svRight->content()->child(1));
    ASSERT_TRUE(s0 && s1);
    s0->更换->Click();
    EXPECT_EQ(r->当前jn, s0->jn);
    s1->更换->Click();
    EXPECT_EQ(r->当前jn, nullptr);
    EXPECT_EQ(r->更换技能->label()->text(), "该技能\r\n禁止更换");
}

TEST_F(RosterTest, ASkillChangePaysAndRefillsToLevelPlusTwo) {
    auto p = 领袖("赵云", 3);
    技能们(p, {技(100, 1), 技(101, 2), 技(102, 1)});
    const int e = 精魂起始 + 将序(*p);
    物品({{e, 249}});
    auto* r = 打开();
    r->选技能((*r->当前p->lj)[1]);
    r->更换技能r();
    EXPECT_EQ(数(e), 249) << "short: nothing";
    EXPECT_EQ(档案()->persons->at(0)->lj.Count(), 3);
    // The cost is 250, as in the label test: 249 was one short, and 300 leaves 50.
    物品({{e, 300}});
    r->更换技能r();
    EXPECT_EQ(数(e), 50);
    auto stored = 档案()->persons->at(0);
    // Level 3 plus two gives the floor of 5. It is only a lower bound, since the last skill drawn
    // may overshoot.
    EXPECT_GE(Get技能lv(*stored), 5);
    for (auto& j : *stored->lj) EXPECT_NE(j->id, 101);
    EXPECT_EQ(r->当前jn, nullptr);
    EXPECT_EQ(r->精魂数量->text(), "50");

    // A leader gone from the profile meanwhile is neither paid for nor changed.
    r->选技能((*r->当前p->lj)[0]);
    // Empties the stored roster behind the open panel, which still holds the leader and a selected
    // skill.
    auto pd = 档案();
    pd->persons->clear();
    存档(pd);
    r->更换技能r();
    EXPECT_EQ(数(e), 50);
}

TEST_F(RosterTest, MassDecomposeTakesTheUnlockedLowLeadersOnly) {
    struct Case {
        int grade, lv;  // 0..3 卒..帅, 1..5
        std::vector<std::string> left;
    };
    // Both limits must be met and the leader must be unlocked. For grade 2 and level 3, 曹操 stays
    // for level 4, 刘备 for growth 0.19 and 孙权 for his lock, while 关羽 and 张飞 go. For grade 0 and
    // level 1 only 孙权 is low enough in level, and he is locked.
    const Case cases[] = {
        {2, 3, {"曹操4", "刘备2", "孙权1"}},  // 将 and level 3: growth below 0.18, strictly
        {0, 1, {"曹操4", "刘备2", "孙权1", "关羽2", "张飞3"}},
        {3, 5, {"孙权1"}},
    };
    for (const Case& c : cases) {
        auto pd = 档案();
        pd->persons->clear();
        存档(pd);
        领袖("曹操", 4, 0.10f);
        领袖("刘备", 2, 0.19f);
        领袖("孙权", 1, 0.05f, true);
        领袖("关羽", 2, 0.12f);
        领袖("张飞", 3, 0.179f);
        pd = 档案();
        // The last leader is 张飞, who is removed in both cases that remove anyone, so his seals
        // must come back there.
        pd->persons->back()->宝石 = List<int>::New({10001, 10106});
        存档(pd);
        // Notices would otherwise add up over the cases and break the check for exactly one.
        通知_.文字.clear();
        auto* r = 打开();
        r->tz成长->Re(c.grade);
        r->tz等级->Re(c.lv);
        // A negative count is raised to 0, so that a seal not held before is expected to end at 1.
        const int before = std::max(数(10106), 0);
        r->一键分解r();
        EXPECT_EQ(名单(), c.left) << c.grade << " " << c.lv;
        ASSERT_EQ(通知_.文字.size(), 1u);
        if (c.left.size() == 5) {
            EXPECT_EQ(通知_.文字[0], "无可分解领袖");
        } else {
            EXPECT_EQ(通知_.文字[0].rfind("获得各类精魂", 0), 0u);
            EXPECT_EQ(数(10106), before + 1) << "seals come back, level-cap seals too";
        }
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(RosterTest, RemovingTheLastLeaderReturnsToTheStartScreen) {
    领袖("曹操", 1);
    auto* r = 打开();
    r->tz成长->Re(3);
    r->tz等级->Re(5);
    r->一键分解r();
    EXPECT_EQ(档案()->persons.Count(), 0);
    // The panel is only fading, so r may still be read here although the start screen is already
    // up.
    EXPECT_TRUE(r->FadingOut());
    EXPECT_NE(UIManager::O().GetPanel<BeginPanel>(), nullptr);
}

TEST_F(RosterTest, TheDecomposeQuestionIsForTheLeaderItOpenedFor) {
    领袖("曹操", 1);
    领袖("赵云", 1);
    auto* r = 打开();
    const auto asked = r->当前p;
    r->分解弹窗();
    弹窗* w = r->分解问();
    ASSERT_NE(w, nullptr);
    r->分解弹窗();
    EXPECT_EQ(r->分解问(), w) << "one question at a time";
    // Shows the other leader while the question is open. The confirmation must still remove 曹操,
    // for whom it was asked, and not the one now on view.
    r->展示将(档案()->persons->at(1));
    w->按钮()[0]->Click();
    Frames(1);
    EXPECT_EQ(名单(), (std::vector<std::string>{"赵云1"}));
    EXPECT_NE(r->当前p->id, asked->id);
}

TEST_F(RosterTest, TheLockIsSavedAndKeepsTheLeader) {
    领袖("曹操", 1);
    auto* r = 打开();
    r->锁定r();
    // The lock has to reach both the stored leader and the one the panel shows, or the two would
    // disagree until the next opening.
    EXPECT_TRUE(档案()->persons->at(0)->锁定);
    EXPECT_TRUE(r->当前p->锁定);
    auto* e = dynamic_cast<领袖条目*>(r->svLeft->content()->child(0));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->xd->active());
    r->tz成长->Re(3);
    r->tz等级->Re(5);
    r->一键分解r();
    EXPECT_EQ(档案()->persons.Count(), 1);
    r->锁定r();
    EXPECT_FALSE(档案()->persons->at(0)->锁定);
}

TEST_F(RosterTest, ExitSortsByLevelAfterALevelUpOnly) {
    领袖("曹操", 1);
    领袖("刘备", 3);
    领袖("孙权", 1);
    领袖("关羽", 3);
    auto* r = 打开();
    // No level was gained, so the order stays as stored even though it is not sorted.
    r->退出r();
    EXPECT_EQ(名单(), (std::vector<std::string>{"曹操1", "刘备3", "孙权1", "关羽3"}));
    UIManager::O().Clear();
    Frames(1);
    物品({{精魂起始 + 将序(*档案()->persons->at(0)), 1000}});
    r = 打开();
    r->升级r();
    EXPECT_TRUE(r->升级b);
    EXPECT_EQ(r->当前p->lv, 2);
    r->退出r();
    // Sorted from high to low, with equal levels keeping their order: 刘备 stays ahead of 关羽 at 3,
    // and 曹操 at 2 comes before 孙权 at 1.
    EXPECT_EQ(名单(), (std::vector<std::string>{"刘备3", "关羽3", "曹操2", "孙权1"}));
}

TEST_F(RosterTest, TheSealViewButtonNeedsTheTrialOrItsKey) {
    struct Case {
        int 天道;
        bool key;
        bool shown;
    };
    // The case with the key has to be last, because the profile carries over from pass to pass and
    // the key would show the button in later cases too.
    for (const Case& c : {Case{-2, false, false}, Case{-1, false, true}, Case{-2, true, true}}) {
        auto pd = 档案();
        pd->生涯->天道 = c.天道;
        // The amount is 0 on purpose: having the entry is enough to show the button.
        if (c.key) pd->items->Set(2, 0);
        存档(pd);
        领袖("曹操", 1);
        auto* r = 打开();
        EXPECT_EQ(r->道印->active(), c.shown) << c.天道;
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(RosterTest, StrippingSpendsTheEssenceEvenWhenNoSealComesOff) {
    auto p = 领袖("曹操", 12);
    {
        auto pd = 档案();
        auto s = pd->persons->at(0);
        // A level-cap seal past level 10 stays; an attribute seal comes off.
        s->宝石 = List<int>::New({10006, 10002});
        (*s->属性)[2] = 9;
        存档(pd);
    }
    物品({{3, 2}});
    auto* r = 打开();
    r->RePanel右(true);
    EXPECT_TRUE(r->剥离->active());
    // Level 12 gives twelve slots, although only two seals are set.
    EXPECT_EQ(r->宝石组->child_count(), 12u);
    r->剥离r();
    EXPECT_EQ(数(3), 1);
    EXPECT_EQ(数(10002), 1);
    EXPECT_EQ(档案()->persons->at(0)->宝石.Count(), 1);
    EXPECT_TRUE(r->svLeft物->active());
    // Only the level-cap seal is left and it cannot come off at level 12, yet the second essence
    // is spent. With none left the button disappears.
    r->剥离r();
    EXPECT_EQ(数(3), 0) << "spent for nothing";
    EXPECT_EQ(档案()->persons->at(0)->宝石.Count(), 1);
    EXPECT_FALSE(r->剥离->active());
}

TEST_F(RosterTest, TheSealListInlaysUntilTheSlotsAreFull) {
    领袖("曹操", 2);
    // Item 1 must not appear in the list; the stripping essence 3 does, ahead of the seals.
    物品({{3, 1}, {10001, 3}, {10105, 1}, {1, 9}});
    auto* r = 打开();
    r->RePanel右(true);
    r->RePanel左(true);
    std::vector<int> ids;
    for (size_t i = 0; i < r->svLeft物->content()->child_count(); ++i)
        ids.push_back(dynamic_cast<Item条目*>(r->svLeft物->content()->child(i))->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 10001, 10105}));
    dynamic_cast<Item条目*>(r->svLeft物->content()->child(0))->按下();
    EXPECT_EQ(数(3), 1) << "the stripping essence is not inlaid";
    // The leader has two slots at level 2. This seal fills one, so the list stays open until the
    // next one fills the other.
    dynamic_cast<Item条目*>(r->svLeft物->content()->child(1))->按下();
    EXPECT_TRUE(r->svLeft物->active());
    r->镶嵌(10105);
    EXPECT_FALSE(r->svLeft物->active()) << "full: back to the leaders";
    EXPECT_EQ(档案()->persons->at(0)->宝石.Count(), 2);
    EXPECT_EQ(r->pp.属性加[5]->text(), "+2");
}

TEST_F(RosterTest, ADamagedRosterShowsWithoutLosingAnything) {
    auto pd = 档案();
    auto odd = New<Person>();
    odd->id = DateTime::FromUnixSeconds(1600000000);
    odd->NameX = Str("无名氏");
    odd->lv = 2;
    odd->exp = 经验表[1];
    // Five seals on a level 2 leader, some with ids that have no seal colour of their own; 10099
    // is drawn white.
    odd->宝石 = List<int>::New({10099, 77, 10001, 10002, 10003});
    odd->属性 = nullptr;
    odd->lj = nullptr;
    pd->persons->push_back(odd);
    // A null entry must survive as well: the counts of 2 below include it.
    pd->persons->push_back(nullptr);
    存档(pd);
    auto* r = 打开();
    ASSERT_NE(r, nullptr);
    r->RePanel右(true);
    EXPECT_EQ(r->宝石组->child_count(), 2u) << "a slot per level";
    EXPECT_EQ(将Panel::印记色(10099), (Color{1, 1, 1, 1}));
    r->RePanel右(false);
    r->tz成长->Re(3);
    r->tz等级->Re(5);
    r->一键分解r();
    EXPECT_EQ(档案()->persons.Count(), 2) << "no essence for a name outside the roster: kept";
    // Levelling up and the decompose question must also cope with this leader and leave both
    // entries in place.
    r->升级r();
    r->分解弹窗();
    EXPECT_EQ(档案()->persons.Count(), 2);
}

TEST_F(RosterTest, ALeaderNoLongerStoredSelectsTheFirst) {
    领袖("曹操", 1);
    // The reference keeps the leader alive after he leaves the stored list, so the panel is handed
    // a valid object that the profile no longer knows.
    auto gone = 领袖("赵云", 1);
    auto* r = 打开();
    auto pd = 档案();
    pd->persons->pop_back();
    存档(pd);
    r->UpdatePanel左人(gone, nullptr);
    EXPECT_EQ(std::string(r->当前p->NameX), "曹操");
}

}  // namespace
}  // namespace fh::ui::choice_test
