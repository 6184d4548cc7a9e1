/*
 * Drives the leader choice with real clicks, from opening the panel to the leader standing at the
 * head of a faction. The battle object o() carries the state between steps: 战役模式 selects the mode,
 * 当前战役 is the loaded map and 预备p holds the prepared leader. A pick fills 预备p, level choice shows
 * its name, and the start button hands it to the battle. Mode and map therefore have to be set
 * before a panel opens.
 */
#include "ui/person_panel.h"

#include "choice_fixture.h"
#include "game/battle/city.h"
#include "ui/entries/skill_entries.h"
#include "ui/level_panel.h"

namespace fh::ui::choice_test {
namespace {

class PersonPanelTest : public ChoiceTest {
  protected:
    选人Panel* Open() {
        选人Panel* p = UIManager::O().ShowPanel<选人Panel>();
        Frames(1);
        return p;
    }
    // Level choice in game mode m, its leader button, the first roster leader picked, and back after
    // `wait` frames in leader choice; the level choice shown then.
    选关Panel* 经选人返回(int m, int wait) {
        o().战役模式 = m;
        选关Panel* level = UIManager::O().ShowPanel<选关Panel>();
        Frames(1);
        level->选人->Click();
        Frames(wait);
        选人Panel* p = UIManager::O().GetPanel<选人Panel>();
        // Null tells the caller that leader choice never opened or had nobody to pick, so callers
        // assert the result before using it.
        if (!p || Roster(p).empty()) return nullptr;
        Roster(p)[0]->btnSelf->Click();
        p->btnR->Click();
        Frames(20);
        return UIManager::O().GetPanel<选关Panel>();
    }
    // Keeps child order, so index i is the i-th leader shown. Children of other types are skipped,
    // and so are entries already destroyed but not yet deleted.
    static std::vector<领袖条目*> Roster(选人Panel* p) {
        std::vector<领袖条目*> out;
        for (size_t i = 0; i < p->svLeft->content()->child_count(); ++i)
            if (auto* e = dynamic_cast<领袖条目*>(p->svLeft->content()->child(i)); e && !e->destroyed())
                out.push_back(e);
        return out;
    }
};

TEST_F(PersonPanelTest, EmptyRosterShowsThePreparedLeaderAndOffersTheMapsOwn) {
    o().战役模式 = 1;
    ASSERT_TRUE(o().Load战役(101));
    auto held = New<Person>();
    held->NameX = "张飞";
    // This leader is only prepared, not stored in the roster, so the list stays empty while the
    // panel still shows him.
    o().预备p = held;
    选人Panel* p = Open();
    EXPECT_TRUE(Roster(p).empty());
    EXPECT_EQ(p->pp.nameX->text(), "张飞");
    EXPECT_EQ(o().预备p, held);
    p->btnys->Click();
    ASSERT_TRUE(o().预备p);
    EXPECT_EQ(std::string_view(o().预备p->NameX), "刘备") << "the map's leader of the player's faction";
    EXPECT_EQ(p->pp.nameX->text(), "刘备");
}

TEST_F(PersonPanelTest, RosterEntriesInOrderAndAClickPrepares) {
    加领袖("关羽", 600);  // level 3
    加领袖("赵云");
    o().战役模式 = 1;
    ASSERT_TRUE(o().Load战役(101));
    选人Panel* p = Open();
    auto es = Roster(p);
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[0]->nameX->text(), "关羽");
    EXPECT_EQ(es[1]->nameX->text(), "赵云");
    EXPECT_EQ(es[0]->mode, 1);
    es[1]->btnSelf->Click();
    ASSERT_TRUE(o().预备p);
    EXPECT_EQ(std::string_view(o().预备p->NameX), "赵云");
    EXPECT_EQ(p->pp.nameX->text(), "赵云");
    // Uses an entry pointer taken before the first click, so picking a leader must not rebuild the
    // list.
    es[0]->btnSelf->Click();
    EXPECT_EQ(std::string_view(o().预备p->NameX), "关羽");
    EXPECT_EQ(p->pp.lv->text(), "Lv3");
}

TEST_F(PersonPanelTest, ThePickedLeaderLeadsTheBattleAndSurvivesAMapChange) {
    Ref<Person> guan = 加领袖("关羽");
    // Back at once, while level choice still fades out.
    选关Panel* level = 经选人返回(1, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(UIManager::O().GetPanel<选人Panel>(), nullptr);
    EXPECT_EQ(level->选人显示->label()->text(), "关羽");
    // Another map: the roster copy of the same leader is kept.
    ASSERT_TRUE(o().Load战役(102));
    ASSERT_TRUE(o().预备p);
    EXPECT_EQ(o().预备p->id, guan->id);
    // The map was loaded directly rather than through the panel, so the panel is refreshed by hand
    // before the start.
    level->UpdatePanel();
    level->开始->Click();
    ASSERT_FALSE(o().listC.empty());
    国x* g = o().Gx(o().当前战役->player);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->p);
    EXPECT_EQ(g->p->id, guan->id);
}

TEST_F(PersonPanelTest, FreeConquestStartsAtTheFactionChoiceAndThePickLeadsTheChosenFaction) {
    Ref<Person> zhao = 加领袖("赵云");
    选关Panel* level = 经选人返回(0, 20);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(o().当前战役);
    EXPECT_EQ(o().当前战役->id, 1);
    EXPECT_EQ(level->选人显示->label()->text(), "赵云");
    level->开始->Click();
    ASSERT_FALSE(o().listC.empty());
    EXPECT_TRUE(o().select) << "free conquest waits for the player's faction";
    EXPECT_FALSE(o().gaming);
    // Only this choice starts play: until then select is set and gaming is not, and afterwards the
    // picked leader heads faction 2.
    o().选择国家(2);
    EXPECT_TRUE(o().gaming);
    ASSERT_NE(o().Gx(2), nullptr);
    ASSERT_TRUE(o().Gx(2)->p);
    EXPECT_EQ(o().Gx(2)->p->id, zhao->id);
    EXPECT_EQ((*档案()->set->关卡)[0], 1);
}

}  // namespace
}  // namespace fh::ui::choice_test
