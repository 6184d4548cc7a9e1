// The faction editor's handlers without drawing: figures, gold, leader, skills, the customisation
// toggle, the skill composition that only logs, and the way back to the map editor.

#include "ui/faction_editor_panel.h"

#include "game/battle/faction.h"
#include "game/battle/map_edit.h"
#include "records/map_load.h"
#include "records/tool.h"
#include "ui/entries/skill_entries.h"
#include "ui/faction_editor_fixture.h"

namespace fh::ui::editor_test {
namespace {

// The expected shares are not all plain quotients: 50000 of 200000 reads 25%, but 800 of 4000
// reads 16% and 3 of 10 million 29%. Gold 12345 is cut to 1.2万, and a tax rate of 0.856 leaves a
// 14% penalty.
TEST(势编信息, TheFiguresLine) {
    国x g;
    g.金 = 12345;
    g.兵力 = 50000;
    g.征兵 = 800;
    g.人口 = 3'000'000;
    g.城数 = 7;
    g.规模税率 = 0.856f;
    EXPECT_EQ(势编Panel::信息文字(g, 200000, 4000, 10'000'000, "同盟:无"),
              "黄金1.2万\r\n兵力5万 占25%\r\n征兵800/月 占16%\r\n人口300万 占29%\r\n城数7 规模惩罚14%\r\n同盟:无");
    // With a rate of 1 the penalty is still printed, as 0%, and totals of zero must give text too.
    g.规模税率 = 1;
    EXPECT_NE(势编Panel::信息文字(g, 0, 0, 0, "").find(" 规模惩罚0%"), std::string::npos);
}

class EditorTest : public FactionEditorTest {
  protected:
    void SetUp() override {
        FactionEditorTest::SetUp();
        auto p = New<Person>();
        p->NameX = "刘表";
        p->pic = "刘表";
        // Two skills with different ids, so that after one is deleted a test can tell which is
        // left.
        for (int id : {11, 12}) {
            auto j = New<技能>();
            j->id = id;
            j->效果s->push_back(New<效果>(52, true, std::vector<float>{0.25f}));
            p->lj->push_back(j);
        }
        G(kO).p = p;
        G(kO).金 = 3000;
    }
    std::vector<技能编辑条目*> 技能条目() { return 条目<技能编辑条目>(UIManager::O().GetPanel<势编Panel>()->svRight); }
};

TEST_F(EditorTest, SetUpShowsTheSelectedCitysOwner) {
    G(kO).自定义领袖 = true;
    auto* e = 编辑();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->p0, G(kO).p);
    EXPECT_EQ(e->p0->mode, 1);
    EXPECT_EQ(e->势力名->label()->text(), o().G(kO)->nameX);
    EXPECT_EQ(e->nameX->text(), "刘表");
    EXPECT_EQ(e->pic->path(), "头像/刘表");
    EXPECT_EQ(技能条目().size(), 2u);
    EXPECT_EQ(e->黄金->text(), "3000");
    // 黄金 takes six bytes in UTF-8 and 3000 four, hence the ten.
    EXPECT_EQ(e->信息->text().substr(0, 10), "黄金3000");
    // The faction's flag only picks the shown group; the toggle stores nothing.
    EXPECT_TRUE(e->添加部分->active());
    EXPECT_TRUE(e->领袖名->active());
    EXPECT_TRUE(e->领袖图->active());
    EXPECT_FALSE(e->默认信息->active());
    EXPECT_FALSE(e->领袖标题->active());
    e->可添加->SetIsOn(false);
    EXPECT_FALSE(e->添加部分->active());
    EXPECT_FALSE(e->领袖图->active());
    EXPECT_TRUE(e->默认信息->active());
    EXPECT_TRUE(e->领袖标题->active());
    EXPECT_TRUE(G(kO).自定义领袖);
}

TEST_F(EditorTest, GoldTakesZeroToFiveHundredThousand) {
    auto* e = 编辑();
    // The rows run in order on one editor, so a refused entry shows the gold left by the row
    // before. -1 keeps 500000 instead of becoming 0: a number out of range is refused, not
    // clamped. The spaces around 42 are dropped, from the field as well.
    struct Case {
        const char* typed;
        int64_t gold;
    } cases[] = {
        {"500000", 500000}, {"500001", 500000}, {"-1", 500000},     {"0", 0},
        {" 42 ", 42},       {"abc", 42},        {"4294967338", 42}, {"", 42},
    };
    for (const auto& c : cases) {
        e->黄金->SetText(c.typed);
        e->黄金b(c.typed);
        EXPECT_EQ(G(kO).金, c.gold) << c.typed;
        EXPECT_EQ(e->黄金->text(), std::to_string(c.gold)) << c.typed;
        EXPECT_EQ(e->信息->text().rfind("黄金" + Tool::显示(c.gold) + "\r\n", 0), 0u) << c.typed;
    }
}

TEST_F(EditorTest, LeaderNameAndPortraitAreStoredAsTyped) {
    auto* e = 编辑();
    e->领袖名b("荆州牧");
    EXPECT_EQ(std::string_view(G(kO).p->NameX), "荆州牧");
    EXPECT_EQ(e->nameX->text(), "荆州牧");
    // Stored as typed; the picture lookup keeps it inside the package.
    e->领袖图b("../../x");
    EXPECT_EQ(std::string_view(G(kO).p->pic), "../../x");
    EXPECT_EQ(e->pic->path(), "头像/../../x");
    e->领袖名b("");
    EXPECT_EQ(std::string_view(G(kO).p->NameX), "");
}

TEST_F(EditorTest, DeletingSkillsRedrawsTheListUntilItIsEmpty) {
    编辑();
    ASSERT_TRUE(技能编辑条目::重绘);
    // The click deletes id 11. Rows are fetched anew after each frame, because the redraw may
    // destroy the ones held before.
    技能条目()[0]->删除->Click();
    Frames(1);
    ASSERT_EQ(技能条目().size(), 1u);
    EXPECT_EQ(G(kO).p->lj.Count(), 1);
    EXPECT_EQ((*G(kO).p->lj)[0]->id, 12);
    技能条目()[0]->删除->Click();
    Frames(1);
    EXPECT_TRUE(技能条目().empty());
    EXPECT_EQ(G(kO).p->lj.Count(), 0);
    // The hook goes with the screen.
    UIManager::O().HidePanel<势编Panel>(false);
    Frames(1);
    EXPECT_FALSE(技能编辑条目::重绘);
}

TEST_F(EditorTest, SkillCompositionOnlyLogsOrRefillsFromTheSkillUnderComposition) {
    auto* e = 编辑();
    {
        // Two texts and two toggles make the four log lines; SetIsOn runs the handler by itself,
        // while the text handler is called by hand. The capture ends with the block.
        Log::Capture log;
        e->技能输入(e->条件, "7");
        e->技能输入(e->效果参数, "0.5");
        e->正负->SetIsOn(true);
        e->百分比->SetIsOn(true);
        EXPECT_EQ(log.CountContaining("已取消,因无模板"), 4u);
    }
    // No skill under composition: other text is left as typed.
    e->条件参数->SetText("x");
    e->技能输入(e->条件参数, "x");
    EXPECT_EQ(e->条件参数->text(), "x");
    auto j = New<技能>();
    // The refills come from here: condition 3 with value 40, effect 52 with value 0.25. An emptied
    // field gets its part of j0 back.
    j->条件s->push_back(New<条件>(3, true, 40, 0));
    j->效果s->push_back(New<效果>(52, true, std::vector<float>{0.25f}));
    e->j0 = j;
    struct Case {
        widgets::TextInput* field;
        const char* refill;
    } cases[] = {{e->条件, "3"}, {e->条件参数, "40"}, {e->效果, "52"}, {e->效果参数, "0.25"}};
    for (const auto& c : cases) {
        c.field->SetText("");
        e->技能输入(c.field, "");
        EXPECT_EQ(c.field->text(), c.refill);
    }
    // Composing leaves the leader's own two skills alone.
    EXPECT_EQ(G(kO).p->lj.Count(), 2);
}

TEST_F(EditorTest, ReturnTurnsEditingBackOnAndLeavesPickersOpen) {
    auto* e = 编辑();
    e->数值设定b(1);
    e->返回->Click();
    // Editing is back on at the click, before the fade ends; the 30 frames after it, half a
    // second, let the screen go while the value table opened above stays.
    EXPECT_TRUE(o().mapping);
    Frames(30);
    EXPECT_EQ(UIManager::O().GetPanel<势编Panel>(), nullptr);
    EXPECT_NE(UIManager::O().GetPanel<势力数值Panel>(), nullptr);
}

TEST_F(EditorTest, WithoutASelectionNothingIsEdited) {
    // The selection goes before the editor opens, so the handlers find no faction: gold keeps its
    // 3000 and neither picker is created.
    o().所选城 = nullptr;
    auto* e = 编辑();
    e->黄金b("100");
    e->同盟设定b();
    e->数值设定b(2);
    EXPECT_EQ(G(kO).金, 3000);
    EXPECT_EQ(UIManager::O().GetPanel<势力选择Panel>(), nullptr);
    EXPECT_EQ(UIManager::O().GetPanel<势力数值Panel>(), nullptr);
}

}  // namespace
}  // namespace fh::ui::editor_test

namespace fh::ui::editor_test {
namespace {

// What the editors change reaches the saved map: the faction's gold, allies, truces, the others'
// relations toward it and its leader, read back from the file.
TEST_F(EditorTest, TheEditsReachTheSavedMap) {
    auto* e = 编辑();
    e->黄金b("4321");
    e->领袖名b("荆州牧");
    e->领袖图b("../../x");
    技能条目()[0]->删除->Click();
    e->同盟设定b();
    auto* P = UIManager::O().GetPanel<势力选择Panel>();
    // The pick is written straight into the picker and confirmed, without ticking rows.
    P->拟选国家 = {5, 6};
    P->btnRb();
    e->数值设定b(2);
    auto* T = UIManager::O().GetPanel<势力数值Panel>();
    for (auto* v : 条目<势力数值条目>(T->sv))
        if (v->势力 == 7) v->输入("12");
    // One table serves both values: mode 2 took the truce, mode 1 takes the relation. Rows are
    // read again after UpdatePanel.
    T->mode = 1;
    T->UpdatePanel();
    for (auto* v : 条目<势力数值条目>(T->sv))
        if (v->势力 == 8) v->输入("-40");

    // The id names the file read back below, 900.qbxw in the test's own data folder.
    auto map = New<战役>();
    map->id = 900;
    ASSERT_TRUE(Save地编(map, o()));
    auto back = 读地图文件(dirs_->root / "private/Data/zhanyi/else/900.qbxw");
    ASSERT_TRUE(back) << back.message();
    ASSERT_GT((*back)->listGx.Count(), 8);
    const 国x& g = *(*(*back)->listGx)[kO];
    EXPECT_EQ(g.金, 4321);
    EXPECT_EQ(std::vector<int>(g.同盟->begin(), g.同盟->end()), (std::vector<int>{5, 6}));
    EXPECT_EQ(Get停战(g, 7), 12);
    // A truce is kept by both factions, so faction 7 must carry the same 12 months; the relation
    // is stored times a hundred, -40 as -4000.
    EXPECT_EQ(Get停战(*(*(*back)->listGx)[7], kO), 12);
    EXPECT_EQ(Get关系(*(*(*back)->listGx)[8], kO), -4000);
    EXPECT_EQ(std::string_view(g.p->NameX), "荆州牧");
    EXPECT_EQ(std::string_view(g.p->pic), "../../x");
    ASSERT_EQ(g.p->lj.Count(), 1);
    EXPECT_EQ((*g.p->lj)[0]->id, 12);
    EXPECT_EQ(g.p->mode, 1);
}

}  // namespace
}  // namespace fh::ui::editor_test
