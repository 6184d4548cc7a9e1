// The summon screen driven through its handlers without drawing: where the strip stops and what it gives,
// the scroll choice, leaving, quick mode and the box of the new leader.

#include <gtest/gtest.h>

#include <cmath>

#include "choice_fixture.h"
#include "engine/core/random.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "ui/begin_panel.h"
#include "ui/entries/skill_entries.h"
#include "ui/summon_panel.h"
#include "ui/warehouse_panel.h"

namespace fh::ui::choice_test {
namespace {

// Drives the summon screen by calling its handlers and running frames. What a draw costs and gives
// is read back from the saved profile, so the checks cover what was kept and not only what the
// panel shows.
class SummonTest : public ChoiceTest {
  protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        Random::Seed(19);
        // Quick mode would skip the rolling strip that most tests here watch. The one that needs
        // it switches it on.
        o().set->快速抽将 = false;
    }
    // Replaces the whole stock instead of adding to it, so a test holds exactly the items listed.
    // A count of 0 is stored as an entry of its own.
    void 物品(std::initializer_list<std::pair<int, int>> items) {
        auto pd = 档案();
        pd->items = New<SerizlizerDictionary<int, int>>();
        for (auto [id, n] : items) pd->items->Add(id, n);
        存档(pd);
    }
    // Returns null when the screen refused to open for scroll x. Otherwise one frame has run
    // before the test uses it.
    抽奖Panel* 打开(int x) {
        抽奖Panel::ShowX(x);
        auto* s = UIManager::O().GetPanel<抽奖Panel>();
        if (s) Frames(1);
        return s;
    }
    int 数(int id) { return Item::GetNum(id, 档案()); }
    int 人数() { return 档案()->persons.Count(); }
};

TEST_F(SummonTest, TheStripStopsOnTheCardUnderTheMarker) {
    struct Case {
        float x;
        int kind;
    };
    // The strip repeats, so far-apart positions can name the same card: -1500, -7400 and -7499 all
    // give 4. Between -1500 and -1600 the card changes from 4 to 5.
    const Case cases[] = {{-1600, 5}, {-7400, 4}, {-1500, 4}, {-7499, 4}, {-5999, 1}, {-6000, 1}};
    for (const Case& c : cases) EXPECT_EQ(抽奖Panel::卡种(c.x), c.kind) << c.x;
    // Positions outside one turn still name a card.
    for (float x : {400.f, 10000.f, -20000.f}) {
        const int k = 抽奖Panel::卡种(x);
        EXPECT_TRUE(k >= 0 && k < 12) << x;
    }

    物品({{5, 3}});
    for (const Case& c : {cases[0], cases[1]}) {
        auto* s = 打开(5);
        ASSERT_NE(s, nullptr);
        const int before = 人数();
        // A strip just about to stand still at x.
        s->开始b();
        ASSERT_TRUE(s->isRolling);
        // The first press starts the roll, the second asks it to stop. The position is written
        // after that, so nothing the second press chooses can replace it.
        s->开始b();
        s->x = c.x;
        s->v = 0.001f;
        s->a = 1;
        Frames(1);
        EXPECT_FALSE(s->isRolling || s->ending);
        ASSERT_NE(s->person0, nullptr);
        EXPECT_EQ(将序(*s->person0), c.kind) << c.x;
        EXPECT_EQ(人数(), before + 1);
        EXPECT_TRUE(s->展示->active());
        EXPECT_EQ(s->开始->label()->text(), "开始");
    }
    // Three scrolls less the two draws above.
    EXPECT_EQ(数(5), 1);
}

TEST_F(SummonTest, AStopRunsOnBetweenThreeAndNineThousandUnits) {
    物品({{6, 20}});
    auto* s = 打开(6);
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 8; ++round) {
        s->开始b();
        Frames(20);
        s->开始b();
        EXPECT_EQ(s->开始->label()->text(), "召唤中");
        float last = s->x, run = 0;
        // The cap on frames makes a stop that never ends fail the check below instead of hanging
        // the test.
        for (int i = 0; i < 600 && s->ending; ++i) {
            Frames(1);
            float step = last - s->x;
            // The position falls as the strip moves and jumps up by one turn when it wraps. A step
            // that looks negative is such a jump, so adding the turn gives the true distance.
            if (step < 0) step += 抽奖Panel::k一圈;
            run += step;
            last = s->x;
        }
        EXPECT_FALSE(s->ending);
        // The first frame of the stop still moves at full speed before slowing.
        EXPECT_GT(run, 3000 - 60);
        EXPECT_LT(run, 9000 + 60);
        // The leader drawn must match the card where the strip really came to rest.
        EXPECT_EQ(将序(*s->person0), 抽奖Panel::卡种(s->x));
        s->展示->SetActive(false);
    }
    EXPECT_EQ(数(6), 12);
}

TEST_F(SummonTest, ScrollsGiveTheirGrowthAndPoints) {
    struct Case {
        int scroll;
        float minGrowth;
        int minPoints;
    };
    for (const Case& c : {Case{5, 0.12f, 3}, Case{8, 0.21f, 6}}) {
        for (int i = 0; i < 40; ++i) {
            Ref<Person> p = GetPerson(i, c.scroll);
            // Leaders are drawn at random, so only bounds are checked: the better scroll raises
            // both minimums, while the points never exceed 10.
            EXPECT_GE(p->总成长, c.minGrowth) << c.scroll;
            int sum = 0;
            for (int a : *p->属性) sum += a;
            EXPECT_GE(sum, c.minPoints) << c.scroll;
            EXPECT_LE(sum, 10) << c.scroll;
        }
    }
}

TEST_F(SummonTest, LeftAndRightStepOverTheHeldScrolls) {
    struct Case {
        std::initializer_list<std::pair<int, int>> held;
        int from, right, left;
    };
    // A single held scroll leads back to itself, and from the last one a step right wraps to the
    // first (10 to 5). Scroll 7, listed with a count of 0, is stepped over.
    const Case cases[] = {
        {{{5, 1}, {8, 1}}, 5, 8, 8},
        {{{5, 1}}, 5, 5, 5},
        {{{5, 1}, {8, 1}, {10, 2}}, 10, 5, 8},
        {{{6, 1}, {7, 0}, {9, 3}}, 6, 9, 9},
    };
    for (const Case& c : cases) {
        物品(c.held);
        auto* s = 打开(c.from);
        ASSERT_NE(s, nullptr);
        s->右b();
        EXPECT_EQ(s->卷轴类, c.right) << c.from;
        // Back to the starting scroll, or the step left would be measured from where the step
        // right ended.
        s->ShowR(c.from);
        s->左b();
        EXPECT_EQ(s->卷轴类, c.left) << c.from;
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(SummonTest, OnlyAHeldScrollOpensTheScreenOverTheWarehouse) {
    物品({{5, 1}, {9, 0}});
    UIManager::O().ShowPanel<仓库Panel>();
    Frames(1);
    // Scroll 9 is in the profile with a count of 0 and the others are not there at all. Neither
    // kind opens the screen.
    for (int x : {4, 9, 11, 200}) {
        抽奖Panel::ShowX(x);
        EXPECT_EQ(UIManager::O().GetPanel<抽奖Panel>(), nullptr) << x;
    }
    抽奖Panel::ShowX(5);
    auto* s = UIManager::O().GetPanel<抽奖Panel>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->卷轴类, 5);
    EXPECT_EQ(s->num->text(), "1");
    EXPECT_TRUE(UIManager::O().GetPanel<仓库Panel>()->FadingOut());
}

TEST_F(SummonTest, LeavingWaitsForTheStripAndAQuitMidRollKeepsTheScroll) {
    物品({{7, 1}});
    auto* s = 打开(7);
    ASSERT_NE(s, nullptr);
    s->开始b();
    // The panel already shows the scroll as spent, while the saved profile still holds it.
    EXPECT_EQ(s->num->text(), "0");
    s->主菜单b();
    EXPECT_FALSE(s->FadingOut());
    s->开始b();
    // The second attempt comes while the strip is slowing down, which must block leaving just as
    // the full roll does.
    s->主菜单b();
    EXPECT_FALSE(s->FadingOut());
    EXPECT_EQ(UIManager::O().GetPanel<BeginPanel>(), nullptr);
    // The scroll is still in the profile until the leader it buys is.
    EXPECT_EQ(数(7), 1);
    // Closes everything in the middle of the roll, as quitting would.
    UIManager::O().Clear();
    Frames(1);
    EXPECT_EQ(数(7), 1);

    s = 打开(7);
    s->主菜单b();
    EXPECT_TRUE(s->FadingOut());
    EXPECT_NE(UIManager::O().GetPanel<BeginPanel>(), nullptr);
}

TEST_F(SummonTest, WithoutTheScrollTheStripStaysAndQuickModeDrawsAtOnce) {
    物品({{5, 1}, {6, 1}});
    auto* s = 打开(5);
    ASSERT_NE(s, nullptr);
    s->快速->SetIsOn(true);
    // The toggle reaches both the settings in use and the saved ones.
    EXPECT_TRUE(o().set->快速抽将);
    EXPECT_TRUE(档案()->set->快速抽将);
    // A copy of the values, so that the comparison after the draw is with the old counters.
    const auto 保底 = *档案()->保底;
    s->开始b();
    EXPECT_FALSE(s->isRolling);
    ASSERT_NE(s->person0, nullptr);
    EXPECT_TRUE(s->展示->active()) << "the box in the same frame";
    EXPECT_EQ(人数(), 1);
    EXPECT_EQ(数(5), 0);
    EXPECT_NE(*档案()->保底, 保底) << "the pity counters moved";
    const Ref<Person> first = s->person0;
    s->开始b();
    EXPECT_EQ(s->person0, first) << "none left: no draw";
    EXPECT_EQ(人数(), 1);
    // Running out of one scroll does not trap the player: the next held one can still be chosen.
    s->右b();
    EXPECT_EQ(s->卷轴类, 6);
}

TEST_F(SummonTest, TheBoxLevelsUpAndDecomposesTheDrawnLeader) {
    物品({{5, 1}});
    o().set->快速抽将 = true;
    auto* s = 打开(5);
    s->开始b();
    ASSERT_NE(s->person0, nullptr);
    // Each kind of leader has its own soul item, numbered on from a common first id.
    const int e = 精魂起始 + 将序(*s->person0);
    EXPECT_EQ(s->升级->label()->text(), "升级\r\n-" + std::to_string(需要exp(*s->person0, 1)) + "/0");
    EXPECT_EQ(s->分解->label()->text(), "分解\r\n+" + std::to_string(分解exp(*s->person0)) + "/0");
    auto pd = 档案();
    (void)Item::Add(pd, {e, 1000});
    // Saved before the level-up, which pays out of the stored stock.
    存档(pd);
    s->升级b();
    EXPECT_EQ(s->person0->lv, 2);
    EXPECT_EQ(档案()->persons.Count(), 1);
    // The panel's leader and the one in the profile must both have risen, or the level would be
    // lost on the next load.
    EXPECT_EQ((*档案()->persons)[0]->lv, 2);
    // Taken after the level-up was paid, so the rise checked below comes from decomposing alone.
    const int left = 数(e);
    s->分解b();
    EXPECT_FALSE(s->展示->active());
    EXPECT_EQ(人数(), 0);
    EXPECT_GT(数(e), left);
}

TEST_F(SummonTest, TheFactionEditorListNamesAndColoursByTheFirstEffect) {
    auto* s = UIManager::O().ShowPanel<抽奖Panel>();
    ASSERT_NE(s, nullptr);
    Ref<Person> p = NewPerson("赵云", 0);
    p->lj = List<Ref<技能>>::New();
    for (int id : {410, 550, 30}) {
        auto j = New<技能>();
        // All three skills share one id and differ only in their effect, so the colours below can
        // come from nothing but the effect.
        j->id = 100;
        auto x = New<效果>();
        x->id = id;
        j->效果s->push_back(x);
        p->lj->push_back(j);
    }
    // A missing skill makes no row: four entries give three children.
    p->lj->push_back(nullptr);
    widgets::Label t;
    widgets::Image g;
    抽将Panel::展示技能(p, s->svRight, &g, &t, 2);
    EXPECT_EQ(t.text(), "赵云");
    EXPECT_EQ(g.path(), "头像/" + std::string(p->pic));
    widgets::Widget* list = s->svRight->content();
    ASSERT_EQ(list->child_count(), 3u);
    auto colour = [&](size_t i) { return dynamic_cast<技能条目*>(list->child(i))->desc->color(); };
    EXPECT_EQ(colour(0), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(colour(1), (Color{1, 0, 1, 1}));
    EXPECT_EQ(colour(2), 技能条目::kPlain);
    auto* e0 = dynamic_cast<技能编辑条目*>(list->child(0));
    ASSERT_NE(e0, nullptr) << "mode 2: delete buttons";
    EXPECT_EQ(e0->标签->text(), "") << "no category label";
}

}  // namespace
}  // namespace fh::ui::choice_test
