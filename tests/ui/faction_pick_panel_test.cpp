// The faction picker and value table as the faction editor opens them: what is listed, the tick limit,
// confirm and cancel, relations and truces typed, and the faction each screen keeps.

#include "ui/faction_pick_panel.h"

#include "game/battle/faction.h"
#include "ui/faction_editor_fixture.h"

namespace fh::ui::editor_test {
namespace {

class PickerTest : public FactionEditorTest {
  protected:
    势力选择Panel* 打开选择() {
        编辑()->同盟设定b();
        auto* P = UIManager::O().GetPanel<势力选择Panel>();
        Frames(1);
        return P;
    }
    势力选择条目* 项(势力选择Panel* P, int id) {
        for (auto* e : 条目<势力选择条目>(P->sv))
            if (e->势力 == id) return e;
        return nullptr;
    }
    势力数值Panel* 打开数值(int mode) {
        编辑()->数值设定b(mode);
        auto* T = UIManager::O().GetPanel<势力数值Panel>();
        Frames(1);
        return T;
    }
    // The player types t into the entry's field and leaves it.
    static void 打字(势力数值条目* e, const std::string& t) {
        e->数值->SetText(t);
        e->输入(t);
    }
    势力数值条目* 值(势力数值Panel* T, int id) {
        for (auto* e : 条目<势力数值条目>(T->sv))
            if (e->势力 == id) return e;
        return nullptr;
    }
};

TEST_F(PickerTest, ListsFactionsWithSoldiersButNeitherNeutralNorTheEditedOne) {
    G(7).兵力 = 0;
    auto* P = 打开选择();
    ASSERT_TRUE(P);
    EXPECT_EQ(P->num, 10);
    EXPECT_EQ(列出<势力选择条目>(P->sv), (std::vector<int>{1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(项(P, 3)->nameX->text(), o().G(3)->nameX);
    auto* T = 打开数值(1);
    ASSERT_TRUE(T);
    EXPECT_EQ(列出<势力数值条目>(T->sv), (std::vector<int>{1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}));
}

TEST_F(PickerTest, TheLimitRefusesTicksSilentlyUntilOneIsUntaken) {
    auto* P = 打开选择();
    for (int id : {1, 3, 4, 5, 6, 8, 9, 10, 11, 12}) 项(P, id)->Click();
    ASSERT_EQ(P->拟选国家.size(), 10u);
    项(P, 13)->Click();
    EXPECT_FALSE(项(P, 13)->已选);
    EXPECT_FALSE(项(P, 13)->对勾->active());
    EXPECT_EQ(P->拟选国家.size(), 10u);
    项(P, 4)->Click();
    EXPECT_FALSE(项(P, 4)->对勾->active());
    项(P, 13)->Click();
    EXPECT_TRUE(项(P, 13)->对勾->active());
    EXPECT_EQ(P->拟选国家, (std::vector<int>{1, 3, 5, 6, 8, 9, 10, 11, 12, 13}));
}

TEST_F(PickerTest, MorePreTickedThanTheLimitShowAllAndRefuseNewOnes) {
    // Eleven allies from a map file, one of them without soldiers: it is not listed but counts.
    G(7).兵力 = 0;
    for (int id : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) o().Add同盟(kO, id, false);
    auto* P = 打开选择();
    EXPECT_EQ(P->拟选国家.size(), 11u);
    for (int id : {1, 3, 4, 5, 6, 8, 9, 10, 11, 12}) EXPECT_TRUE(项(P, id)->对勾->active()) << id;
    EXPECT_EQ(项(P, 7), nullptr);
    项(P, 13)->Click();
    EXPECT_FALSE(项(P, 13)->已选);
    项(P, 1)->Click();
    项(P, 13)->Click();
    EXPECT_FALSE(项(P, 13)->已选);  // still ten left
    项(P, 3)->Click();
    项(P, 13)->Click();
    EXPECT_TRUE(项(P, 13)->已选);
    // The faction without soldiers stays in the pick and becomes an ally again.
    P->btnR->Click();
    EXPECT_EQ(盟友(kO), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(盟友(7), (std::vector<int>{kO}));
    EXPECT_TRUE(盟友(1).empty());
}

TEST_F(PickerTest, ConfirmCancelAndClear) {
    o().Add同盟(kO, 1, false);
    o().Add同盟(kO, 3, false);
    Set停战(G(kO), 5, 6, false);
    auto* P = 打开选择();
    项(P, 4)->Click();
    项(P, 1)->Click();
    P->quitb();
    EXPECT_EQ(盟友(kO), (std::vector<int>{1, 3}));

    Frames(30);  // the picker has faded out
    P = 打开选择();
    EXPECT_EQ(P->拟选国家, (std::vector<int>{1, 3}));
    项(P, 5)->Click();  // at truce: not made an ally
    项(P, 4)->Click();
    项(P, 1)->Click();
    P->btnRb();
    EXPECT_EQ(盟友(kO), (std::vector<int>{3, 4}));
    EXPECT_EQ(盟友(1), std::vector<int>());
    EXPECT_EQ(盟友(4), (std::vector<int>{kO}));
    auto* e = UIManager::O().GetPanel<势编Panel>();
    EXPECT_NE(e->信息->text().find("同盟:" + o().G(3)->nameX + " " + o().G(4)->nameX + " "), std::string::npos)
        << e->信息->text();

    Frames(30);
    P = 打开选择();
    P->清空b();
    EXPECT_TRUE(P->拟选国家.empty());
    EXPECT_FALSE(项(P, 3)->已选);
    P->btnRb();
    EXPECT_TRUE(盟友(kO).empty());
    EXPECT_TRUE(盟友(3).empty());
    EXPECT_NE(e->信息->text().find("同盟:无"), std::string::npos);
}

TEST_F(PickerTest, AConfirmAfterTheEditorReturnedActsOnItsFactionWithoutTheEditor) {
    auto* P = 打开选择();
    项(P, 4)->Click();
    UIManager::O().GetPanel<势编Panel>()->返回b();
    Frames(30);
    EXPECT_EQ(UIManager::O().GetPanel<势编Panel>(), nullptr);
    // The map editor's selection is gone meanwhile.
    o().所选城 = nullptr;
    P->btnRb();
    EXPECT_EQ(盟友(kO), (std::vector<int>{4}));
}

TEST_F(PickerTest, AReusedPickerKeepsItsListsAndTakesTheNewSettings) {
    auto* P = 打开选择();
    P->num = 3;
    项(P, 4)->Click();
    // Shown again before any confirm: the same screen, its exclusions kept, the pick from the faction.
    编辑()->同盟设定b();
    EXPECT_EQ(UIManager::O().GetPanel<势力选择Panel>(), P);
    EXPECT_EQ(P->num, 10);
    EXPECT_EQ(P->禁止国家, (std::vector<int>{0, kO, 0, kO}));
    EXPECT_TRUE(P->拟选国家.empty());
}

TEST_F(PickerTest, RelationsAreClampedStoredTimesHundredAndTheFieldKeepsTheText) {
    G(3).关系->Set(kO, -150);
    G(4).关系->Set(kO, 2599);
    auto* T = 打开数值(1);
    EXPECT_EQ(T->题->text(), "对" + o().G(kO)->nameX + "的关系");
    EXPECT_EQ(值(T, 3)->数值->text(), "-1");
    EXPECT_EQ(值(T, 4)->数值->text(), "25");
    EXPECT_EQ(值(T, 5)->数值->text(), "0");
    struct Case {
        const char* typed;
        std::optional<int> stored;  // the relation of faction 5 toward the edited one afterwards
        const char* shown;
    } cases[] = {
        {"150", 10000, "150"},   {"-101", -10000, "-101"}, {" 37 ", 3700, " 37 "},
        {"abc", 3700, "37"},     {"9999999999", 3700, "37"}, {"", 3700, "37"},
        {"-0", 0, "-0"},
    };
    for (const auto& c : cases) {
        打字(值(T, 5), c.typed);
        const int* v = G(5).关系->TryGet(kO);
        EXPECT_EQ(v ? std::optional<int>(*v) : std::nullopt, c.stored) << c.typed;
        EXPECT_EQ(值(T, 5)->数值->text(), c.shown) << c.typed;
    }
    // Only the relation toward the edited faction changed.
    EXPECT_EQ(G(kO).关系->TryGet(5), nullptr);
    T->清空b();
    EXPECT_EQ(G(3).关系->TryGet(kO), nullptr);
    EXPECT_EQ(值(T, 4)->数值->text(), "0");
}

TEST_F(PickerTest, TrucesNeedAMonthAndSetBothSides) {
    Set停战(G(kO), 3, 4, false);
    auto* T = 打开数值(2);
    EXPECT_EQ(T->题->text(), "与" + o().G(kO)->nameX + "的停战月数");
    EXPECT_EQ(值(T, 3)->数值->text(), "4");
    EXPECT_EQ(值(T, 5)->数值->text(), "0");
    for (const char* refused : {"0", "-3", "x", "3000000000"}) {
        打字(值(T, 3), refused);
        EXPECT_EQ(Get停战(G(kO), 3), 4) << refused;
        EXPECT_EQ(值(T, 3)->数值->text(), "4") << refused;
    }
    打字(值(T, 5), "12");
    EXPECT_EQ(Get停战(G(kO), 5), 12);
    EXPECT_EQ(Get停战(G(5), kO), 12);
    打字(值(T, 3), "1");
    EXPECT_EQ(Get停战(G(3), kO), 1);
    T->清空b();
    EXPECT_EQ(G(kO).停战s.Count(), 0);
    EXPECT_EQ(Get停战(G(5), kO), 0);
    EXPECT_EQ(值(T, 5)->数值->text(), "0");
}

TEST_F(PickerTest, TheValueTableKeepsTheFactionItWasOpenedFor) {
    auto* T = 打开数值(2);
    UIManager::O().GetPanel<势编Panel>()->返回b();
    // The map editor selects a city of another faction, then the table is edited.
    城* other = test::新城(o(), test::城来源::组件, 1, 6, 100, {3, 0, 0});
    o().所选城 = other;
    打字(值(T, 5), "9");
    EXPECT_EQ(Get停战(G(kO), 5), 9);
    EXPECT_EQ(Get停战(G(6), 5), 0);
    o().所选城 = nullptr;
    T->清空b();
    EXPECT_EQ(Get停战(G(5), kO), 0);
}

}  // namespace
}  // namespace fh::ui::editor_test
