// The map editor's handlers, called as its controls call them, on the packaged test map.

#include "ui/map_editor_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "choice_fixture.h"
#include "engine/draw/components.h"
#include "game/battle/city.h"
#include "records/binary_data_mgr.h"
#include "records/map_load.h"
#include "records/text_tables.h"
#include "records/tool.h"
#include "ui/faction_editor_panel.h"
#include "ui/mode_panel.h"

namespace fh::ui::choice_test {
namespace {

// Opens the editor through its own static entry, after the mode is set, and runs one frame. C(i)
// reads the live city list on every call, so the same index may mean another city once the list
// changes or a different map loads.
class MapEditorTest : public ChoiceTest {
  protected:
    地编Panel* 进入(int mode = 0) {
        o().战役模式 = mode;
        地编Panel* p = 地编Panel::进入();
        EXPECT_NE(p, nullptr);
        Frames(1);
        return p;
    }
    // Types text into a field and leaves it, as the player does.
    static void 输入(widgets::TextInput* in, const std::string& text) {
        in->BeginEdit();
        in->Edit(text);
        in->EndEdit();
    }
    城* C(size_t i) { return o().listC[i]; }
    std::vector<std::string> 统计行(地编Panel& p) {
        std::vector<std::string> out;
        widgets::Widget* list = p.svLeft->content();
        for (size_t i = 0; i < list->child_count(); ++i)
            if (auto* t = list->child(i)->Find<widgets::Label>("t")) out.push_back(t->text());
        return out;
    }
};

TEST_F(MapEditorTest, TheModeChoiceOpensTheEditorOnTheFirstMapWithoutABattle) {
    // Read separately from the package, as the yardstick for the garrisons on the map.
    const Ref<战役> file = *读地图文件(root_ / "package/zhanyi/main/1.qbxw");
    // Leftovers of an earlier battle, which entering the editor has to clear: both flags go off
    // and mode 3 becomes 0.
    o().gaming = true;
    o().select = true;
    o().战役模式 = 3;
    选战役Panel* m = UIManager::O().ShowPanel<选战役Panel>();
    Frames(1);
    m->右->Click();
    m->模式s[4]->Click();
    EXPECT_TRUE(o().mapping);
    EXPECT_FALSE(o().gaming);
    EXPECT_FALSE(o().select);
    EXPECT_EQ(o().战役模式, 0);  // the trial has no maps of its own to edit
    ASSERT_TRUE(o().当前战役);
    EXPECT_EQ(o().当前战役->id, 1);
    EXPECT_TRUE(m->FadingOut());
    地编Panel* p = UIManager::O().GetPanel<地编Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(当前地编(), p);
    // Edit mode came first: the set-up scaled no garrison by its leader, as a battle's does.
    ASSERT_EQ(o().listC.size(), static_cast<size_t>(file->listCd.Count()));
    for (size_t i = 0; i < o().listC.size(); ++i) EXPECT_EQ(C(i)->S->兵力, (*file->listCd)[i]->兵力) << i;
    EXPECT_EQ(p->地图名->text(), file->name.str());
    EXPECT_EQ(p->id输入->text(), "1");
    Frames(5);
    EXPECT_FALSE(o().gaming) << "no battle clock runs in the editor";
}

// A number above a field's limit is cut to it (999999 gives 300000). A negative garrison, a number
// past 32 bits or one with letters after it is refused, and the field shows the stored value
// again. Blanks around a number are accepted, and 坚城 may be negative.
TEST_F(MapEditorTest, CityFieldsClampRefuseAndShowTheStoredValue) {
    地编Panel* p = 进入();
    p->更换选城(C(0));
    城Data& S = *C(0)->S;
    // Written straight into the data, so 信息显示 is needed to bring the fields in line before typing
    // starts.
    S.荒废 = 3000;
    p->信息显示();
    struct Case {
        widgets::TextInput* in;
        const char* typed;
        // A pointer to member lets one table check different fields of the same city.
        int 城Data::*field;
        int stored;
        const char* shown;
    };
    // The order matters: a refused entry expects the value left by the row before it. 荒废 is typed
    // in percent and stored times 100, so 50 becomes 5000. There 0 and 2 to 100 are taken, while 1
    // is refused and leaves 3000, shown as 30%.
    const Case cases[] = {
        {p->兵力, "999999", &城Data::兵力, 300000, "300000"},
        {p->兵力, " 1234 ", &城Data::兵力, 1234, "1234"},
        {p->兵力, "-5", &城Data::兵力, 1234, "1234"},
        {p->兵力, "2147483648", &城Data::兵力, 1234, "1234"},  // past 32 bits
        {p->兵力, "12a", &城Data::兵力, 1234, "1234"},
        {p->兵力上限, "400000", &城Data::基础max, 300000, "300000"},
        {p->人口, "6000000", &城Data::人口, 5000000, "5000000"},
        {p->人口上限, "60000000", &城Data::人口上限, 50000000, "50000000"},
        {p->城防, "0", &城Data::城防, 0, "0"},
        {p->城防上限, "300001", &城Data::最大城防, 300000, "300000"},
        {p->坚城, "-20", &城Data::坚城, -20, "-20"},
        {p->坚城, "-2147483649", &城Data::坚城, -20, "-20"},
        {p->荒废, "1", &城Data::荒废, 3000, "30%"},
        {p->荒废, "50", &城Data::荒废, 5000, "50%"},
        {p->荒废, "101", &城Data::荒废, 5000, "50%"},
        {p->荒废, "-5", &城Data::荒废, 5000, "50%"},
        {p->荒废, "2", &城Data::荒废, 200, "2%"},
        {p->荒废, "0", &城Data::荒废, 0, "0%"},
        {p->荒废, "100", &城Data::荒废, 10000, "100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        输入(c.in, c.typed);
        EXPECT_EQ(S.*c.field, c.stored);
        EXPECT_EQ(c.in->text(), c.shown);
    }
}

// An owner is entered by name and stored as the faction's index in listG. An unknown name changes
// nothing, and the field goes back to the current owner's name.
TEST_F(MapEditorTest, NamesAndOwnersByFactionName) {
    地编Panel* p = 进入();
    p->更换选城(C(0));
    城Data& S = *C(0)->S;
    const std::string 二 = o().listG[2].nameX, 零 = o().listG[0].nameX;
    输入(p->所属, 二);
    EXPECT_EQ(S.所属, 2);
    输入(p->所属, "无此势力");
    EXPECT_EQ(S.所属, 2);
    EXPECT_EQ(p->所属->text(), 二);
    输入(p->所属, 零);
    EXPECT_EQ(S.所属, 0);

    输入(p->城名, "");
    EXPECT_NE(S.nameX.str(), "");
    EXPECT_EQ(p->城名->text(), "") << "a refused name leaves the field as typed";
    输入(p->城名, "白帝城");
    EXPECT_EQ(S.nameX.str(), "白帝城");
    // The scene object's name follows the city's, so both have to change in one step.
    EXPECT_EQ(C(0)->gameObject().name, "白帝城");

    // The map's default faction: "自由" and row 0 both give 0; an unknown name shows the current one.
    战役& m = *o().当前战役;
    输入(p->默认势力, 二);
    EXPECT_EQ(m.player, 2);
    输入(p->默认势力, "无此势力");
    EXPECT_EQ(m.player, 2);
    EXPECT_EQ(p->默认势力->text(), 二);
    输入(p->默认势力, "自由");
    EXPECT_EQ(m.player, 0);
    // Goes back to faction 2 first. Otherwise the 0 checked next could be left over from "自由".
    输入(p->默认势力, 二);
    输入(p->默认势力, 零);
    EXPECT_EQ(m.player, 0);
    EXPECT_EQ(p->默认势力->text(), "自由");

    输入(p->id输入, "12");
    EXPECT_EQ(m.id, 12);
    // Too large for 32 bits: refused, and the field returns to 12.
    输入(p->id输入, "9999999999");
    EXPECT_EQ(m.id, 12);
    EXPECT_EQ(p->id输入->text(), "12");
    输入(p->时间, "-3");
    EXPECT_EQ(m.起始时间, -3);
    输入(p->地图名, "");
    EXPECT_NE(m.name.str(), "");
    输入(p->地图名, "新图");
    EXPECT_EQ(m.name.str(), "新图");
}

TEST_F(MapEditorTest, WithoutASelectedCityTheCityFieldsDoNothing) {
    地编Panel* p = 进入();
    // The garrisons of all cities are kept, to show that the entry did not land on some other city
    // either.
    std::vector<int> before;
    for (城* c : o().listC) before.push_back(c->S->兵力);
    输入(p->兵力, "5");
    EXPECT_EQ(p->兵力->text(), "5") << "not rewritten";
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(C(i)->S->兵力, before[i]);
    const int m = C(0)->S->模型;
    p->模型右b();
    EXPECT_EQ(C(0)->S->模型, m);
    p->迁移b();
    EXPECT_FALSE(p->迁移) << "move mode needs a city";
}

// Models run from 0 to 8 and wrap both ways. The type follows the model: 1 gives type 2, 2 and 3
// give type 1, 0 and 4 give type 0. Model 8 leaves the type as it was.
TEST_F(MapEditorTest, ModelsCycleThroughNineWithTheirLabelsAndTypes) {
    地编Panel* p = 进入();
    p->更换选城(C(0));
    城Data& S = *C(0)->S;
    struct Step {
        bool right;
        int model;
        const char* label;
        int type;
    };
    // Starts one below the end, so the first step right reaches 8 and the second wraps to 0.
    S.模型 = 7;
    S.类型 = 0;
    const Step steps[] = {
        {true, 8, "未知", 0},   // the type stays for model 8
        {true, 0, "可变", 0},   {true, 1, "港", 2},     {true, 2, "关左下", 1}, {true, 3, "关右下", 1},
        {true, 4, "县城", 0},   {false, 3, "关右下", 1}, {false, 2, "关左下", 1}, {false, 1, "港", 2},
        {false, 0, "可变", 0},  {false, 8, "未知", 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        if (s.right)
            p->模型右b();
        else
            p->模型左b();
        EXPECT_EQ(S.模型, s.model);
        EXPECT_EQ(p->模型->text(), s.label);
        EXPECT_EQ(S.类型, s.type);
    }
    S.模型 = 7;
    p->模型右b();
    // Model 8 has a picture of its own although its label reads "未知".
    EXPECT_EQ(C(0)->模型图, "模型/皇城");
    // A number outside the range also gets "未知"; the name lookup must not use it as an index.
    S.模型 = -4;
    EXPECT_EQ(地编Panel::模型名(*C(0)), "未知");
}

TEST_F(MapEditorTest, ANewCityTakesTheNextIdAndTheNewCityValues) {
    地编Panel* p = 进入();
    const size_t n = o().listC.size();
    // The new id is built on the largest one in use, not on the number of cities. With gaps in the
    // numbering, a count could give an id that is already taken.
    int largest = 0;
    for (城* c : o().listC) largest = std::max(largest, c->S->id);
    p->新建城市({3.5f, -2});
    ASSERT_EQ(o().listC.size(), n + 1);
    城& c = *o().listC.back();
    EXPECT_EQ(c.S->id, largest + 1);
    EXPECT_EQ(c.S->nameX.str(), "新城");
    EXPECT_EQ(c.gameObject().name, "新城");
    // The place is kept twice, in the object's position and in the city's data; the two must
    // agree, or a saved map would differ from the one on screen.
    EXPECT_EQ(c.position(), (Vec3{3.5f, -2, 0}));
    EXPECT_FLOAT_EQ(c.S->位置x, 3.5f);
    EXPECT_EQ(c.S->兵力, 2000);
    EXPECT_EQ(c.S->人口, 100000);
    EXPECT_EQ(c.S->人口上限, 400000);
    EXPECT_EQ(c.S->基础max, 10000);
    EXPECT_EQ(c.S->所属, 0);
    EXPECT_EQ(c.S->基础城防回复, 100);
    EXPECT_TRUE(c.S->Bds);
    EXPECT_NE(o().所选城, &c) << "a new city is not selected";

    // With no city at all the first one gets id 1.
    o().listC.clear();
    p->新建城市({0, 0});
    EXPECT_EQ(o().listC.back()->S->id, 1);
    // A large id stays the largest: the next is one above it.
    o().listC.back()->S->id = 41;
    p->新建城市({5, 5});
    EXPECT_EQ(o().listC.back()->S->id, 42);
}

// Turning one mode on turns the others off and resets their buttons; pressing the same button
// again turns its mode off. Move mode works on the selected city and keeps it, while build mode
// lets it go.
TEST_F(MapEditorTest, ModesAreExclusiveAndTheButtonsSayWhichIsOn) {
    地编Panel* p = 进入();
    auto 字 = [](widgets::Button* b) { return b->label()->text(); };
    // Compares with pure green exactly, so a button in any other colour counts as off.
    auto 绿 = [](widgets::Button* b) { return b->label()->color() == Color{0, 1, 0, 1}; };
    p->更换选城(C(0));
    p->迁移b();
    EXPECT_TRUE(p->迁移);
    EXPECT_EQ(字(p->城市迁移bt), "正在迁移");
    EXPECT_TRUE(绿(p->城市迁移bt));
    EXPECT_EQ(o().所选城, C(0)) << "move mode keeps the selection";
    p->筑城b();
    EXPECT_TRUE(p->筑城);
    EXPECT_FALSE(p->迁移);
    EXPECT_EQ(o().所选城, nullptr) << "build mode clears the selection";
    EXPECT_EQ(字(p->城市迁移bt), "迁移城市");
    EXPECT_FALSE(绿(p->城市迁移bt));
    EXPECT_TRUE(绿(p->筑城bt));
    p->确定范围b();
    EXPECT_TRUE(p->范围);
    EXPECT_FALSE(p->筑城);
    EXPECT_TRUE(绿(p->确定范围bt));
    EXPECT_FALSE(绿(p->筑城bt));
    p->确定范围b();
    EXPECT_FALSE(p->范围);

    // Build mode has cleared the selection, and 禁用b acts on the selected city, so one is chosen
    // again first.
    p->更换选城(C(1));
    p->禁用b();
    EXPECT_TRUE(C(1)->S->禁用);
    // The button names the next action: on a disabled city it offers "启用".
    EXPECT_EQ(字(p->禁用bt), "启用");
    EXPECT_TRUE(绿(p->禁用bt));
    EXPECT_FLOAT_EQ((*C(1)->城体)->color.a, 0.5f);
    EXPECT_FLOAT_EQ((*C(1)->旗色)->color.a, 0.4f);
    p->禁用b();
    EXPECT_FALSE(C(1)->S->禁用);
    EXPECT_EQ(字(p->禁用bt), "禁用");
    EXPECT_FLOAT_EQ((*C(1)->城体)->color.a, 1);
    EXPECT_FLOAT_EQ((*C(1)->旗色)->color.a, 1);
}

TEST_F(MapEditorTest, StatisticsRowsByRecruitmentAndTheListHeight) {
    地编Panel* p = 进入();
    // Takes the cities from their owners, so that the number of factions with a row depends on the
    // test alone.
    for (城* c : o().listC) c->S->所属 = 0;
    struct Case {
        int factions;
        float height;
    };
    // The heights fit 30 plus 60 for each row, with a ceiling of 450: three rows give 210, and
    // eight would need 510 but stop at 450.
    for (Case k : {Case{3, 210}, Case{8, 450}, Case{0, 30}}) {
        SCOPED_TRACE(k.factions);
        // City i goes to faction i + 1 while the case's number lasts, so each counted faction
        // holds one city.
        for (size_t i = 0; i < o().listC.size(); ++i)
            C(i)->S->所属 = static_cast<int>(i) < k.factions ? static_cast<int>(i) + 1 : 0;
        p->显示势力统计();
        EXPECT_EQ(统计行(*p).size(), static_cast<size_t>(k.factions));
        EXPECT_FLOAT_EQ(p->svLeftsize.y, k.height);
    }
    // By recruitment, high to low; a disabled city counts for nobody.
    for (城* c : o().listC) c->S->所属 = 0;
    C(0)->S->所属 = 3;
    C(1)->S->所属 = 1;
    C(2)->S->所属 = 2;
    // Faction 2's one city is disabled, so the faction gets no row and two rows remain.
    C(2)->S->禁用 = true;
    p->显示势力统计();
    const auto rows = 统计行(*p);
    ASSERT_EQ(rows.size(), 2u);
    // Which faction recruits more depends on the map, so the expected order is worked out from the
    // live numbers. On a tie faction 1 is expected first.
    const bool 一先 = o().Gx(1)->征兵 >= o().Gx(3)->征兵;
    const int first = 一先 ? 1 : 3, second = 一先 ? 3 : 1;
    EXPECT_EQ(rows[0], o().listG[size_t(first)].nameX + ": " + Tool::显示(o().Gx(first)->兵力) + " +" +
                           Tool::显示(o().Gx(first)->征兵) + "/月");
    EXPECT_EQ(rows[1].rfind(o().listG[size_t(second)].nameX + ": ", 0), 0u) << rows[1];
    p->领土->Click();
    EXPECT_EQ(统计行(*p)[0], o().listG[size_t(first)].nameX + ":人口" + Tool::显示(o().Gx(first)->人口) + "城数1");

    // Collapsed, a frame later; and not rebuilt while collapsed.
    p->收起->Click();
    // Still active straight after the click: the change takes effect on the next frame, hence the
    // Frames(1).
    EXPECT_TRUE(p->svLeft->active());
    Frames(1);
    EXPECT_FALSE(p->svLeft->active());
    EXPECT_FALSE(p->左上按钮->active());
    EXPECT_TRUE(p->展开->active());
    // A third faction gains a city while the list is collapsed. The rows stay at two now, and
    // unfolding must rebuild them to three.
    C(3)->S->所属 = 4;
    p->显示势力统计();
    EXPECT_EQ(统计行(*p).size(), 2u);
    p->展开->Click();
    Frames(1);
    EXPECT_TRUE(p->svLeft->active());
    EXPECT_FALSE(p->展开->active());
    EXPECT_EQ(统计行(*p).size(), 3u);

    // Alliances: the faction screen's ally line after the name.
    o().Add同盟(1, 3, false);
    p->盟友->Click();
    // rfind with position 0 matches only at the start of the row, so a faction named later in the
    // line as an ally is not taken for the row's owner.
    for (const std::string& row : 统计行(*p))
        if (row.rfind(o().listG[1].nameX, 0) == 0) {
            EXPECT_EQ(row, o().listG[1].nameX + "同盟:" + o().listG[3].nameX + " ");
        } else if (row.rfind(o().listG[4].nameX, 0) == 0) {
            EXPECT_EQ(row, o().listG[4].nameX + "同盟:无");
        }
}

// The list goes round modes 0, 1 and 2 and leaves out the trial: left from 0 gives 2, right from 2
// gives 0. The first map of a mode is its number times 100 plus 1.
TEST_F(MapEditorTest, TheMapListCyclesTheThreeFirstModesAndLoadsAMap) {
    地编Panel* p = 进入(0);
    p->加载->Click();
    EXPECT_EQ(p->战役名->text(), 文字::战役表(-1));
    EXPECT_EQ(p->关卡ids.front(), 1);
    p->战役左->Click();
    EXPECT_EQ(o().战役模式, 2);
    EXPECT_TRUE(p->sv选关->active());
    ASSERT_FALSE(p->关卡ids.empty());
    EXPECT_EQ(p->关卡ids[0], 201);
    p->战役右->Click();
    EXPECT_EQ(o().战役模式, 0);
    p->战役右->Click();
    EXPECT_EQ(o().战役模式, 1);
    EXPECT_EQ(p->关卡ids[0], 101);

    // A map the package lacks: the screen says so and the map on screen stays, edits and all.
    p->新建城市({20, 20});
    const size_t n = o().listC.size();
    // The new map has to be read successfully before anything of the current one is taken down.
    p->选关(109);
    EXPECT_EQ(通知_.文字.back(), "地图读取失败");
    EXPECT_EQ(o().listC.size(), n);
    EXPECT_EQ(o().当前战役->id, 1);

    p->选关(102);
    EXPECT_EQ(o().当前战役->id, 102);
    EXPECT_FALSE(p->sv选关->active());
    EXPECT_EQ(p->id输入->text(), "102");
    EXPECT_EQ(o().所选城, nullptr);
    EXPECT_FALSE(o().gaming);
}

TEST_F(MapEditorTest, SaveWritesTheEditedMapAndAFailureSaysSo) {
    地编Panel* p = 进入();
    p->更换选城(C(0));
    输入(p->兵力, "777");
    // A disabled city is left out of the saved file, which is why the saved count is one below the
    // cities on the map.
    p->逆转禁用(C(1));
    p->保存->Click();
    // Saving writes under zhanyi/else, while the first test reads its map from the package folder.
    auto saved = 读地图文件(BinaryDataMgr::PathOf("zhanyi/else/1"));
    ASSERT_TRUE(saved) << saved.message();
    EXPECT_EQ((*saved)->listCd.Count() + 1, static_cast<int>(o().listC.size()));
    EXPECT_EQ((*(*saved)->listCd)[0]->兵力, 777);
    EXPECT_TRUE(通知_.文字.empty());

    fs::remove(BinaryDataMgr::PathOf("zhanyi/else/1"));
    // A folder under the file's name makes the write fail, without any change to access rights.
    fs::create_directories(BinaryDataMgr::PathOf("zhanyi/else/1"));
    p->保存->Click();
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(通知_.文字.empty());
    EXPECT_EQ(通知_.文字.back(), "保存失败");
}

TEST_F(MapEditorTest, LeavingAndTheFactionEditorButton) {
    地编Panel* p = 进入();
    // Nothing for an unowned city, nor without a selection.
    p->势力信息b();
    EXPECT_TRUE(o().mapping);
    C(0)->S->所属 = 0;
    p->更换选城(C(0));
    p->势力信息b();
    EXPECT_TRUE(o().mapping);
    EXPECT_TRUE(p->gameObject().activeSelf());

    p->退出->Click();
    // Edit mode ends at once, while the panel itself goes only when its fade is over; after that
    // 当前地编() must be null and not point to the destroyed panel.
    EXPECT_FALSE(o().mapping);
    EXPECT_TRUE(p->FadingOut());
    EXPECT_NE(UIManager::O().GetPanel<选战役Panel>(), nullptr);
    Frames(60);
    EXPECT_EQ(UIManager::O().GetPanel<地编Panel>(), nullptr);
    EXPECT_EQ(当前地编(), nullptr);
}

// While the faction editor is open, edit mode is off and the map editor is hidden, but the panel
// object lives on. Its return button switches all of this back on, with the same city selected.
TEST_F(MapEditorTest, TheFactionEditorSetsTheEditorAsideAndBringsItBack) {
    地编Panel* p = 进入();
    C(0)->S->所属 = 2;
    p->更换选城(C(0));
    p->势力信息->Click();
    EXPECT_FALSE(o().mapping);
    势编Panel* f = UIManager::O().GetPanel<势编Panel>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_FALSE(p->canvasGroup->active());
    // Frames run so that a panel marked for removal would really be gone before the pointer is
    // compared.
    Frames(2);
    ASSERT_EQ(UIManager::O().GetPanel<地编Panel>(), p) << "set aside, not destroyed";
    // Changes the data behind the hidden panel. The field can show 4321 afterwards only if the
    // return reads the city again.
    C(0)->S->兵力 = 4321;  // as if edited meanwhile
    f->返回->Click();
    EXPECT_TRUE(o().mapping);
    EXPECT_TRUE(p->gameObject().activeSelf());
    EXPECT_TRUE(p->canvasGroup->active());
    EXPECT_EQ(p->兵力->text(), "4321");
    EXPECT_EQ(o().所选城, C(0));
}

}  // namespace
}  // namespace fh::ui::choice_test
