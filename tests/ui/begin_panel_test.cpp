/*
 * Drives the start screen in a simulated world and checks what its buttons do to the running
 * battle, the saved battle and the stored profile. Tests first prepare the save slot or the
 * profile on disk, then open the panel, step frames, click widgets and read the results back.
 * Order matters, because the panel judges the save and the profile as it opens or as its intro
 * ends. The helpers below cover that preparation and the comparison of inventories. Loops over
 * cases close the panel between rounds, since the world and the profile carry over from one round
 * to the next.
 */
#include "ui/begin_panel.h"
#include "ui/ranking_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "begin_fixture.h"
#include "engine/core/device.h"
#include "engine/core/prefs.h"
#include "game/battle/art_paths.h"
#include "game/battle/battle_save.h"
#include "game/battle/city.h"
#include "records/items.h"
#include "ui/entries/begin_entries.h"
#include "ui/mode_panel.h"
#include "ui/notices.h"
#include "ui/roster_panel.h"
#include "ui/warehouse_panel.h"

namespace fh::ui::begin_test {
namespace {

constexpr Color k灰{0.5f, 0.5f, 0.5f, 1};

// Compares the four channels exactly, without tolerance, so the label must carry this very
// constant and not a grey worked out by some blend.
bool IsGrey(const widgets::Button* b) {
    const Color c = b->label()->color();
    return c.r == k灰.r && c.g == k灰.g && c.b == k灰.b && c.a == k灰.a;
}

// Reads the counts of a fixed list of item ids. An item outside this list would go unnoticed by
// the grant tests, so a new reward id has to be added here as well.
std::map<int, int> Items(const Ref<PlayerData>& pd) {
    std::map<int, int> out;
    for (int id : {1, 2, 5, 6, 7, 8, 100, 102, 103, 105, 106, 107, 108, 110, 111, 200})
        out[id] = Item::GetNum(id, pd);
    return out;
}

// What changed between two inventories, without the zeros.
std::map<int, int> Gained(const std::map<int, int>& before, const std::map<int, int>& after) {
    // Walks the later inventory and looks each id up with at(), which throws when the id is
    // missing. Both maps must therefore come from Items, which fills the same keys each time. With
    // 5 before and 11 after, the entry is 6; a loss would show as a negative number.
    std::map<int, int> out;
    for (auto [id, n] : after)
        if (n != before.at(id)) out[id] = n - before.at(id);
    return out;
}

// Rewrites the saved battle after a change.
void EditSave(const std::function<void(SaveGame&)>& change) {
    // Loads the object, changes it in place and stores that same object, so fields the change does
    // not touch keep their values. A failed ASSERT leaves only this helper; the calling test runs
    // on, already marked as failed.
    auto r = BinaryDataMgr::Instance().Load<SaveGame>(SaveGame::kSlot);
    ASSERT_TRUE(r && *r);
    change(**r);
    ASSERT_TRUE(BinaryDataMgr::Instance().Save(*r, SaveGame::kSlot));
}
void DamageSave() {
    // Writes raw text past the serializer, so the file exists but does not parse as a battle. That
    // is a different case from a readable save with unusable content.
    ASSERT_TRUE(BinaryDataMgr::Instance().SaveBytes("这不是存档", SaveGame::kSlot));
}

// Adds to the shared world the ways of opening the panel and of preparing what it will find. The
// preparing helpers have to run before the panel opens.
class BeginPanelTest : public BeginWorld {
  protected:
    // The screen after its first frame (its Init).
    BeginPanel* Open() {
        // The returned pointer belongs to the UI manager and is good only until the panel is
        // hidden, cleared or faded out.
        BeginPanel* p = UIManager::O().ShowPanel<BeginPanel>();
        EXPECT_NE(p, nullptr);
        Frames(1);
        return p;
    }
    // The screen past its intro.
    BeginPanel* OpenPastIntro() {
        BeginPanel* p = Open();
        // Ends the intro at once in place of stepping through its two seconds. The frame after it
        // lets the panel settle before a test presses anything.
        p->跳过开场();
        Frames(1);
        return p;
    }
    // The notes of this version were seen: nothing covers the buttons after the intro.
    void SeenNotes() {
        auto pd = Profile();
        // Storing the running version makes the panel treat the notes as already read. Without
        // this, they would open after the intro and lie over the buttons that Press has to hit.
        pd->生涯->版本号 = Str(Device::AppVersion());
        SaveProfile(pd);
    }
    // A battle on the demo map, saved in the slot.
    void SaveABattle(const std::string& name = "赤壁") {
        auto map = 演示地图();
        map->name = name;
        ASSERT_TRUE(world->开局(map, 1, 0));
        // The name goes both on the map and on the manager, so that the saved battle and the field
        // agree on it. The tests then look for it on the continue button.
        o->mapName = name;
        Frames(5);
        auto r = 存档::Save(*o);
        ASSERT_TRUE(r) << r.message();
    }
};

// ---------------------------------------------------------------- continue

TEST_F(BeginPanelTest, AUsableSaveOffersItsMapAndContinuesTheBattle) {
    SaveABattle("赤壁");
    // Taken before the load, because the count after it must match the battle that was saved.
    const size_t cities = o->listC.size();
    // Something else on the field now: the load must bring the saved battle back.
    o->mapName = "别处";
    BeginPanel* p = Open();
    EXPECT_TRUE(p->可继续());
    EXPECT_EQ(p->btnLoad->label()->text(), "赤壁");
    EXPECT_FALSE(IsGrey(p->btnLoad));
    p->btnLoad->Click();
    EXPECT_EQ(o->mapName, "赤壁");
    EXPECT_EQ(o->listC.size(), cities);
    // Together these show a finished hand-over: the battle is marked as loaded and running, the
    // start barrier is down, and the panel has dropped its title and begun to fade.
    EXPECT_GT(o->st->读档时间, 0);
    EXPECT_TRUE(o->gaming);
    EXPECT_FALSE(o->初始屏障->activeSelf());
    EXPECT_FALSE(p->标题->active());
    EXPECT_TRUE(p->FadingOut());
}

TEST_F(BeginPanelTest, ASaveThatCannotBeOfferedLeavesContinueGreyAndInert) {
    struct Case {
        const char* what;
        std::function<void()> make;  // null: no save at all
        // Whether opening the screen must log an error. Of the cases below only the unparsable
        // file does; the others load and are turned down for what they contain.
        bool logsError;
    };
    const std::vector<Case> cases{
        {"no save", nullptr, false},
        {"damaged file", [] { DamageSave(); }, true},
        {"void save", [] { EditSave([](SaveGame& sg) { sg.作废 = true; }); }, false},
        {"one city", [] { EditSave([](SaveGame& sg) { sg.listC->resize(1); }); }, false},
        {"first two cities at the origin",
         [] {
             EditSave([](SaveGame& sg) {
                 for (int i : {0, 1}) (*sg.listC)[i]->位置x = (*sg.listC)[i]->位置y = 0;
             });
         },
         false},
        {"a city of a faction that does not exist",
         [] { EditSave([](SaveGame& sg) { (*sg.listC)[2]->所属 = 99; }); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round leaves its file in the slot. Removing it gives the first case an
        // empty slot and keeps the rounds independent.
        fs::remove(BinaryDataMgr::PathOf(SaveGame::kSlot));
        if (c.make) {
            SaveABattle();
            c.make();
        }
        // A marker set after SaveABattle, which writes its own map name. If it survives the click,
        // no battle was loaded.
        o->mapName = "原样";
        // The capture starts before the panel opens, since the expected error is logged while the
        // save is being judged and not at the click.
        Log::Capture log;
        BeginPanel* p = Open();
        EXPECT_FALSE(p->可继续());
        EXPECT_EQ(p->btnLoad->label()->text(), "读取存档");
        EXPECT_TRUE(IsGrey(p->btnLoad));
        EXPECT_TRUE(p->btnLoad->on_click.empty());
        EXPECT_EQ(log.Contains("存档错误"), c.logsError);
        p->btnLoad->Click();
        EXPECT_EQ(o->mapName, "原样");
        EXPECT_FALSE(p->FadingOut());
        // Closes the panel and runs a frame so that the next round opens it anew and judges the
        // new file.
        UIManager::O().HidePanel<BeginPanel>(false);
        Frames(1);
    }
}

TEST_F(BeginPanelTest, ADamagedSaveChangesNothingWhenContinueIsPressed) {
    SaveABattle();
    Frames(30);
    DamageSave();
    // Needed because the press below goes through the pointer: an open notes window would take it
    // and the test would pass without reaching the button.
    SeenNotes();
    BeginPanel* p = OpenPastIntro();
    // Both snapshots are taken after the panel is open, so that anything it writes on opening,
    // such as the version of the notes, does not count as a change made by the button.
    const uint64_t battle = 状态哈希(*o);
    const std::string profile = ProfileBytes();
    // The button is tried twice, once through the pointer and once by a direct click, so neither
    // route may load anything.
    Press(*p->btnLoad);
    p->btnLoad->Click();
    EXPECT_EQ(状态哈希(*o), battle);
    EXPECT_EQ(ProfileBytes(), profile);
    EXPECT_FALSE(p->FadingOut());
    EXPECT_TRUE(o->初始屏障->activeSelf());
}

TEST_F(BeginPanelTest, ASaveDamagedAfterTheScreenOpenedIsRefusedAndTheButtonGoesInert) {
    SaveABattle("官渡");
    BeginPanel* p = Open();
    ASSERT_TRUE(p->可继续());
    // The file breaks after the panel has accepted it, so the click has to deal with a failed read
    // itself and cannot rely on the check made at opening.
    DamageSave();
    const uint64_t battle = 状态哈希(*o);
    Log::Capture log;
    p->btnLoad->Click();
    EXPECT_EQ(状态哈希(*o), battle);
    EXPECT_TRUE(log.Contains("存档错误"));
    EXPECT_FALSE(p->FadingOut());
    // The failed click also takes the offer back: the label returns to its neutral text and turns
    // grey, as if the panel had opened with no usable save.
    EXPECT_FALSE(p->可继续());
    EXPECT_EQ(p->btnLoad->label()->text(), "读取存档");
    EXPECT_TRUE(IsGrey(p->btnLoad));
    EXPECT_NE(NoticeLabel(*p->btnLoad, "存档无法读取"), nullptr);
}

// ---------------------------------------------------------------- new game

TEST_F(BeginPanelTest, NewGameStartsTheTutorialOnlyForAFreshProfile) {
    struct Case {
        const char* what;
        std::function<void(PlayerData&)> seed;
        bool tutorial;
    };
    // Each row sets one trace of earlier play on a blank profile. Any one of the three traces is
    // enough to skip the tutorial, while an item entry that holds 0 counts as no trace.
    const std::vector<Case> cases{
        {"fresh profile", [](PlayerData&) {}, true},
        {"career experience", [](PlayerData& pd) { pd.生涯->exp = 1; }, false},
        {"legacy currency", [](PlayerData& pd) { pd.将印 = 3; }, false},
        {"one item 1", [](PlayerData& pd) { pd.items->Set(1, 1); }, false},
        {"an item 1 entry of zero", [](PlayerData& pd) { pd.items->Set(1, 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pd = Profile();
        // The profile on disk outlives the round, so the traces of the row before are wiped first
        // and only then is this row's seed applied.
        pd->生涯->exp = 0;
        pd->将印 = 0;
        pd->items->Set(1, 0);
        // A recognisable setting in the profile; finding 2 in the manager's mode later shows that
        // the tutorial battle took over the player's own mode settings.
        pd->set->mode->人口mode = 2;
        c.seed(*pd);
        SaveProfile(pd);
        // A tutorial round leaves its campaign in the manager. Without this reset, a later row
        // that should start nothing would still see campaign 101.
        o->战役模式 = 0;
        o->当前战役 = nullptr;
        BeginPanel* p = Open();
        p->btnNew->Click();
        if (c.tutorial) {
            EXPECT_EQ(o->战役模式, 1);
            ASSERT_TRUE(o->当前战役);
            EXPECT_EQ(o->当前战役->id, 101);
            EXPECT_FALSE(o->listC.empty());
            EXPECT_TRUE(o->gaming);
            EXPECT_EQ(o->mode->人口mode, 2);
            EXPECT_EQ(UIManager::O().GetPanel<选战役Panel>(), nullptr);
        } else {
            EXPECT_EQ(o->战役模式, 0);
            EXPECT_FALSE(o->当前战役);
            EXPECT_NE(UIManager::O().GetPanel<选战役Panel>(), nullptr);
        }
        EXPECT_TRUE(p->FadingOut());
        EXPECT_FALSE(o->初始屏障->activeSelf());
        // Starting drops the barrier, so it is raised again here. Otherwise the check that the
        // barrier is down would hold in the next round whatever the button did.
        UIManager::O().Clear();
        o->初始屏障->SetActive(true);
        Frames(1);
    }
}

TEST_F(BeginPanelTest, AFreshProfileStartsTheShippedTutorialMap) {
    // Switches from the fixture's package folder to the data made by the build, so this test reads
    // the real tutorial map. It must happen before the button is pressed, when the map is loaded.
    SetPackageDataDir(fs::path(FH_BINARY_DIR) / "data");
    SeenNotes();
    BeginPanel* p = OpenPastIntro();
    Press(*p->btnNew);
    ASSERT_TRUE(o->当前战役);
    EXPECT_EQ(o->当前战役->id, 101);
    EXPECT_EQ(o->战役模式, 1);
    // Each city description in the map must have become one city on the field, and at least two
    // are needed for a battle between sides.
    EXPECT_EQ(o->listC.size(), static_cast<size_t>(o->当前战役->listCd.Count()));
    EXPECT_GE(o->listC.size(), 2u);
    EXPECT_EQ(o->player, o->当前战役->player);
    EXPECT_TRUE(o->gaming);
    ASSERT_TRUE(o->预备p);
    // The battle runs on under the fading screen, which is gone a quarter second later.
    const float before = o->st->回合时长;
    // Thirty frames are half a second, twice the length of the fade, so the panel must be gone
    // while the round clock has moved on.
    Frames(30);
    EXPECT_GT(o->st->回合时长, before);
    EXPECT_EQ(UIManager::O().GetPanel<BeginPanel>(), nullptr);
}

TEST_F(BeginPanelTest, NewGameRecordsTheLoginTimeWhenItIsLater) {
    const DateTime now = DateTime::FromParts(2026, 12, 31, 8, 0, 0);
    // The clock is pinned, so the stored login time can be compared for equality instead of within
    // a tolerance.
    Clock::SetFixed(now);
    auto pd = Profile();
    pd->最近登陆 = now.AddDays(-1);
    // Some experience makes the profile a used one. New game then leads to the mode choice, and
    // the login time is tested apart from the tutorial.
    pd->生涯->exp = 5;
    SaveProfile(pd);
    Open()->btnNew->Click();
    EXPECT_EQ(Profile()->最近登陆, now);
    // A login time in the future (a clock set back) is left alone.
    UIManager::O().Clear();
    Frames(1);
    pd = Profile();
    // Three days after 31 December 2026 is 3 January 2027, later than the pinned clock, so the
    // stored time must not be moved back to now.
    pd->最近登陆 = now.AddDays(3);
    SaveProfile(pd);
    Open()->btnNew->Click();
    EXPECT_EQ(Profile()->最近登陆, now.AddDays(3));
}

TEST_F(BeginPanelTest, WithoutTheTutorialMapNewGameStartsNothingAndTheScreenStays) {
    // Removes the map folder from the temporary package only. The profile is still fresh, so the
    // button takes the tutorial path and fails on reading the map.
    fs::remove_all(root_ / "package" / "zhanyi");
    BeginPanel* p = Open();
    p->btnNew->Click();
    EXPECT_TRUE(o->listC.empty());
    EXPECT_FALSE(o->gaming);
    // The failure has to leave the player where they were: the panel does not fade, the barrier
    // stays up and the reason appears over the button.
    EXPECT_FALSE(p->FadingOut());
    EXPECT_TRUE(o->初始屏障->activeSelf());
    EXPECT_NE(NoticeLabel(*p->btnNew, "教程地图无法读取"), nullptr);
}

TEST_F(BeginPanelTest, ADoublePressOfNewGameStartsOnce) {
    SeenNotes();
    BeginPanel* p = OpenPastIntro();
    Press(*p->btnNew);
    ASSERT_FALSE(o->listC.empty());
    ASSERT_TRUE(p->FadingOut());
    // A second start would lay the map out again and put the garrison back.
    o->listC[0]->S->兵力 = 12345;
    // One frame puts the second press inside the quarter-second fade, when the button is still
    // there. The 20 frames further down, a third of a second, outlast the fade.
    Frames(1);
    Press(*p->btnNew);
    EXPECT_EQ(o->listC[0]->S->兵力, 12345);
    Frames(20);
    EXPECT_EQ(UIManager::O().GetPanel<BeginPanel>(), nullptr);
}

// ---------------------------------------------------------------- intro and notes

TEST_F(BeginPanelTest, ADamagedProfileSetAsideAtStartUpIsToldOnceOnTheStartScreen) {
    ASSERT_TRUE(BinaryDataMgr::Instance().SaveBytes("这不是档案", PlayerData::kFile));
    // Runs the start-up step by hand. It moves the unreadable file aside and leaves a text behind
    // for the first panel to show.
    ASSERT_TRUE(ProfileStartupStep());
    const std::string told = StartupNotice();
    EXPECT_NE(told.find("PlayerData-损坏.qbxw"), std::string::npos) << told;
    Open();
    EXPECT_NE(NoticeLabel(通知层(), told), nullptr);
    // Showing the text also empties the store, and that is what keeps a second opening from
    // telling it again.
    EXPECT_TRUE(StartupNotice().empty());
    // Opened again (back from another screen): not told twice.
    UIManager::O().HidePanel<BeginPanel>(false);
    // Ten seconds let the first notice fade away. Otherwise the search after the reopening might
    // find the old label and take it for a new one.
    Frames(600);
    EXPECT_EQ(NoticeLabel(通知层(), told), nullptr);
    Open();
    EXPECT_EQ(NoticeLabel(通知层(), told), nullptr);
}

TEST_F(BeginPanelTest, TheIntroRisesFromBelowAndShrinksTheTitleInTwoSeconds) {
    BeginPanel* p = UIManager::O().ShowPanel<BeginPanel>();
    // Checked before any frame has run: ShowPanel itself must put the pieces in their starting
    // places, or they would flash at their final ones.
    EXPECT_FLOAT_EQ(p->按钮组->position().y, BeginPanel::k按钮组位.y + BeginPanel::k按钮组起);
    EXPECT_FLOAT_EQ(p->标题->position().y, BeginPanel::k标题位.y + BeginPanel::k标题起);
    EXPECT_FLOAT_EQ(p->标题->scale().x, 2);
    Frames(60);  // one second: half way (the first frame is the screen's Init)
    // The first frame only initialises, so 59 steps count: 59/60 s of 2 s gives about 0.49, inside
    // the tolerance. The positions are then checked against this measured fraction and not against
    // 0.5. The title scale at that point is 2 - 0.49, about 1.51.
    const float f = p->t / p->t0;
    EXPECT_NEAR(f, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(p->按钮组->position().y, BeginPanel::k按钮组位.y + BeginPanel::k按钮组起 * (1 - f));
    EXPECT_FLOAT_EQ(p->标题->position().y, BeginPanel::k标题位.y + BeginPanel::k标题起 * (1 - f));
    EXPECT_FLOAT_EQ(p->标题->scale().x, 2 - f);
    EXPECT_FALSE(p->设置->active());
    EXPECT_FALSE(p->公告窗口->active());
    // 122 frames in all make 121 steps, just over two seconds, so the pieces must sit exactly on
    // their final places with nothing overshot.
    Frames(62);
    EXPECT_TRUE(p->设置->active());
    EXPECT_FLOAT_EQ(p->按钮组->position().y, BeginPanel::k按钮组位.y);
    EXPECT_FLOAT_EQ(p->标题->position().y, BeginPanel::k标题位.y);
    EXPECT_FLOAT_EQ(p->标题->scale().x, 1);
}

TEST_F(BeginPanelTest, APausedGameDoesNotHoldTheIntro) {
    Time::timeScale = 0;
    BeginPanel* p = UIManager::O().ShowPanel<BeginPanel>();
    // 125 frames are a little over two seconds of real time, enough for the whole intro if it
    // ignores the time scale.
    Frames(125);
    EXPECT_TRUE(p->设置->active());
    EXPECT_FLOAT_EQ(p->按钮组->position().y, BeginPanel::k按钮组位.y);
    // The time scale is global, so it is put back for whatever runs next.
    Time::timeScale = 1;
}

TEST_F(BeginPanelTest, TheNotesOfANewVersionShowOnceAfterTheIntro) {
    struct Case {
        std::string stored;
        bool shown;
    };
    // An empty version and a different one both count as new; only an exact match with the running
    // version suppresses the notes.
    for (const Case& c : {Case{"", true}, Case{"1.0.0-旧", true}, Case{Device::AppVersion(), false}}) {
        SCOPED_TRACE(c.stored);
        auto pd = Profile();
        pd->生涯->版本号 = Str(c.stored);
        SaveProfile(pd);
        BeginPanel* p = OpenPastIntro();
        EXPECT_EQ(p->公告窗口->active(), c.shown);
        // The running version is stored as soon as the notes have had their turn, not when they
        // are closed. In the third row it was there already.
        EXPECT_EQ(std::string_view(Profile()->生涯->版本号), Device::AppVersion());
        if (c.shown) {
            // Closing the notes does not bring them back.
            p->公告hide->Click();
            Frames(2);
            EXPECT_FALSE(p->公告窗口->active());
        }
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(BeginPanelTest, TheNotesListHoldsEachVersionOnceHoweverOftenItOpens) {
    // Each pair holds a version and the number of lines its note must have, newest version first,
    // in the order the list shows them.
    const std::vector<std::pair<std::string, int>> lines{{"1.35", 8}, {"1.34", 5}, {"1.33", 3},
                                                         {"1.32", 4}, {"1.31", 3}, {"1.30", 9}};
    BeginPanel* p = OpenPastIntro();
    p->设置->Click();
    // Opened twice in a row without a frame between, so a list that only appended its entries
    // would show each version twice.
    p->btn公告->Click();
    p->btn公告->Click();
    EXPECT_FALSE(p->设置窗口->active());
    EXPECT_TRUE(p->公告窗口->active());
    Frames(1);
    widgets::Widget* content = p->sv公告->content();
    std::vector<widgets::Widget*> live;
    // Rebuilding may leave the old entries among the children until they are really freed, so
    // those marked as destroyed are not counted.
    for (size_t i = 0; i < content->child_count(); ++i)
        if (!content->child(i)->destroyed()) live.push_back(content->child(i));
    ASSERT_EQ(live.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].first);
        const std::string& text = live[i]->Find<widgets::Label>("t")->text();
        const std::string head = "版本" + lines[i].first + "\r\n\r\n";
        ASSERT_EQ(text.substr(0, head.size()), head);
        // The heading is cut off first, because its two line breaks would otherwise be counted as
        // lines of the note.
        const std::string note = text.substr(head.size());
        // Counts line breaks and adds one: a text of three lines has two breaks and gives 3. The
        // search resumes at k + 2 to step over the pair it has just found.
        int n = 1;
        for (size_t k = note.find("\r\n"); k != std::string::npos; k = note.find("\r\n", k + 2)) ++n;
        EXPECT_EQ(n, lines[i].second);
        // Each entry is tall enough for its text.
        EXPECT_GE(live[i]->RectSize().y, live[i]->Find<widgets::Label>("t")->Layout().height);
    }
}

// ---------------------------------------------------------------- welfare

TEST_F(BeginPanelTest, WelfareGrantsEveryStageAboveTheProgressAtOnce) {
    struct Case {
        int progress;
        int 天道;
        std::map<int, int> gained;
        size_t entries;
    };
    // Stages add up, so rows can be subtracted. From progress 0 to 1, with 天道 at 0, item 6 falls
    // from 8 to 5, item 7 from 4 to 3, item 200 from 11 to 6 and item 5 drops out: four entries, 9
    // - 5. The ten of item 2 come only while 天道 is 0; at -1 or -2 they and their entry are
    // missing.
    const std::vector<Case> cases{
        {0, -2, {{5, 6}, {6, 8}, {7, 4}, {8, 1}, {200, 11}}, 8},
        {0, 0, {{2, 10}, {5, 6}, {6, 8}, {7, 4}, {8, 1}, {200, 11}}, 9},
        {0, -1, {{5, 6}, {6, 8}, {7, 4}, {8, 1}, {200, 11}}, 8},
        {1, 0, {{2, 10}, {6, 5}, {7, 3}, {8, 1}, {200, 6}}, 5},
        {3, 0, {{7, 3}, {8, 1}, {200, 6}}, 3},
        {5, 0, {{200, 6}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << " 天道 " << c.天道);
        auto pd = Profile();
        pd->生涯->福利进度 = c.progress;
        pd->生涯->天道 = c.天道;
        pd->生涯->版本号 = Str("");  // a new version: the notes come after the intro
        SaveProfile(pd);
        const auto before = Items(Profile());
        BeginPanel* p = OpenPastIntro();
        // Closing the notes is what triggers the grant, so the inventory was read before the panel
        // opened.
        p->公告hide->Click();
        EXPECT_TRUE(p->福利窗口->active());
        EXPECT_EQ(Gained(before, Items(Profile())), c.gained);
        // Wherever it began, progress ends at the last stage, and so nothing is left for the
        // second closing below.
        EXPECT_EQ(Profile()->生涯->福利进度, 9);
        EXPECT_EQ(p->sv奖->content()->child_count(), c.entries);
        // Closing the notes again grants nothing more.
        p->福利hide->Click();
        // Comparing the whole file catches a second grant as well as any other write to the
        // profile.
        const std::string bytes = ProfileBytes();
        p->设置->Click();
        p->btn公告->Click();
        EXPECT_TRUE(p->公告窗口->active());
        p->公告hide->Click();
        EXPECT_FALSE(p->福利窗口->active());
        EXPECT_EQ(ProfileBytes(), bytes);
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(BeginPanelTest, WelfareEntriesShowPictureNameAndAmount) {
    BeginPanel* p = OpenPastIntro();
    // Called directly to skip the notes. On a new profile the list begins with the first stage,
    // whose first reward is six of item 5.
    p->更新福利();
    widgets::Widget* first = p->sv奖->content()->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Find<widgets::Label>("t0")->text(), Item::Name(5));
    EXPECT_EQ(first->Find<widgets::Label>("t1")->text(), "6");
    EXPECT_FALSE(first->Find<widgets::Image>("pic")->path().empty());
}

// ---------------------------------------------------------------- gift codes

TEST_F(BeginPanelTest, EachGiftCodeGrantsItsItemsOnce) {
    const std::vector<std::pair<std::string, std::map<int, int>>> codes{
        {"山高水长", {{100, 1500}, {102, 1500}, {103, 1500}}},
        {"星移斗转", {{8, 1}, {200, 5}}},
        {"海阔天空", {{103, 1800}, {200, 8}}},
        {"金石为开", {{200, 5}, {5, 5}, {100, 500}, {102, 500}, {103, 500}}},
        {"乘风破浪", {{107, 1500}, {108, 1500}, {111, 1500}}},
        {"鹏程万里", {{100, 2500}, {110, 2500}}},
        {"春华秋实", {{105, 2000}, {106, 2000}}},
    };
    // Ties this table to the one in the game: a gift code added there without a row here fails at
    // once.
    ASSERT_EQ(礼包::礼().size(), codes.size());
    BeginPanel* p = OpenPastIntro();
    p->设置->Click();
    widgets::TextInput* input = p->礼包码输入;
    for (const auto& [code, gained] : codes) {
        SCOPED_TRACE(code);
        const auto before = Items(Profile());
        // No frame runs inside this loop, so notices of earlier codes still hang over the input.
        // Later checks count from this number.
        const size_t shown = Notices(*input).size();
        // Enters the code as a player would. Nothing else here redeems it, so the field's own
        // editing events have to.
        input->BeginEdit();
        input->Edit(code);
        input->EndEdit();
        EXPECT_EQ(Gained(before, Items(Profile())), gained);
        const auto after = Profile();
        const auto& redeemed = *after->礼包;
        // The redeemed list must hold the code exactly once; that entry is what refuses the second
        // try.
        EXPECT_EQ(std::count(redeemed.begin(), redeemed.end(), Str(code)), 1);
        // One notice per pair over the input, smaller the more pairs there are.
        auto notices = Notices(*input);
        ASSERT_EQ(notices.size(), shown + gained.size());
        // Two kinds of item give 18 / 14, about 1.29, and five give 18 / 20 = 0.9.
        const float scale = 18.f / static_cast<float>(2 * gained.size() + 10);
        for (size_t k = shown; k < notices.size(); ++k) EXPECT_FLOAT_EQ(notices[k]->scale().x, scale);
        // The first notice names the code's first item.
        const auto entry =
            std::find_if(礼包::礼().begin(), 礼包::礼().end(), [&](const 礼包& g) { return g.id == code; });
        ASSERT_NE(entry, 礼包::礼().end());
        const auto first = Texts(*notices[shown]);
        // The expected name comes from the gift's own item list, since the map used for comparison
        // is sorted by id and need not begin with the same item.
        EXPECT_NE(std::find(first.begin(), first.end(), Item::Name(entry->items[0])), first.end());
        EXPECT_EQ(o->music1->clip(), "Music/破城");

        const std::string bytes = ProfileBytes();
        // The second try calls the handler directly. It must refuse, leave the file as it was, add
        // a single notice and play the other sound.
        EXPECT_FALSE(礼包::礼包处理(code, input));
        EXPECT_EQ(ProfileBytes(), bytes);
        EXPECT_EQ(Notices(*input).size(), notices.size() + 1);
        EXPECT_NE(NoticeLabel(*input, "礼包码已领取"), nullptr);
        EXPECT_EQ(o->music1->clip(), "Music/被破城");
    }
}

TEST_F(BeginPanelTest, AnUnknownCodeChangesNothingAndNamesNoFile) {
    BeginPanel* p = OpenPastIntro();
    widgets::TextInput* input = p->礼包码输入;
    // Near misses must fail too: a code cut short, padded with a space on either side, or doubled.
    // The rest look like paths or file names, which must be treated as plain unknown codes.
    for (const char* text : {"", "山高水", " 山高水长", "山高水长 ", "../PlayerData", "/tmp/x", "PlayerData",
                             "AutoSave", "山高水长山高水长"}) {
        SCOPED_TRACE(text);
        const std::string bytes = ProfileBytes();
        const size_t shown = Notices(*input).size();
        EXPECT_FALSE(礼包::礼包处理(text, input));
        EXPECT_EQ(ProfileBytes(), bytes);
        EXPECT_EQ(Notices(*input).size(), shown + 1);
        const widgets::Label* l = NoticeLabel(*input, "礼包码不存在");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->color().r, 1);
        EXPECT_EQ(l->color().g, 0);
        EXPECT_EQ(o->music1->clip(), "Music/被破城");
    }
    EXPECT_FALSE(fs::exists(root_ / "private" / "Data" / "tmp"));
}

TEST_F(BeginPanelTest, AProfileThatCannotBeReadIsNeverWrittenOver) {
    ASSERT_TRUE(BinaryDataMgr::Instance().SaveBytes("坏档案", PlayerData::kFile));
    // The unreadable bytes are the reference. Each step below would write to a healthy profile or
    // offer something from it, and the file must come out unchanged.
    const std::string bytes = ProfileBytes();
    BeginPanel* p = OpenPastIntro();
    EXPECT_FALSE(p->公告窗口->active());
    p->设置->Click();
    p->音乐->SetValue(0.9f);
    // Closing the settings normally stores the volumes, so this is a real attempt at a write.
    p->设置hide->Click();
    p->更新福利();
    EXPECT_FALSE(p->福利窗口->active());
    // The code itself is valid, so the refusal has to come from the profile, and the notice says
    // so.
    EXPECT_FALSE(礼包::礼包处理("山高水长", p->礼包码输入));
    EXPECT_NE(NoticeLabel(*p->礼包码输入, "档案无法读取"), nullptr);
    // New game cannot tell a fresh profile: mode choice, which writes nothing.
    p->btnNew->Click();
    EXPECT_NE(UIManager::O().GetPanel<选战役Panel>(), nullptr);
    EXPECT_TRUE(o->listC.empty());
    EXPECT_EQ(ProfileBytes(), bytes);
}

// ---------------------------------------------------------------- settings and the other buttons

TEST_F(BeginPanelTest, VolumesAreLiveAndReachTheProfileWhenSettingsClose) {
    o->set->音乐 = 0.3f;
    o->set->音效 = 0.6f;
    BeginPanel* p = OpenPastIntro();
    p->设置->Click();
    EXPECT_TRUE(p->设置窗口->active());
    EXPECT_FLOAT_EQ(p->音乐->value(), 0.3f);
    EXPECT_FLOAT_EQ(p->音效->value(), 0.6f);
    EXPECT_EQ(p->设置窗口->Find<widgets::Label>("框/音乐值")->text(), "30%");
    p->音乐->SetValue(0.8f);
    p->音效->SetValue(0.25f);
    EXPECT_FLOAT_EQ(o->set->音乐, 0.8f);
    EXPECT_FLOAT_EQ(o->music->volume(), 0.8f);
    EXPECT_FLOAT_EQ(o->set->音效, 0.25f);
    EXPECT_FLOAT_EQ(o->music1->volume(), 0.25f);
    EXPECT_EQ(p->设置窗口->Find<widgets::Label>("框/音乐值")->text(), "80%");
    EXPECT_EQ(p->设置窗口->Find<widgets::Label>("框/音效值")->text(), "25%");
    // Moving a slider changes the manager and the players at once, but the file only when the
    // window closes.
    EXPECT_NE(Profile()->set->音乐, 0.8f);
    p->设置hide->Click();
    EXPECT_FALSE(p->设置窗口->active());
    EXPECT_FLOAT_EQ(Profile()->set->音乐, 0.8f);
    EXPECT_FLOAT_EQ(Profile()->set->音效, 0.25f);
}

TEST_F(BeginPanelTest, ASilentVolumeReadsZeroPercent) {
    o->set->音乐 = 0;
    BeginPanel* p = OpenPastIntro();
    p->设置->Click();
    EXPECT_EQ(p->设置窗口->Find<widgets::Label>("框/音乐值")->text(), "0%");
}

TEST_F(BeginPanelTest, RecordsAndRosterAreGreyWhileThereIsNothingToShow) {
    BeginPanel* p = Open();
    EXPECT_TRUE(IsGrey(p->btnRecord));
    EXPECT_TRUE(IsGrey(p->btn将));
    EXPECT_FALSE(IsGrey(p->btn库));
    // Clicked while grey to show that the colour is not the only thing holding them back: nothing
    // opens and the panel stays.
    p->btnRecord->Click();
    p->btn将->Click();
    EXPECT_FALSE(p->FadingOut());
    EXPECT_EQ(UIManager::O().GetPanel<排行Panel>(), nullptr);
    EXPECT_EQ(UIManager::O().GetPanel<将Panel>(), nullptr);
    // The warehouse opens always.
    p->btn库->Click();
    EXPECT_TRUE(p->FadingOut());
    EXPECT_NE(UIManager::O().GetPanel<仓库Panel>(), nullptr);
    UIManager::O().Clear();
    Frames(1);
    auto pd = Profile();
    // One record and one person are the least that turns the two buttons on. The panel has to be
    // opened again, because it judges the profile when it opens.
    pd->records->Set(1, List<Ref<Record>>::New({New<Record>()}));
    pd->persons->push_back(New<Person>());
    SaveProfile(pd);
    p = Open();
    EXPECT_FALSE(IsGrey(p->btnRecord));
    EXPECT_FALSE(IsGrey(p->btn将));
    p->btn将->Click();
    EXPECT_TRUE(p->FadingOut());
    EXPECT_NE(UIManager::O().GetPanel<将Panel>(), nullptr);
    UIManager::O().Clear();
    Frames(1);
    p = Open();
    // The records open the ranking, which then leads back here.
    p->btnRecord->Click();
    EXPECT_TRUE(p->FadingOut());
    auto* r = UIManager::O().GetPanel<排行Panel>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->主页而来);
}

TEST_F(BeginPanelTest, TheGroupButtonCopiesTheConfiguredNumberAndQuitAsksTheAppToClose) {
    Prefs::DeleteKey(BeginPanel::k群号键);
    {
        // The extra scope keeps this pointer from being used after its panel is hidden.
        BeginPanel* p = OpenPastIntro();
        p->设置->Click();
        EXPECT_FALSE(p->btn群号->active());  // no number set: nothing to copy
    }
    Prefs::SetString(BeginPanel::k群号键, "12345678");
    UIManager::O().HidePanel<BeginPanel>(false);
    Frames(1);
    BeginPanel* p = OpenPastIntro();
    p->设置->Click();
    EXPECT_TRUE(p->btn群号->active());
    // Emptied first, so a number left by an earlier copy cannot satisfy the check.
    widgets::SetClipboardText("");
    p->btn群号->Click();
    EXPECT_EQ(widgets::ClipboardText(), "12345678");
    Prefs::DeleteKey(BeginPanel::k群号键);
    // The quit request is a global flag: cleared before the click so it proves something, and
    // after it so no later test sees it.
    Device::ClearQuit();
    p->btnQuit->Click();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ClearQuit();
}

TEST_F(BeginPanelTest, ShowingPlaysTheSecondTrackAndPicksATitlePicture) {
    EXPECT_STREQ(BeginPanel::标题图(0), "图标/号令诸侯");
    EXPECT_STREQ(BeginPanel::标题图(1), "图标/草长莺飞");
    EXPECT_STREQ(BeginPanel::标题图(2), "图标/白马银枪");
    // Indices 2 and 3 lead to the same picture, which gives it two chances in four. The frequency
    // test at the end relies on this.
    EXPECT_STREQ(BeginPanel::标题图(3), "图标/白马银枪");
    BeginPanel* p = UIManager::O().ShowPanel<BeginPanel>();
    EXPECT_EQ(o->music->clip(), 资源::k曲目[1]);
    EXPECT_TRUE(o->music->isPlaying());
    const std::string& path = p->g->path();
    EXPECT_TRUE(path == "图标/号令诸侯" || path == "图标/草长莺飞" || path == "图标/白马银枪") << path;
    EXPECT_TRUE(p->标题->active());
    // These stay hidden from the moment of showing, before the first frame; the settings button
    // appears only when the intro is over.
    for (widgets::Widget* w : {static_cast<widgets::Widget*>(p->设置), p->设置窗口, p->福利窗口, p->公告窗口})
        EXPECT_FALSE(w->active());
}

TEST_F(BeginPanelTest, TheLastTitlePictureComesAboutHalfTheTime) {
    // A fixed seed makes the counts the same on each run, so the tolerances cannot fail by chance.
    CosmeticRandom::Seed(3);
    std::map<std::string, int> seen;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        seen[UIManager::O().ShowPanel<BeginPanel>()->g->path()]++;
        UIManager::O().HidePanel<BeginPanel>(false);
    }
    ASSERT_EQ(seen.size(), 3u);
    // With 400 draws the standard deviation is about 0.025 for a half and 0.022 for a quarter, so
    // both tolerances are a little over three of them.
    EXPECT_NEAR(seen["图标/白马银枪"] / double(n), 0.5, 0.08);
    EXPECT_NEAR(seen["图标/号令诸侯"] / double(n), 0.25, 0.07);
    EXPECT_NEAR(seen["图标/草长莺飞"] / double(n), 0.25, 0.07);
}

}  // namespace
}  // namespace fh::ui::begin_test
