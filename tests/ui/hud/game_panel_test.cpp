// The battle HUD screen: shown by a battle's set-up, drawing the HUD rules' state, its controls turned
// into the rules' calls, the map's drags left alone, and its leaving.

#include "ui/hud/game_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/battle/battle_hud.h"
#include "game/battle/battle_rules.h"
#include "game/battle/buildings.h"
#include "game/battle/city.h"
#include "hud_fixture.h"
#include "records/items.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh::ui::hud_test {
namespace {

using widgets::Button;

// The rules object is reachable in three ways, as the static Current, as the battle's hud and as
// the fixture's r, and these must agree. The panel shares its game object, so rules and screen
// live and go together.
TEST_F(HudWorld, ABattleSetUpShowsTheHudScreenWithItsRules) {
    开局();
    EXPECT_EQ(fh::HudRules::Current(), r);
    EXPECT_EQ(o->hud, r);
    EXPECT_EQ(&r->gameObject(), &hud->gameObject());
    Frames();
    EXPECT_EQ(Text(hud->地图按钮), "演示地图");
    EXPECT_EQ(Text(hud->时间), r->时间文字());
    EXPECT_NE(hud->金->text().find("金 "), std::string::npos);
    EXPECT_TRUE(Shown(hud->右下));
    EXPECT_FALSE(Shown(hud->奖励.奖励));
    // The end banners, pictures and the result button start hidden.
    const widgets::Widget* ends[] = {hud->终局.胜利, hud->终局.胜利1, hud->终局.胜利图, hud->终局.失败图,
                                     hud->终局.结算};
    for (const widgets::Widget* w : ends) EXPECT_FALSE(Shown(w)) << w->name();
}

TEST_F(HudWorld, WithoutTheHookABattleHasNoHudScreen) {
    卸下游戏界面();
    // Starts the battle through the world directly, as there is no panel here from which hud and r
    // could be filled.
    auto map = 演示地图();
    ASSERT_TRUE(world->开局(map, 1, 0));
    Frames(3);
    EXPECT_EQ(UIManager::O().GetPanel<游戏Panel>(), nullptr);
    EXPECT_EQ(fh::HudRules::Current(), nullptr);
    EXPECT_EQ(o->hud, nullptr);
}

TEST_F(HudWorld, TheTutorialShowsOnlyOnMap101AndItsButtonStepsThroughTheLines) {
    struct Case {
        int id;
        bool shown;
    };
    // Mode 1 is kept throughout, so the map id alone decides. The panels are cleared after each
    // case so that the next one reads its own HUD.
    for (const Case c : {Case{101, true}, Case{102, false}, Case{1, false}}) {
        开局(1, c.id);
        Frames();
        EXPECT_EQ(Shown(hud->教程), c.shown) << c.id;
        UIManager::O().Clear();
        Frames();
    }
    开局(1, 101);
    Frames();
    const int n = static_cast<int>(文字::教程.size());
    ASSERT_GT(n, 1);
    EXPECT_EQ(Text(hud->教程), std::string(文字::教程[0]));
    hud->教程->Click();
    EXPECT_EQ(o->教程id, 1);
    EXPECT_EQ(Text(hud->教程), std::string(文字::教程[1]));
    // Jumps to the last line. The next press must wrap the index to 0 and hide the button, instead
    // of reading past the end of the table.
    o->教程id = n - 1;
    hud->教程->Click();
    EXPECT_EQ(o->教程id, 0);
    EXPECT_FALSE(Shown(hud->教程));
}

TEST_F(HudWorld, SpeedButtonsSetTheTimeScaleAndTheirLabels) {
    开局();
    Frames();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(hud->倍速显示->text(), "倍速×1");
    // One press, then the time scale and both labels expected after it. The steps build on each
    // other, so their order matters.
    struct Step {
        Button* 游戏Panel::*button;
        float scale;
        std::string label, pause;
    };
    // Pausing keeps the chosen speed: 1.5, pause, then a step up gives 2, counted from 1.5 and not
    // from 0. A second press on pause brings back 2, and one step down gives 1.5. The label
    // written on resuming uses "×" where the steps use "X".
    const Step steps[] = {
        {&游戏Panel::加速, 1.5f, "倍速X1.5", "||"}, {&游戏Panel::暂停, 0, "倍速X0", ">"},
        {&游戏Panel::加速, 2, "倍速X2", "||"},  // a step button resumes
        {&游戏Panel::暂停, 0, "倍速X0", ">"},       {&游戏Panel::暂停, 2, "倍速×2", "||"},
        {&游戏Panel::减速, 1.5f, "倍速X1.5", "||"},
    };
    for (const Step& s : steps) {
        (hud->*s.button)->Click();
        EXPECT_FLOAT_EQ(Time::timeScale, s.scale) << s.label;
        EXPECT_EQ(hud->倍速显示->text(), s.label);
        EXPECT_EQ(Text(hud->暂停), s.pause) << s.label;
    }
    // The stored level follows the steps, not the pauses: it stands at the level for 1.5 after the
    // last step.
    EXPECT_EQ(o->set->倍速级, 3);
    // Nine presses are more than the table has steps, so both loops run into an end and must stop
    // at 0.2 and at 4 without wrapping.
    for (int i = 0; i < 9; ++i) hud->减速->Click();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    for (int i = 0; i < 9; ++i) hud->加速->Click();
    EXPECT_FLOAT_EQ(Time::timeScale, 4);
}

TEST_F(HudWorld, DispatchButtonsCycleTheSettingsAndSwapTheControlsOfEachMode) {
    开局();
    Frames();
    // The two modes share the same corner: ratio and recall belong to single dispatch, garrison
    // and interval to route mode. Switching must swap the pairs, which is checked on both sides of
    // the press.
    EXPECT_EQ(Text(hud->路线模式), "单次模式");
    EXPECT_TRUE(Shown(hud->出兵比例));
    EXPECT_TRUE(Shown(hud->撤回出兵));
    EXPECT_FALSE(Shown(hud->最低守军));
    EXPECT_FALSE(Shown(hud->出兵间隔));
    // Four presses walk the whole cycle and leave the ratio at 100%, the value the last check of
    // this test relies on.
    const char* 比例[] = {"出兵比例 25%", "出兵比例 50%", "出兵比例 75%", "出兵比例 100%"};
    for (const char* want : 比例) {
        hud->出兵比例->Click();
        EXPECT_EQ(Text(hud->出兵比例), want);
    }
    EXPECT_EQ(Text(hud->领袖亲征), "领袖\r\n坐镇");
    hud->领袖亲征->Click();
    EXPECT_TRUE(o->领袖亲征);
    EXPECT_EQ(Text(hud->领袖亲征), "领袖\r\n亲征");

    hud->路线模式->Click();
    EXPECT_TRUE(o->路线模式);
    EXPECT_EQ(Text(hud->路线模式), "路线模式");
    EXPECT_FALSE(Shown(hud->出兵比例));
    EXPECT_FALSE(Shown(hud->撤回出兵));
    EXPECT_TRUE(Shown(hud->最低守军));
    EXPECT_TRUE(Shown(hud->出兵间隔));
    // The route mode's own march flag is off.
    EXPECT_EQ(Text(hud->领袖亲征), "领袖\r\n坐镇");
    const char* 间隔[] = {"出兵间隔 3s", "出兵间隔 5s", "出兵间隔 10s"};
    for (const char* want : 间隔) {
        hud->出兵间隔->Click();
        EXPECT_EQ(Text(hud->出兵间隔), want);
    }
    // The fourth press wraps from 75% to 0%, so no minimum garrison is part of the cycle.
    const char* 守军[] = {"最低守军 25%", "最低守军 50%", "最低守军 75%", "最低守军 0%"};
    for (const char* want : 守军) {
        hud->最低守军->Click();
        EXPECT_EQ(Text(hud->最低守军), want);
    }
    // A hidden control takes no press.
    hud->出兵比例->Click();
    // Still 1, that is 100%: the press on the hidden button did not move the cycle on.
    EXPECT_EQ(o->出兵比例, 1);
}

TEST_F(HudWorld, TheRecallButtonIsGreyWithoutATroopToRecall) {
    开局();
    Frames();
    // Nothing has marched yet, so there is nothing to recall. The parentheses keep the commas
    // inside the braces from being read as further macro arguments.
    EXPECT_EQ(LabelColor(hud->撤回出兵), (Color{0.5f, 0.5f, 0.5f, 1}));
}

// The setting flips at the press, while the widgets follow when the next frame is drawn. Each half
// therefore checks the old picture first, then runs a frame and checks the new one.
TEST_F(HudWorld, CollapsingAndExpandingTheCityWaitOneFrame) {
    开局();
    Frames();
    城* c = o->listC[0];
    o->更换选城(c);
    Frames();
    ASSERT_TRUE(Shown(hud->右上));
    EXPECT_TRUE(Shown(hud->右上显示));
    EXPECT_FALSE(Shown(hud->展开城市));
    EXPECT_NE(hud->城市信息->text().find(std::string(std::string_view(c->S->nameX))), std::string::npos);

    hud->收起城市->Click();
    EXPECT_TRUE(o->set->隐藏城市);
    EXPECT_TRUE(Shown(hud->右上显示));  // still this frame
    Frames();
    EXPECT_FALSE(Shown(hud->右上显示));
    EXPECT_TRUE(Shown(hud->展开城市));

    hud->展开城市->Click();
    EXPECT_FALSE(o->set->隐藏城市);
    EXPECT_TRUE(Shown(hud->展开城市));
    Frames();
    EXPECT_FALSE(Shown(hud->展开城市));
    EXPECT_TRUE(Shown(hud->右上显示));
}

TEST_F(HudWorld, TheClockButtonHidesTheHudAndBringsItBackAsTheSettingSays) {
    // Run with the city details open and collapsed, because showing the HUD again must restore
    // whichever of the two the setting names and not simply show everything.
    for (bool 隐藏城市 : {false, true}) {
        开局();
        o->set->隐藏城市 = 隐藏城市;
        Frames();
        o->更换选城(o->listC[0]);
        Frames();
        EXPECT_EQ(hud->时间->position(), (Vec2{12, -66}));
        hud->时间->Click();
        EXPECT_TRUE(r->隐藏);
        // The cast gives the braced list a single element type, which a range-for over such a list
        // needs.
        for (const widgets::Widget* w :
             {static_cast<widgets::Widget*>(hud->地图按钮), hud->右上, hud->右下, hud->左上, hud->金组})
            EXPECT_FALSE(Shown(w)) << w->name();
        // With the map button hidden the clock moves up from -66 to -12, and it returns when the
        // HUD does.
        EXPECT_EQ(hud->时间->position(), (Vec2{12, -12}));
        hud->时间->Click();
        EXPECT_FALSE(r->隐藏);
        EXPECT_TRUE(Shown(hud->右上));
        EXPECT_TRUE(Shown(hud->右下));
        EXPECT_TRUE(Shown(hud->左上));
        EXPECT_EQ(Shown(hud->右上显示), !隐藏城市);
        EXPECT_EQ(Shown(hud->展开城市), 隐藏城市);
        EXPECT_EQ(hud->时间->position(), (Vec2{12, -66}));
        UIManager::O().Clear();
        Frames();
    }
}

TEST_F(HudWorld, HintLinesLiveInGameTimeAndStandStillWhilePaused) {
    开局();
    Frames();
    hudcall::提示("宛城失守", 20);
    hudcall::提示("平常消息", 3);
    Frames();
    ASSERT_EQ(hud->sv提示->content()->child_count(), 2u);
    auto* first = hud->sv提示->content()->child(0)->Find<widgets::Label>("t");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "宛城失守");
    hud->暂停->Click();
    // 1800 frames of a sixtieth are 30 s, longer than the life of either line, so a line timed in
    // real time would vanish here.
    for (int i = 0; i < 60 * 30; ++i) world->帧(1.f / 60);
    EXPECT_EQ(hud->sv提示->content()->child_count(), 2u);
    hud->暂停->Click();
    // Past the default life of 10 s: the ordinary line goes, the 20 s line stays.
    for (int i = 0; i < 60 * 12; ++i) world->帧(1.f / 60);
    ASSERT_EQ(hud->sv提示->content()->child_count(), 1u);
    EXPECT_EQ(hud->sv提示->content()->child(0)->Find<widgets::Label>("t")->text(), "宛城失守");
    // Together with the 12 s above this makes 21 s of running time, just past the 20 s of the
    // remaining line.
    for (int i = 0; i < 60 * 9; ++i) world->帧(1.f / 60);
    EXPECT_EQ(hud->sv提示->content()->child_count(), 0u);
}

TEST_F(HudWorld, EmptyPartsOfTheHudLeaveTheMapItsDrags) {
    开局();
    Frames();
    o->更换选城(o->listC[0]);
    hudcall::提示("一条消息", 3);
    Frames();
    // Hit tests and ScreenRect depend on the layout, so it is brought up to date after the new
    // hint and selection and before any point is measured.
    widgets::UiRoot().RebuildLayout();
    // The screen's centre, between the groups, and a hint line over the map.
    const widgets::Rect hint = hud->sv提示->content()->child(0)->ScreenRect();
    const Vec2 empty[] = {{640, 360}, {640, 300}, {200, 400}, {1000, 520}, {hint.Center()}};
    for (Vec2 p : empty) EXPECT_FALSE(widgets::PointerOverUi(p.x, p.y)) << p.x << "," << p.y;
    // The counter-check: real buttons do catch the pointer, so a hit test that answers false
    // everywhere would fail here.
    for (Button* b : {hud->暂停, hud->路线模式, hud->时间, hud->收起城市})
        EXPECT_TRUE(widgets::PointerOverUi(b->ScreenRect().Center().x, b->ScreenRect().Center().y))
            << b->name();
}

TEST_F(HudWorld, FreeConquestChoosesAFactionOnlyOnceOneWasTapped) {
    开局(0);
    Frames();
    EXPECT_TRUE(o->select);
    EXPECT_TRUE(Shown(hud->选择国家));
    EXPECT_TRUE(Shown(hud->观察者));
    EXPECT_FALSE(Shown(hud->路线模式));
    EXPECT_FALSE(Shown(hud->金组));
    EXPECT_EQ(LabelColor(hud->选择国家), (Color{0.5f, 0.5f, 0.5f, 1}));
    // No faction has been tapped, so the grey button must leave both the choice and the pause as
    // they are.
    hud->选择国家->Click();
    EXPECT_TRUE(o->select);
    EXPECT_FALSE(o->gaming);

    // Stands for a tap on the map. It merely marks faction 2, which turns the button green and
    // names it; o->player changes with the press that confirms.
    r->地图选国(2);
    Frames();
    EXPECT_EQ(Text(hud->选择国家), "选择" + o->G(2)->nameX);
    EXPECT_EQ(LabelColor(hud->选择国家), (Color{0, 0.9f, 0, 1}));
    hud->选择国家->Click();
    EXPECT_FALSE(o->select);
    EXPECT_TRUE(o->gaming);
    EXPECT_EQ(o->player, 2);
    EXPECT_FALSE(Shown(hud->选择国家));
    EXPECT_TRUE(Shown(hud->路线模式));
    EXPECT_TRUE(Shown(hud->金组));
}

TEST_F(HudWorld, TheCelebrationStaysHiddenUntilAFactionIsChosenAfterAnEarlierBattle) {
    // Set before the battle starts, so the set-up itself has to clear it. The assertion on 0
    // further down confirms this before the button is looked at.
    o->player = 1;  // the faction the player led in the battle before
    auto map = 演示地图();
    map->player = 0;  // a free-conquest map: the player picks a faction on it
    ASSERT_TRUE(world->开局(map, 0, 0));
    // The battle was started on the world with an edited map, so hud and r are filled in by hand.
    hud = UIManager::O().GetPanel<游戏Panel>();
    ASSERT_NE(hud, nullptr);
    r = hud->rules();
    ASSERT_EQ(o->player, 0);
    Frames();
    EXPECT_FALSE(Shown(hud->庆典));
    r->地图选国(2);
    hud->选择国家->Click();
    Frames();
    EXPECT_TRUE(Shown(hud->庆典));
}

TEST_F(HudWorld, ObservingHidesTheDispatchControlsAndTheGold) {
    开局(0);
    Frames();
    hud->观察者->Click();
    EXPECT_TRUE(o->观察者);
    // Observing starts the battle with no faction, player 0, which is why neither dispatch
    // controls nor gold have anything to act on.
    EXPECT_EQ(o->player, 0);
    EXPECT_TRUE(o->gaming);
    EXPECT_FALSE(Shown(hud->右下));
    EXPECT_FALSE(Shown(hud->金组));
}

TEST_F(HudWorld, TheLegacyRankingListShowsWithItsSettingAndItsSwitches) {
    开局();
    Frames();
    EXPECT_FALSE(Shown(hud->排行.svLeft));
    EXPECT_FALSE(Shown(hud->排行.左上按钮));
    o->set->旧统计 = true;
    // The ranking is worked out by the rules and drawn by the screen, so it is refreshed here
    // before the frame that should show it.
    r->势力强弱统计();
    Frames();
    ASSERT_TRUE(Shown(hud->排行.svLeft));
    EXPECT_TRUE(Shown(hud->排行.左上按钮));
    const size_t n = r->统计s.size();
    ASSERT_GT(n, 0u);
    ASSERT_EQ(hud->排行.svLeft->content()->child_count(), n);
    // Each row takes 60 and the list 30 more, all scaled: two rows would give 150 times k比例.
    EXPECT_FLOAT_EQ(hud->排行.svLeft->size().y, (60.f * static_cast<float>(n) + 30) * 排行榜::k比例);
    // Looks the first row up anew on each call, since a press on a switch may rebuild the rows and
    // leave a kept pointer dangling.
    auto first = [&] {
        auto* e = dynamic_cast<widgets::Image*>(hud->排行.svLeft->content()->child(0));
        return std::make_pair(e->tint(), e->Find<widgets::Label>("t")->text());
    };
    EXPECT_EQ(first().first, r->统计s[0].底色);
    EXPECT_NE(first().second.find("/月"), std::string::npos);
    hud->排行.统计领地->Click();
    EXPECT_EQ(r->统计mode, 1);
    EXPECT_NE(first().second.find("城 "), std::string::npos);
    hud->排行.统计外交->Click();
    EXPECT_EQ(r->统计mode, 2);
    EXPECT_EQ(first().second, r->统计s[0].text);
}

TEST_F(HudWorld, ARewardOfferPausesAndTakingItResumes) {
    开局();
    Frames();
    // A speed other than 1 is chosen first, so the last check can tell a restored 1.5 from a plain
    // reset to 1.
    hud->加速->Click();
    ASSERT_TRUE(hudcall::生成奖励());
    Frames();
    EXPECT_EQ(Time::timeScale, 0);
    ASSERT_TRUE(Shown(hud->奖励.奖励));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hud->奖励.描述[i]->text(), r->奖励s[i].描述);
        EXPECT_FALSE(hud->奖励.描述[i]->text().empty());
        // No picture files here: the icon's own colour and glyph stand in.
        EXPECT_EQ(hud->奖励.图[i]->tint(), r->奖励s[i].图标.底色);
        EXPECT_EQ(hud->奖励.字[i]->text(), r->奖励s[i].图标.字);
    }
    // Take without a pick does nothing.
    EXPECT_EQ(LabelColor(hud->奖励.确定奖励), (Color{0.5f, 0.5f, 0.5f, 1}));
    hud->奖励.确定奖励->Click();
    EXPECT_TRUE(Shown(hud->奖励.奖励));
    // Keeps its own reference to the second offer, so it can still be compared after the offer has
    // been taken and closed.
    const Ref<技能> picked = (*o->lj)[1];
    hud->奖励.卡[1]->Click();
    // The rules count the pick from one: card index 1 is stored as 2.
    EXPECT_EQ(r->已选奖励, 2);
    EXPECT_TRUE(Shown(hud->奖励.边[1]));
    EXPECT_FALSE(Shown(hud->奖励.边[0]));
    EXPECT_EQ(LabelColor(hud->奖励.确定奖励), (Color{0, 0.9f, 0, 1}));
    hud->奖励.确定奖励->Click();
    EXPECT_FALSE(Shown(hud->奖励.奖励));
    EXPECT_EQ(o->jc->已选奖励, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.5f);
    // Looks for the very same skill object in the leader's list, by reference and not by content.
    bool held = false;
    for (const auto& j : *o->Gx(o->player)->p->lj) held = held || j == picked;
    // An immediate reward acts at once and is not kept.
    EXPECT_TRUE(held || picked->条件s.Count() > 0);
}

TEST_F(HudWorld, TheFreeRefreshDrawsAgainAndDelaysTheNextOffer) {
    开局();
    Frames();
    hudcall::生成奖励();
    Frames();
    // Noted before the refresh, since the check is on the 10 added and not on a fixed delay. The
    // game stays paused because the three new offers are still waiting.
    const float delay = o->st->奖励延迟;
    hud->奖励.刷新奖励->Click();
    EXPECT_FLOAT_EQ(o->st->奖励延迟, delay + 10);
    EXPECT_EQ(o->lj.Count(), 3);
    EXPECT_TRUE(Shown(hud->奖励.奖励));
    EXPECT_EQ(Time::timeScale, 0);
}

TEST_F(HudWorld, ThePaidRefreshShowsItsPriceAndWhetherItCanBePaid) {
    开局();
    Frames();
    struct Case {
        int held;
        std::vector<std::string> labels;  // after each press
        int left;
    };
    // With 300 held, the first press costs 100 and leaves 200, the second costs 200 and leaves 0,
    // and the third is refused. With 150 held, the first leaves 50, which does not cover the 200
    // then asked, so 50 remain.
    const Case cases[] = {
        {0, {"刷新奖励\r\n将印不足"}, 0},
        {300, {"刷新奖励\r\n花费200", "刷新奖励\r\n花费300", "刷新奖励\r\n将印不足"}, 0},
        {150, {"刷新奖励\r\n花费200", "刷新奖励\r\n将印不足"}, 50},
    };
    for (const Case& c : cases) {
        auto loaded = LoadPlayerData();
        ASSERT_TRUE(loaded) << loaded.message();
        Ref<PlayerData> pd = loaded.value();
        // A load can succeed without there being a profile, in which case a new one is made. The
        // item table may be missing as well and is created below.
        if (!pd) {
            auto made = PlayerData::CreateNewPlayerData();
            ASSERT_TRUE(made) << made.message();
            pd = made.value();
        }
        if (!pd->items) pd->items = New<SerizlizerDictionary<int, int>>();
        // The balance is stored under item 1, the id that Item::GetNum reads back at the end of
        // the case. It must be saved before the offer appears, because the button's colour and the
        // balance text are checked right after.
        pd->items->Set(1, c.held);
        ASSERT_TRUE(SavePlayerData(pd));
        // The price climbs with each paid refresh, so the count and the label go back to the
        // start. Otherwise the 150 case would begin at the price the 300 case ended with.
        o->jc->已用将印刷新 = 0;
        hudcall::将印刷新label("刷新奖励\r\n花费100");
        hudcall::生成奖励();
        Frames();
        EXPECT_EQ(Text(hud->奖励.将印刷新奖励), "刷新奖励\r\n花费100");
        EXPECT_EQ(LabelColor(hud->奖励.将印刷新奖励),
                  c.held >= 100 ? (Color{0, 0.9f, 0, 1}) : (Color{0.5f, 0.5f, 0.5f, 1}))
            << c.held;
        EXPECT_EQ(hud->奖励.将印余额->text(), "将印 " + std::to_string(c.held));
        for (const std::string& want : c.labels) {
            hud->奖励.将印刷新奖励->Click();
            EXPECT_EQ(Text(hud->奖励.将印刷新奖励), want) << c.held;
        }
        EXPECT_EQ(Item::GetNum(1), c.left) << c.held;
        // Takes a reward to close the offer, so the next case makes its own from a running game.
        hud->奖励.卡[0]->Click();
        hud->奖励.确定奖励->Click();
        Frames();
    }
}

// The price is read back from the label's text. A label without digits gives 0, be it the refusal
// text, an empty label or the word for the cost with nothing after it.
TEST_F(HudWorld, PriceLabelsReadTheirNumber) {
    struct Case {
        const char* label;
        int price;
    };
    for (const Case c : {Case{"刷新奖励\r\n花费100", 100}, Case{"刷新奖励\r\n花费2300", 2300},
                         Case{"刷新奖励\r\n将印不足", 0}, Case{"", 0}, Case{"花费", 0}})
        EXPECT_EQ(价签价格(c.label), c.price) << c.label;
}

TEST_F(HudWorld, AnOfferMadeBeforeTheHudsFirstFrameKeepsTheGamePaused) {
    开局();
    // No frame has run yet, so the HUD's start-up comes after the pause. It must not put the time
    // scale back to its normal value while the offer is open.
    hudcall::生成奖励();
    EXPECT_EQ(Time::timeScale, 0);
    Frames();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Shown(hud->奖励.奖励));
}

TEST_F(HudWorld, VictoryAndDefeatShowTheirBannersAndTheResultEndsAtTheSettlement) {
    // The outcome and the colours of the two stacked banner texts, the front one and the one
    // behind it.
    struct Case {
        bool won;
        Color c, c1;
    };
    for (const Case k : {Case{true, {1, 0.92156863f, 0.015686275f, 1}, {0.6f, 0.6f, 0.6f, 1}},
                         Case{false, {0.6f, 0.6f, 0.6f, 1}, {0, 0, 0, 1}}}) {
        开局();
        Frames();
        // The fraction is cut off, not rounded: 95.7 must read 95s.
        o->st->回合时长 = 95.7f;
        // An open offer holds the game at scale 0. The end of the battle must close it and set the
        // scale to 1, or the game-time delay before the result button would not pass.
        hudcall::生成奖励();
        if (k.won)
            hudcall::胜利处理("刘备");
        else
            hudcall::失败处理();
        Frames();
        ASSERT_TRUE(Shown(hud->终局.胜利)) << k.won;
        EXPECT_TRUE(Shown(hud->终局.胜利1));
        EXPECT_EQ(hud->终局.胜利->text(), hud->终局.胜利1->text());
        EXPECT_NE(hud->终局.胜利->text().find("95s"), std::string::npos);
        EXPECT_EQ(hud->终局.胜利->color(), k.c);
        EXPECT_EQ(hud->终局.胜利1->color(), k.c1);
        EXPECT_FALSE(Shown(hud->奖励.奖励));
        EXPECT_FALSE(Shown(hud->终局.结算));
        EXPECT_EQ(Time::timeScale, 1);
        // The manager shows the result button and the picture 2 s of game time later.
        for (int i = 0; i < 60 * 3; ++i) world->帧(1.f / 60);
        ASSERT_TRUE(Shown(hud->终局.结算)) << k.won;
        EXPECT_EQ(Shown(hud->终局.胜利图), k.won);
        EXPECT_EQ(Shown(hud->终局.失败图), !k.won);
        hud->终局.结算->Click();
        EXPECT_FALSE(o->gaming);
        // Leaving takes effect in the rules at once, while the panel lives on until its fade is
        // over. The frames that follow let it finish, and Current is null afterwards.
        EXPECT_TRUE(hud->FadingOut());
        EXPECT_TRUE(r->已离开);
        Frames(30);
        EXPECT_EQ(UIManager::O().GetPanel<游戏Panel>(), nullptr);
        EXPECT_EQ(fh::HudRules::Current(), nullptr);
    }
}

TEST_F(HudWorld, TheTrialBarsFollowTheRulesSizes) {
    开局(3);
    Frames();
    ASSERT_TRUE(Shown(hud->终局.进度组));
    struct Case {
        int elim;
        float t;
        float bar, bart;
    };
    // The rules give sizes on a scale of 1000: three eliminations make 375 and four make 500, so
    // 125 apiece. The screen turns that into a share of k条宽.
    for (const Case c : {Case{0, 0, 0, 0}, Case{3, 450, 375, 499}, Case{4, 899, 500, 998}}) {
        o->jc->胜利进度s = c.elim;
        o->st->回合时长 = c.t;
        // The fields were written directly, so the sizes are worked out again before the frame
        // that draws them.
        r->进度更改();
        Frames();
        EXPECT_FLOAT_EQ(hud->终局.进度->size().x, c.bar / 1000 * 终局横幅::k条宽) << c.elim;
        EXPECT_FLOAT_EQ(hud->终局.进度t->size().x, c.bart / 1000 * 终局横幅::k条宽) << c.t;
    }
    // The next battle, after this HUD was left, is no trial.
    r->退出();
    开局(1);
    Frames();
    EXPECT_FALSE(Shown(hud->终局.进度组));
}

TEST_F(HudWorld, TheHudKeepsTheDeviceAwakeUntilItIsLeft) {
    // Set before the battle, because the HUD notes the current value before it switches sleep off.
    // A note taken afterwards would hold the never-sleep value, and leaving would not bring back
    // 120.
    Device::SetSleepTimeout(120);
    开局();
    Frames();
    EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
    EXPECT_EQ(r->手机原始睡眠设置, 120);
    r->退出();
    EXPECT_EQ(Device::SleepTimeout(), 120);
}

TEST_F(HudWorld, ANewBattleWhileTheHudFadesOutGetsAFreshHud) {
    开局();
    Frames();
    r->退出();
    EXPECT_TRUE(hud->FadingOut());
    // Kept just to compare addresses; the old rules are not used again.
    fh::HudRules* old = r;
    开局();
    EXPECT_NE(r, old);
    EXPECT_FALSE(hud->FadingOut());
    // Longer than a fade lasts, so the removal begun by the earlier leaving would have happened by
    // now if the new battle had not stopped it.
    Frames(30);
    ASSERT_EQ(UIManager::O().GetPanel<游戏Panel>(), hud);
    hudcall::提示("新的一局", 3);
    EXPECT_EQ(r->提示s.size(), 1u);
}

TEST_F(HudWorld, ShowingTheHudAgainDuringItsFadeLetsTheBattleReachIt) {
    开局();
    Frames();
    r->退出();
    hudcall::提示("离开时", 3);
    // Once left, the rules take no more messages, even though the panel is still on screen.
    EXPECT_TRUE(r->提示s.empty());
    // Showing a panel in mid-fade revives the same one. After a frame its rules count as present
    // again and the next hint arrives.
    EXPECT_EQ(UIManager::O().ShowPanel<游戏Panel>(), hud);
    Frames();
    EXPECT_FALSE(r->已离开);
    hudcall::提示("回来了", 3);
    EXPECT_EQ(r->提示s.size(), 1u);
}

TEST_F(HudWorld, BuildingsTheOneKeyBuildAndCampsActThroughTheirButtons) {
    开局(1, 1);
    Frames();
    o->mode->禁止兵种 = false;
    城* mine = nullptr;
    for (城* c : o->listC)
        if (c->S->所属 == o->player && !mine) mine = c;
    ASSERT_NE(mine, nullptr);
    国x* g = o->Gx(o->player);
    // Plenty for everything bought below, so no press can fail for lack of gold.
    g->金 = 1000000;
    o->更换选城(mine);
    Frames();
    ASSERT_TRUE(Shown(hud->sv建筑));
    ASSERT_TRUE(mine->S->Bds && mine->S->Bds->size() == 8);
    EXPECT_EQ(Text(hud->建筑条目s[0].btnSelf), "水利");
    // Read and not assumed, so the toggle is checked from either starting value.
    const bool 描述 = o->set->建筑描述;
    EXPECT_EQ(Shown(hud->建筑条目s[0].描述), 描述);
    hud->建筑描述->Click();
    EXPECT_EQ(Shown(hud->建筑条目s[0].描述), !描述);
    // Rows count from zero and building ids from one, so row 1 carries the text of building 2, the
    // granary.
    EXPECT_EQ(hud->建筑条目s[1].描述->text(), fh::HudRules::建筑说明(2));

    const int before = 建筑规则::建筑总数(*mine);
    hud->建筑条目s[0].btnSelf->Click();
    Frames();
    EXPECT_EQ((*mine->S->Bds)[0]->level, 1);
    EXPECT_EQ(建筑规则::建筑总数(*mine), before + 1);
    EXPECT_TRUE(Shown(hud->建筑条目s[0].对勾));
    EXPECT_FALSE(Shown(hud->建筑条目s[1].对勾));

    hud->一键开启->Click();
    ASSERT_TRUE(Shown(hud->一键bk));
    // Raises the limit of buildings per city to 2, so a city that already has one still gets
    // another from the one-key build.
    hud->建筑max加->Click();
    EXPECT_EQ(hud->建筑max值->text(), "2");
    EXPECT_EQ(Text(hud->一键建筑条目s[1]), "粮仓");
    // Worked out before the press, because building changes the very totals the condition looks
    // at. A city is due if it has at most one building and no granary.
    std::vector<std::pair<城*, bool>> due;  // player cities and whether the granary is due
    for (城* c : o->listC)
        if (c->S->所属 == o->player)
            due.emplace_back(c, 建筑规则::建筑总数(*c) <= 1 && 默认建筑().有建筑(*c, 2) == 0);
    hud->一键建筑条目s[1]->Click();
    for (auto [c, d] : due) {
        if (d) {
            EXPECT_EQ(默认建筑().有建筑(*c, 2), 1) << c->S->nameX.str();
        }
    }
    // The selected city got its first building above, and with the limit at 2 the granary still
    // fits.
    EXPECT_EQ((*mine->S->Bds)[1]->level, 1);
    hud->一键开启->Click();
    EXPECT_FALSE(Shown(hud->一键bk));

    hud->兵种->Click();
    ASSERT_TRUE(Shown(hud->兵种bk));
    ASSERT_TRUE(Shown(hud->兵种营条目s[5].btnSelf));
    // Taken after the buildings were paid for, so the difference below is the camp's 8000 alone.
    // Unlike the building rows, camp row 1 stands for 兵种 1.
    const int64_t gold = g->金;
    hud->兵种营条目s[1].btnSelf->Click();
    Frames();
    EXPECT_EQ(mine->S->兵种, 1);
    EXPECT_EQ(g->金, gold - 8000);
    EXPECT_EQ(Text(hud->兵种), "骑兵营");
    EXPECT_TRUE(Shown(hud->兵种营条目s[1].对勾));
    EXPECT_FALSE(Shown(hud->兵种营条目s[0].对勾));
    hud->兵种关->Click();
    EXPECT_TRUE(Shown(hud->兵种bk));  // closes a frame later
    Frames(2);
    EXPECT_FALSE(Shown(hud->兵种bk));
}

TEST_F(HudWorld, TheCelebrationChoiceOpensOnlyWhileNoneRunsAndItsButtonsBuy) {
    struct Case {
        int64_t spare;  // gold above the price
        bool running;   // a free celebration runs before the press
        bool opens, bought;
    };
    // One coin short, -1, opens the choice but buys nothing. Enough gold does not help while a
    // celebration runs: the choice does not open at all.
    for (const Case& c : {Case{4000, false, true, true}, Case{-1, false, true, false},
                          Case{4000, true, false, false}}) {
        // Cleared at the top of the loop and not at its end, because the case that does not open
        // leaves through continue.
        UIManager::O().Clear();
        Frames();
        开局(1, 1);
        Frames();
        国x* g = o->Gx(o->player);
        // A leader with a skill: a leader without any gets no celebration time.
        auto j = New<技能>();
        j->效果s->push_back(New<效果>(1, true, std::vector<float>{0.1f}));
        g->p->lj->push_back(j);
        if (c.running) r->庆典后处理(2, true, 15);
        const int64_t price = 庆典花费();
        // Set relative to the price this battle asks, so the cases hold whatever that price is.
        const int64_t gold = g->金 = price + c.spare;
        const int ops = o->jc->操作次数;
        hud->庆典->Click();
        ASSERT_EQ(Shown(hud->庆典bk), c.opens) << c.spare << c.running;
        if (!c.opens) continue;
        EXPECT_EQ(Text(hud->庆典2), "战争庆典");
        hud->庆典2->Click();
        EXPECT_EQ(g->金, c.bought ? gold - price : gold);
        EXPECT_EQ(o->jc->当前庆典, c.bought ? 2 : 0);
        EXPECT_EQ(o->jc->操作次数, ops + (c.bought ? 1 : 0));
        // Short of gold the choice stays open; a bought one closes it and labels the button.
        EXPECT_EQ(Shown(hud->庆典bk), !c.bought);
        if (c.bought) {
            EXPECT_EQ(Text(hud->庆典), "战争庆典\r\n剩余15秒");
        }
        // Closed in both cases, for different reasons: after a purchase the running celebration
        // keeps the choice from opening, and after a refusal this press shuts the one still open.
        hud->庆典->Click();
        EXPECT_FALSE(Shown(hud->庆典bk));
    }
}

TEST_F(HudWorld, ThePolicyButtonCyclesTheSelectedOwnCity) {
    开局(1, 1);
    Frames();
    城* mine = nullptr;
    城* other = nullptr;
    // The conditional yields one of the two variables itself, which is then assigned, so each ends
    // up holding the last city of its kind.
    for (城* c : o->listC) (c->S->所属 == o->player ? mine : other) = c;
    ASSERT_TRUE(mine && other);
    o->mode->禁止政策 = false;
    // The switch above is a plain field; this call makes the HUD rules take it up, and the policy
    // button depends on it.
    r->mode调节();
    mine->S->政策 = 0;
    other->S->政策 = 2;
    o->更换选城(mine);
    Frames();
    ASSERT_TRUE(Shown(hud->政策));
    ASSERT_EQ(o->所选城, mine);
    EXPECT_EQ(Text(hud->政策), "政策——征兵");
    hud->政策->Click();
    EXPECT_EQ(mine->S->政策, 1);
    EXPECT_EQ(Text(hud->政策), "政策——人口");
    o->更换选城(other);
    Frames();
    // The selected city belongs to someone else: its policy is shown, but the press must leave it
    // at 2.
    hud->政策->Click();
    EXPECT_EQ(other->S->政策, 2);
    EXPECT_EQ(Text(hud->政策), "政策——筑城");
}

TEST_F(HudWorld, TheSkillButtonCastsAndShowsItsCooldown) {
    开局(1, 1);
    Frames();
    国x* g = o->Gx(o->player);
    // The leader is given a castable skill made by hand, so the test does not depend on which
    // skills the map's leaders own.
    auto j = New<技能>();
    j->id = 3001;
    j->效果s->push_back(New<效果>(0, false, std::vector<float>{-1, 0, 1, 0}));
    j->效果s->push_back(New<效果>(102, false, std::vector<float>{200, 1}));
    g->p->lj->push_back(j);
    // The skill was added behind the HUD's back, so the corner buttons are worked out again before
    // the button can appear.
    r->右下按钮调节();
    Frames();
    ASSERT_TRUE(Shown(hud->技能btn));
    // Without a selected city the press gives a hint and casts nothing, which is why the cast
    // count is still 0 before the city is chosen.
    hud->技能btn->Click();
    EXPECT_EQ(r->提示s.back().text, "需要先选取目标城市");
    EXPECT_EQ(g->sk_num, 0);
    o->更换选城(o->listC[0]);
    hud->技能btn->Click();
    EXPECT_EQ(g->sk_num, 1);
    const float cd = (*o->st->cd)[0];
    EXPECT_GT(cd, 0);
    Frames();
    Frames();  // the screen draws the count the rules made in the frame before
    EXPECT_FALSE(r->技能按钮.cd.empty());
    EXPECT_EQ(hud->技能cd->text(), r->技能按钮.cd);
    // Just after the cast most of the cooldown remains, so the cover must still be largely full.
    EXPECT_GT(hud->技能遮挡->fill_amount(), 0.7f);
    EXPECT_NEAR(hud->技能遮挡->fill_amount(), r->技能按钮.遮挡, 1e-3);
    hud->技能btn->Click();
    EXPECT_EQ(r->提示s.back().text, "技能正在冷却");
    // The count stays at 1: a press during the cooldown is answered with a hint and does not cast
    // a second time.
    EXPECT_EQ(g->sk_num, 1);
}

}  // namespace
}  // namespace fh::ui::hud_test
