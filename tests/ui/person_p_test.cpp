/*
 * Checks the leader display on a bare UI root, without a game world. The member 展示技能 fills the
 * header, grade icon and attributes from a person, while the static one builds skill entries in a
 * scroll view according to a list mode. Showing a person also repairs it: the level is stored,
 * short attributes are padded and a missing skill list is created. Several tests therefore check
 * the person as well as the widgets.
 */
#include "ui/person_p.h"

#include <gtest/gtest.h>

#include "engine/widgets/ui_layer.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_pool.h"
#include "records/text_tables.h"
#include "ui/entries/skill_entries.h"

namespace fh::ui {
namespace {

class PersonPTest : public ::testing::Test {
  protected:
    void SetUp() override {
        widgets::SetScreenSize(1280, 720);
        root_ = widgets::UiRoot().Add<widgets::Widget>("测试");
        root_->Stretch();
        pp.Build(*root_);
        sv = root_->Add<widgets::ScrollView>("sv");
        sv->set_size({460, 300});
    }
    // Destroy only marks the tree, and the UI root is shared between tests, so the flush keeps old
    // widgets out of the next one.
    void TearDown() override {
        root_->Destroy();
        widgets::Widget::FlushDestroyed();
    }
    // Sets the roster name NameX and leaves the display name nameX empty. The two fields differ
    // only in the case of one letter.
    static Ref<Person> Leader(std::string_view name, int mode, float 成长 = 0) {
        auto p = New<Person>();
        p->NameX = Str(name);
        p->pic = Str(name);
        p->mode = mode;
        p->总成长 = 成长;
        return p;
    }
    // Every skill carries the same effect, so differences between entries come from the id alone.
    static Ref<技能> Skill(int id) {
        auto j = New<技能>();
        j->id = id;
        j->效果s->push_back(New<效果>(52, true, std::vector<float>{0.25f}));
        return j;
    }
    // Destroyed children stay in the content until the next flush, so after a rebuild they have to
    // be left out of the count.
    std::vector<widgets::Widget*> Entries() const {
        std::vector<widgets::Widget*> out;
        for (size_t i = 0; i < sv->content()->child_count(); ++i)
            if (!sv->content()->child(i)->destroyed()) out.push_back(sv->content()->child(i));
        return out;
    }
    widgets::Widget* root_ = nullptr;
    widgets::ScrollView* sv = nullptr;
    PersonP pp;
};

TEST_F(PersonPTest, LevelOneLeaderWithoutDisplayNameShowsItsRosterName) {
    auto p = Leader("关羽", 0);
    pp.展示技能(p);
    EXPECT_EQ(pp.nameX->text(), "关羽");
    EXPECT_EQ(pp.lv->text(), "Lv1");
    EXPECT_EQ(pp.pic->path(), "头像/关羽");
    p->nameX = "美髯公";
    // The level follows from the experience: 600 gives level 3, though lv itself is not set here.
    p->exp = 600;
    pp.展示技能(p);
    EXPECT_EQ(pp.nameX->text(), "美髯公");
    EXPECT_EQ(pp.lv->text(), "Lv3");
    EXPECT_EQ(p->lv, 3) << "the level is derived and stored";
}

TEST_F(PersonPTest, NoLeaderOrANamelessOneShowsTheBlankHeader) {
    auto p = Leader("张飞", 0);
    (*p->属性)[0] = 40;
    // A real leader is shown first, so the blank header below proves that old values are cleared.
    pp.展示技能(p);
    // A person without a name is treated like a null one: the attributes fall back to their bare
    // names with no number.
    for (const Ref<Person>& q : {Ref<Person>(), New<Person>()}) {
        pp.展示技能(q);
        EXPECT_EQ(pp.nameX->text(), "");
        EXPECT_EQ(pp.lv->text(), "");
        EXPECT_EQ(pp.pic->path(), "图标/问号");
        for (int i = 0; i < PersonP::kAttrs; ++i)
            EXPECT_EQ(pp.属性[i]->text(), 文字::能力[static_cast<size_t>(i)]);
    }
}

TEST_F(PersonPTest, GradeIconByGrowthOnlyForRosterAndRewardedLeaders) {
    struct Case {
        float 成长;
        int mode;
        const char* icon;  // null: hidden
    };
    // The icon changes at 0.12, 0.15, 0.18 and 0.21, each bound belonging to the higher grade;
    // 0.2099 still gets the lower one. Modes 0 and 3 show it, while modes 1 and 2 hide it however
    // high the growth is.
    const Case cases[] = {{0, 0, "图标/级/卒"},     {0.11f, 0, "图标/级/卒"}, {0.12f, 0, "图标/级/尉"},
                          {0.15f, 3, "图标/级/将"}, {0.18f, 0, "图标/级/帅"}, {0.2099f, 0, "图标/级/帅"},
                          {0.21f, 0, "图标/级/王"}, {0.25f, 1, nullptr},      {0.25f, 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.成长);
        pp.展示技能(Leader("赵云", c.mode, c.成长));
        EXPECT_EQ(pp.成长->active(), c.icon != nullptr);
        if (c.icon) {
            EXPECT_EQ(pp.成长->path(), c.icon);
        }
    }
}

TEST_F(PersonPTest, IncrementsShowOnceAfterAnOperationSetsThem) {
    auto p = Leader("马超", 0);
    p->属性 = Arr<int>::New({12, 5, 5, 5, 5, 5});
    pp.开始();
    pp.add[0] = 2;
    pp.add[3] = -1;
    pp.展示技能(p);
    EXPECT_EQ(pp.属性[0]->text(), "勇武12");
    EXPECT_EQ(pp.属性加[0]->text(), "+2");
    EXPECT_EQ(pp.属性加[3]->text(), "-1");
    // An increment of zero is left blank, not shown as "+0".
    EXPECT_EQ(pp.属性加[1]->text(), "");
    // Showing the increments uses them up: the flag is dropped, so the next call blanks them even
    // though nothing reset add here.
    EXPECT_FALSE(pp.展示属性加);
    pp.展示技能(p);
    for (int i = 0; i < PersonP::kAttrs; ++i) EXPECT_EQ(pp.属性加[i]->text(), "") << i;
}

TEST_F(PersonPTest, LevelUpCountsIntoTheWidget) {
    auto p = Leader("刘备", 0);
    // Three levels give three points in total. The test does not rely on which attributes receive
    // them, so it adds up what is shown.
    升级各属性(*p, 3, &pp);
    pp.展示技能(p);
    int shown = 0;
    for (int i = 0; i < PersonP::kAttrs; ++i)
        if (!pp.属性加[i]->text().empty()) shown += std::stoi(pp.属性加[i]->text().substr(1));
    EXPECT_EQ(shown, 3);
}

TEST_F(PersonPTest, ShortOrMissingAttributesArePaddedWithZeros) {
    auto p = Leader("孙权", 0);
    p->属性 = Arr<int>::New({7, 8, 9, 10});
    pp.展示技能(p);
    // The padding is written into the person: {7, 8, 9, 10} becomes {7, 8, 9, 10, 0, 0}. The check
    // must stop the test here because index 4 is read next.
    ASSERT_EQ(p->属性.Length(), 6);
    EXPECT_EQ((*p->属性)[4], 0);
    EXPECT_EQ(pp.属性[3]->text(), "智力10");
    EXPECT_EQ(pp.属性[5]->text(), "魅力0");
    // A null array is replaced by six zeros.
    p->属性 = Arr<int>();
    pp.展示技能(p);
    EXPECT_EQ(p->属性.Length(), 6);
    EXPECT_EQ(pp.属性[0]->text(), "勇武0");
}

TEST_F(PersonPTest, SkillListEntriesByModeAndLeader) {
    struct Case {
        int listMode;
        int leaderMode;
        bool changeButtons;
    };
    // Change buttons need both list mode 1 and leader mode 0; changing either one gives the plain
    // entry.
    const Case cases[] = {{0, 0, false}, {1, 0, true},  {1, 3, false},
                          {1, 1, false}, {2, 0, false}, {3, 0, false}};
    for (const Case& c : cases) {
        auto p = Leader("周瑜", c.leaderMode);
        p->lj->push_back(Skill(100));
        p->lj->push_back(Skill(1001));
        PersonP::展示技能(pp, p, sv, c.listMode);
        auto es = Entries();
        // The cases share one scroll view, so a count of two also shows that the previous entries
        // were replaced.
        ASSERT_EQ(es.size(), 2u);
        for (widgets::Widget* e : es) {
            EXPECT_NE(dynamic_cast<技能条目*>(e), nullptr);
            EXPECT_EQ(dynamic_cast<技能条目1*>(e) != nullptr, c.changeButtons)
                << c.listMode << " " << c.leaderMode;
            EXPECT_NE(e->Find("desc/标签/name"), nullptr);
        }
        if (c.changeButtons) {
            // Entries follow the order of the skill list, and each is bound to its own skill.
            EXPECT_EQ(dynamic_cast<技能条目1*>(es[1])->jn, (*p->lj)[1]);
        }
    }
}

TEST_F(PersonPTest, SkillDescriptionsAreColouredByCategory) {
    struct Case {
        int id;
        const Color* want;  // null: the entry's own colour
    };
    const Color red{1, 0, 0, 1}, purple{0.5f, 0, 1, 1}, blue{0, 0, 1, 1};
    // The ids sit on both sides of each colour band: 1000 to 1999 is red, 3000 to 3999 purple,
    // 6000 to 6999 blue, and blue again from 20000. Their neighbours 999, 2000, 7000 and 19999
    // keep the plain colour.
    const Case cases[] = {{999, nullptr},   {1000, &red},    {1999, &red},  {2000, nullptr}, {3000, &purple},
                          {3999, &purple},  {5000, nullptr}, {6000, &blue}, {6999, &blue},   {7000, nullptr},
                          {19999, nullptr}, {20000, &blue},  {20011, &blue}};
    auto p = Leader("吕布", 0);
    for (const Case& c : cases) p->lj->push_back(Skill(c.id));
    p->lj->push_back(nullptr);  // a damaged entry is skipped
    PersonP::展示技能(pp, p, sv, 0);
    auto es = Entries();
    // The list has 14 elements but gives 13 entries. The null one is last, so entry i still
    // matches case i.
    ASSERT_EQ(es.size(), std::size(cases));
    for (size_t i = 0; i < es.size(); ++i) {
        auto* e = dynamic_cast<技能条目*>(es[i]);
        ASSERT_NE(e, nullptr);
        const Color want = cases[i].want ? *cases[i].want : 技能条目::kPlain;
        EXPECT_EQ(e->desc->color(), want) << cases[i].id;
        EXPECT_FALSE(e->desc->text().empty());
        EXPECT_EQ(e->Find<widgets::Label>("desc/标签/name")->text(), 技能池::GetD(cases[i].id));
    }
    // A rebuild replaces the entries; a missing list becomes an empty one.
    EXPECT_FALSE(sv->Find("无技能")->active());
    p->lj = List<Ref<技能>>();
    PersonP::展示技能(pp, p, sv, 0);
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(p->lj);
    EXPECT_TRUE(sv->Find("无技能")->active()) << "an empty list says so";
}

TEST_F(PersonPTest, EditorEntryDeletesItsSkillAndAsksForARedraw) {
    auto p = Leader("曹操", 1);
    p->lj->push_back(Skill(100));
    p->lj->push_back(Skill(3001));
    const Ref<技能> kept = (*p->lj)[0];
    std::vector<int> redrawn;
    // Records the length of the list at the moment of the call. A value of 1 proves that the skill
    // was removed before the redraw was requested.
    技能编辑条目::重绘 = [&](const Ref<Person>& q) { redrawn.push_back(q->lj.Count()); };
    PersonP::展示技能(pp, p, sv, 2);
    auto* e = dynamic_cast<技能编辑条目*>(Entries()[1]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->p, p);
    e->删除->Click();
    ASSERT_EQ(p->lj.Count(), 1);
    EXPECT_EQ((*p->lj)[0], kept);
    EXPECT_EQ(redrawn, std::vector<int>{1});
    // The callback only records and rebuilds nothing, so the entry still exists and can be told to
    // delete again.
    e->删除b();  // already gone: nothing more happens
    EXPECT_EQ(p->lj.Count(), 1);
    EXPECT_EQ(redrawn.size(), 1u);
    // The callback is static and captures a local vector by reference, so it must not outlive this
    // test.
    技能编辑条目::重绘 = nullptr;
}

TEST_F(PersonPTest, ExplanationPanelOpensAndCloses) {
    EXPECT_FALSE(pp.说明r->active());
    pp.说明->Click();
    EXPECT_TRUE(pp.说明r->active());
    pp.hide说明->Click();
    EXPECT_FALSE(pp.说明r->active());
}

TEST_F(PersonPTest, RosterEntryShowsLevelAboveOneAndTheLockOnTheRoster) {
    // Registration comes before AddEntry, which creates the entry from its path.
    注册领袖条目();
    struct Case {
        int lv;
        bool locked;
        int mode;
        std::string lvText;
        bool lockShown;
    };
    // The level is left blank at 1. The lock needs a locked leader and mode 0: the second row is
    // locked but in mode 1, so it stays hidden.
    const Case cases[] = {{1, false, 1, "", false},
                          {4, true, 1, "4", false},
                          {2, true, 0, "2", true},
                          {1, false, 0, "", false}};
    for (const Case& c : cases) {
        auto p = Leader("袁绍", 0);
        p->lv = c.lv;
        p->锁定 = c.locked;
        auto* e = dynamic_cast<领袖条目*>(sv->AddEntry(领袖条目::kPath));
        ASSERT_NE(e, nullptr);
        e->InitInfo(p, c.mode);
        EXPECT_EQ(e->nameX->text(), "袁绍");
        EXPECT_EQ(e->lv->text(), c.lvText);
        EXPECT_EQ(e->xd->active(), c.lockShown);
        EXPECT_EQ(e->pic->path(), "头像/袁绍");
    }
}

}  // namespace
}  // namespace fh::ui
