// The system menu over a battle: opened by the HUD's map button or Esc, its labels and refusals, the
// switch rows, saving and loading through its buttons, and each way back to the battle or out of it.

#include "ui/gaming_panel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/device.h"
#include "engine/draw/view.h"
#include "game/battle/city.h"
#include "game/battle/system_menu.h"
#include "hud/hud_fixture.h"
#include "records/binary_data_mgr.h"
#include "records/profile.h"
#include "ui/begin_panel.h"

namespace fh::ui::hud_test {
namespace {

using widgets::Button;

// Adds to the HUD fixture what a menu test needs: a profile on disk, a walk from the HUD into the
// menu, and key presses sent through a View. A test calls 开局 first, then 打开菜单, which goes through
// the HUD that set-up put on screen. The battle state in o outlives both panels, so the tests
// compare it before and after a button press.
class MenuOverBattle : public HudWorld {
  protected:
    // The base set-up runs first, then an empty profile is stored so that later loads find a
    // record. A failed save is fatal here, and gtest then skips the test body.
    void SetUp() override {
        HudWorld::SetUp();
        ASSERT_TRUE(SavePlayerData(New<PlayerData>()));
    }
    // The HUD's first frame, then its map button and the menu's first frame.
    GamingPanel* 打开菜单() {
        // hud is fetched again on each call because leaving the menu puts up a HUD anew, and a
        // pointer kept from before the menu may be dead. Without a HUD the result is null, which
        // callers assert on before using the menu.
        Frames();
        hud = UIManager::O().GetPanel<游戏Panel>();
        if (!hud) return nullptr;
        hud->地图按钮->Click();
        Frames();
        return UIManager::O().GetPanel<GamingPanel>();
    }
    // A key down for one frame and up in the next, as the window reports it.
    void 按(Key k) {
        // The release belongs to the helper so that the same key can be pressed twice in a row, as
        // the two Minus presses below do.
        view.input().BeginFrame();
        view.input().KeyEvent(k, true);
        Frames();
        view.input().BeginFrame();
        view.input().KeyEvent(k, false);
        Frames();
    }
    // Tests tell a refused button from a live one by comparing this colour with GamingPanel::k灰.
    static Color 字色(Button* b) { return b->label()->color(); }
    View view;
};

TEST_F(MenuOverBattle, TheMapButtonPausesTheBattleAndItsMusicAndContinueResumesBoth) {
    开局();
    // The track starts before the menu opens, so a paused player can be told from a stopped one
    // and the clip name can be compared after continuing.
    o->music->Play("曲");
    GamingPanel* m = 打开菜单();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(o->gaming);
    EXPECT_TRUE(o->music->isPaused()) << "paused, not stopped";
    EXPECT_EQ(Text(m->机器码), std::string("版本号: ") + Device::AppVersion());
    EXPECT_EQ(Text(m->btnTime), "时间显示为:\r\n" + o->Get时间());
    // Enough frames for a closing panel to finish fading; until then the manager may still hand it
    // out.
    Frames(30);
    EXPECT_EQ(UIManager::O().GetPanel<游戏Panel>(), nullptr) << "the HUD is gone while the menu is open";

    // Selected while no HUD exists, so the HUD that comes back has to take the selection from the
    // battle's state and not from a call made to it.
    o->所选城 = o->listC[0];
    m->btnContinue->Click();
    EXPECT_TRUE(o->gaming);
    EXPECT_TRUE(o->music->isPlaying());
    EXPECT_EQ(o->music->clip(), "曲") << "the same track goes on";
    Frames(30);
    EXPECT_EQ(UIManager::O().GetPanel<GamingPanel>(), nullptr);
    auto* again = UIManager::O().GetPanel<游戏Panel>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Text(again->地图按钮), o->mapName);
    EXPECT_TRUE(Shown(again->右上)) << "the selected city is shown again";
}

TEST_F(MenuOverBattle, DesktopKeysPressTheHudsButtonsAndTheMenusContinue) {
    开局();
    Frames();
    ASSERT_FLOAT_EQ(Time::timeScale, 1);
    // The scale moves 1 to 1.5 on Plus, then back through 1 to 0.5 on the two Minus presses. Space
    // stops at 0, and the second Space must return to 0.5, not to 1.
    按(Key::Plus);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.5f);
    按(Key::Minus);
    按(Key::Minus);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    按(Key::Space);
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Text(hud->暂停), ">");
    按(Key::Space);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);

    按(Key::Escape);
    auto* m = UIManager::O().GetPanel<GamingPanel>();
    ASSERT_NE(m, nullptr) << "Esc is the map button";
    EXPECT_FALSE(o->gaming);
    // The HUD has to be gone before Space is sent, or its pause button could still take the key.
    Frames(30);
    按(Key::Space);  // the HUD is gone: nothing
    EXPECT_FALSE(o->gaming);
    按(Key::Escape);
    EXPECT_TRUE(o->gaming) << "Esc is the menu's continue";
    Frames(30);
    EXPECT_EQ(UIManager::O().GetPanel<GamingPanel>(), nullptr);
    auto* back = UIManager::O().GetPanel<游戏Panel>();
    ASSERT_NE(back, nullptr);

    // Once the battle is decided the map button refuses, and so does its key.
    o->t = 1;
    按(Key::Escape);
    EXPECT_EQ(UIManager::O().GetPanel<GamingPanel>(), nullptr);
    // The same panel pointer and an unset 已离开 show that the refused key neither replaced the HUD
    // nor began its leaving.
    EXPECT_EQ(UIManager::O().GetPanel<游戏Panel>(), back);
    EXPECT_FALSE(back->rules()->已离开);
}

TEST_F(MenuOverBattle, SavingAndRestartingAreGreyAndRefusedWhereTheRulesSay) {
    // One set-up and what it permits: the mode and faction-choice flag go into 开局, the other two
    // say whether saving and restarting must work.
    struct Case {
        int 模式;
        bool 选择;
        bool 可存, 可重开;
    };
    // Mode 1 allows both, mode 0 with the faction still to be chosen allows a restart but no save,
    // and mode 3 refuses both.
    const Case cases[] = {{1, false, true, true}, {0, true, false, true}, {3, false, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << k.模式);
        // The first case writes a save. Left in place, it would give the next case a live load
        // button and make the file check below pass or fail for the wrong reason.
        std::filesystem::remove(BinaryDataMgr::PathOf(SaveGame::kSlot));
        开局(k.模式, 101, k.选择);
        GamingPanel* m = 打开菜单();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(Text(m->btnSave), k.可存 ? "保存游戏" : "禁止存档");
        // Comparing two booleans checks both directions: grey where refused, and not grey where
        // allowed.
        EXPECT_EQ(字色(m->btnSave) == GamingPanel::k灰, !k.可存);
        EXPECT_EQ(Text(m->btnReStart), k.可重开 ? "重新开始" : "禁止重开");
        EXPECT_EQ(字色(m->btnReStart) == GamingPanel::k灰, !k.可重开);
        // No save yet: the load button is grey and does nothing.
        EXPECT_EQ(Text(m->btnLoad), "读取存档");
        EXPECT_EQ(字色(m->btnLoad), GamingPanel::k灰);
        m->btnSave->Click();
        EXPECT_EQ(FileExists(BinaryDataMgr::PathOf(SaveGame::kSlot)), k.可存);
        // Saved: relabelled, but a button that had no action gets none.
        EXPECT_EQ(Text(m->btnLoad), k.可存 ? "加载-" + o->mapName : "读取存档");
        // Even in the case that has just saved, this press must leave the same menu open, since
        // the button had no action when the menu was built.
        m->btnLoad->Click();
        EXPECT_EQ(UIManager::O().GetPanel<GamingPanel>(), m);
        EXPECT_TRUE(m->isShow);
        // Pressed just where it is refused, because a restart that works would replace the battle
        // the rest of the loop body uses. An unchanged first city pointer shows that the battle
        // was not rebuilt.
        if (!k.可重开) {
            城* first = o->listC[0];
            m->btnReStart->Click();
            EXPECT_EQ(o->listC[0], first);
            EXPECT_TRUE(m->isShow);
        }
        m->btnContinue->Click();
        EXPECT_EQ(o->gaming, !k.选择) << "continuing leaves a faction choice paused";
        // Drops the panels of this case before the next 开局, so its menu lookup cannot find an old
        // one.
        UIManager::O().Clear();
        Frames();
    }
}

TEST_F(MenuOverBattle, ASavedBattleLoadsFromTheMenuAndADamagedOneLeavesBattleAndMenu) {
    开局();
    GamingPanel* m = 打开菜单();
    ASSERT_NE(m, nullptr);
    m->btnSave->Click();
    m->btnContinue->Click();
    // The first menu must be gone before the second is opened, since a menu decides on opening
    // whether its load button gets an action.
    Frames(30);
    // Opened again: the save is offered.
    m = 打开菜单();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Text(m->btnLoad), "加载-" + o->mapName);
    EXPECT_NE(字色(m->btnLoad), GamingPanel::k灰);

    // The file goes bad while the menu is open: nothing changes but the button.
    const fs::path slot = BinaryDataMgr::PathOf(SaveGame::kSlot);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file, so the press below reads the damaged bytes.
    std::ofstream(slot, std::ios::binary | std::ios::trunc) << "damaged";
    // Loading builds new city objects, so the address of the first one tells whether the battle
    // was replaced. It is compared and not dereferenced.
    城* first = o->listC[0];
    m->btnLoad->Click();
    EXPECT_EQ(o->listC[0], first);
    EXPECT_TRUE(m->isShow);
    EXPECT_EQ(字色(m->btnLoad), GamingPanel::k灰);
    m->btnSave->Click();  // a good save again
    m->btnLoad->Click();
    EXPECT_EQ(o->listC[0], first) << "the greyed button stays inert";

    // A good save loads and the menu goes.
    m->btnContinue->Click();
    Frames(30);
    m = 打开菜单();
    ASSERT_NE(m, nullptr);
    o->st->回合时长 += 100;
    m->btnLoad->Click();
    EXPECT_NE(o->listC[0], first) << "the saved battle's cities";
    // The save was made with the battle paused under the menu, yet the loaded battle runs.
    EXPECT_TRUE(o->gaming);
    EXPECT_FALSE(m->isShow);
}

TEST_F(MenuOverBattle, TheSwitchRowsFlipTheirFieldAndLabel) {
    开局();
    GamingPanel* m = 打开菜单();
    ASSERT_NE(m, nullptr);
    // Ties a button, named by a pointer to member, to the setting it flips. The field is a
    // function that returns a reference, so each read goes through o again and sees the current
    // value.
    struct Row {
        Button* GamingPanel::*button;
        std::function<bool&()> field;
        const char *on, *off;
    };
    // The on text belongs to a true field. Some fields are negated: 不战损比 set to true reads
    // "不显示战损比".
    const Row rows[] = {
        {&GamingPanel::btnBubing, [&]() -> bool& { return o->mode->智能补兵; },
         "不会向兵力已满的己方城市自动出兵", "允许向兵力已满的己方城市自动出兵"},
        {&GamingPanel::btnoldUI, [&]() -> bool& { return o->set->oldUI; }, "使用旧城市UI", "使用新城市UI"},
        {&GamingPanel::btn多兵线, [&]() -> bool& { return o->set->多兵线; }, "允许向多座城市建立路线",
         "只能向唯一城市建立路线"},
        {&GamingPanel::btn试炼撤退, [&]() -> bool& { return o->set->试炼撤退; }, "天道试炼脱离视野撤离城市",
         "天道试炼脱离视野留守城市"},
        {&GamingPanel::btn旧统计, [&]() -> bool& { return o->set->旧统计; }, "显示常驻\r\n统计界面",
         "不显示常驻\r\n统计界面"},
        {&GamingPanel::btn战损比, [&]() -> bool& { return o->set->不战损比; }, "不显示战损比", "显示战损比"},
        {&GamingPanel::btn恢复路线, [&]() -> bool& { return o->set->不恢复路线; }, "夺回城市后\r\n清空路线",
         "夺回城市后\r\n恢复路线"},
    };
    // Ties the table to the panel's own list of switches, so a switch added there fails here until
    // it gets a row.
    ASSERT_EQ(m->boolXs.size(), std::size(rows));
    for (const Row& row : rows) {
        Button* b = m->*row.button;
        // The starting value is read and not assumed, so a changed default does not break the row
        // checks.
        const bool before = row.field();
        EXPECT_EQ(Text(b), before ? row.on : row.off);
        b->Click();
        EXPECT_EQ(row.field(), !before) << row.on;
        EXPECT_EQ(Text(b), !before ? row.on : row.off);
    }
    // The city look switched at once, under the open menu.
    ASSERT_TRUE(o->set->oldUI);
    for (城* c : o->listC) {
        ASSERT_TRUE(c->城底 && c->城横);
        // With oldUI on, each city shows 城底 and hides 城横.
        EXPECT_TRUE(c->城底->activeSelf());
        EXPECT_FALSE(c->城横->activeSelf());
    }
    // Leaving writes the settings into the profile.
    m->btnContinue->Click();
    auto pd = LoadPlayerData();
    // Two checks, as the load can fail and can also succeed with a null profile.
    ASSERT_TRUE(pd && *pd);
    EXPECT_EQ((*pd)->set->多兵线, o->set->多兵线);
    EXPECT_EQ((*pd)->set->不恢复路线, o->set->不恢复路线);
}

TEST_F(MenuOverBattle, TheTimeButtonCyclesItsLabelAndTheDeviceButtonCopiesTheId) {
    开局();
    // Set before the menu opens so that the presses run 0 to 1, 1 to 2, and 2 back to 0; the last
    // one covers the wrap.
    o->mode->时间显示模式 = 0;
    GamingPanel* m = 打开菜单();
    ASSERT_NE(m, nullptr);
    for (int expected : {1, 2, 0}) {
        m->btnTime->Click();
        EXPECT_EQ(o->mode->时间显示模式, expected);
        EXPECT_EQ(Text(m->btnTime), "时间显示为:\r\n" + o->Get时间());
    }
    // Until this press the button shows the version text; afterwards it shows the identifier that
    // was put on the clipboard.
    m->机器码->Click();
    EXPECT_EQ(Text(m->机器码), Device::UniqueIdentifier());
    EXPECT_EQ(widgets::ClipboardText(), Device::UniqueIdentifier());
}

TEST_F(MenuOverBattle, QuitCreditsTheBattleAndShowsTheStartScreen) {
    开局(0, 101, true);
    GamingPanel* m = 打开菜单();
    ASSERT_NE(m, nullptr);
    // Set once the menu has paused the battle, so the clock cannot move on before the quit and the
    // credit is exactly 42.
    o->st->回合时长 = 42;
    auto pd0 = LoadPlayerData();
    ASSERT_TRUE(pd0 && *pd0 && (*pd0)->生涯);
    // Read from disk before quitting, so the check is on the gain and not on a total that other
    // battles may have raised.
    const int64_t before = (*pd0)->生涯->游戏t;
    m->btnQuit->Click();
    EXPECT_FALSE(o->select);
    EXPECT_NE(UIManager::O().GetPanel<BeginPanel>(), nullptr);
    EXPECT_FALSE(m->isShow);
    auto pd = LoadPlayerData();
    ASSERT_TRUE(pd && *pd && (*pd)->生涯);
    EXPECT_EQ((*pd)->生涯->游戏t, before + 42);
}

TEST_F(MenuOverBattle, ARestartedFreeConquestOffersNoCelebrationBeforeTheFactionIsChosen) {
    开局(0, 1, false);
    // The first battle must already have a faction, or the restart would have no old choice to
    // carry over and the check on the celebration would prove nothing.
    ASSERT_NE(o->player, 0);
    GamingPanel* m = 打开菜单();
    ASSERT_NE(m, nullptr);
    m->btnReStart->Click();
    Frames(2);
    ASSERT_TRUE(o->select) << "the fresh free conquest asks for a faction again";
    // Opening the menu closed the earlier HUD, so the one made by the restart has to be looked up.
    hud = UIManager::O().GetPanel<游戏Panel>();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(Shown(hud->庆典)) << "the old battle's faction must not buy a celebration";
    EXPECT_FALSE(Shown(hud->金组));
}

}  // namespace
}  // namespace fh::ui::hud_test
