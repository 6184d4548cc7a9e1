// A battle played through the HUD as a player would: drags on the map through the stage's input under
// the HUD, offers taken by pressing their cards, until victory and the result button.

#include <gtest/gtest.h>

#include "hud_play_fixture.h"

namespace fh::ui::hud_test {
namespace {

TEST_F(HudPlay, DragsUnderTheHudWinTheBattleAndTheResultButtonEndsIt) {
    开局(1, 101);
    in->FitCamera();
    帧({0, 0}, false, 1.f / 60);
    cam->orthographicSize = 9;  // the whole demo map in view
    // The player's side strong enough to win in a few minutes: this plays the HUD, not the balance.
    for (城* c : o->listC)
        if (c->S->所属 == o->player) c->S->兵力 = c->S->基础max = 30000;
    // Half of each garrison per shot, set with the HUD's own button.
    点(hud->出兵比例);
    点(hud->出兵比例);
    ASSERT_FLOAT_EQ(o->出兵比例, 0.5f);
    int offers = 0, dragsSent = 0;
    for (int round = 0; round < 200 && !o->已分胜负(); ++round) {
        if (Shown(hud->奖励.奖励)) {
            点(hud->奖励.卡[0]);
            点(hud->奖励.确定奖励);
            ASSERT_FALSE(Shown(hud->奖励.奖励)) << "the offer is taken by its buttons";
            ++offers;
            continue;
        }
        城* target = 目标();
        ASSERT_NE(target, nullptr);
        for (城* mine : o->listC) {
            if (mine->S->所属 != o->player || mine->S->兵力 < 200) continue;
            const Vec2 a = 像素(mine), b = 像素(target);
            // A city under a control of the HUD is not dragged from; the map keeps every other drag.
            if (widgets::PointerOverUi(a.x, a.y) || widgets::PointerOverUi(b.x, b.y)) continue;
            const size_t before = o->listB.size();
            拖(a, b);
            dragsSent += o->listB.size() > before;
        }
        for (int i = 0; i < 5 && !o->已分胜负(); ++i) 帧({0, 0}, false, 1);
    }
    ASSERT_TRUE(o->success) << "drags sent: " << dragsSent << ", battle time " << o->st->回合时长;
    EXPECT_GT(dragsSent, 0);
    EXPECT_GT(offers, 0);
    ASSERT_TRUE(Shown(hud->终局.胜利));
    // The result button comes 2 s of game time after the decision.
    for (int i = 0; i < 150 && !Shown(hud->终局.结算); ++i) 帧({0, 0}, false, 1.f / 30);
    ASSERT_TRUE(Shown(hud->终局.结算));
    EXPECT_TRUE(Shown(hud->终局.胜利图));
    点(hud->终局.结算);
    EXPECT_FALSE(o->gaming);
    for (int i = 0; i < 30; ++i) 帧({0, 0}, false, 1.f / 60);
    EXPECT_EQ(UIManager::O().GetPanel<游戏Panel>(), nullptr);
}

TEST_F(HudPlay, APressOnAHudButtonDragsNothingOnTheMap) {
    开局(1, 101);
    帧({0, 0}, false, 1.f / 60);
    widgets::UiRoot().RebuildLayout();
    const Vec2 p = hud->暂停->ScreenRect().Center();
    城* target = o->listC[2];
    const size_t before = o->listB.size();
    拖(p, 像素(target));
    EXPECT_EQ(o->listB.size(), before);
    EXPECT_FALSE(in->按下);
    // Released off the button: no click either.
    EXPECT_EQ(Time::timeScale, 1);
    // Pressed and released on it: the button's click, and still no troop.
    点(hud->暂停);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(o->listB.size(), before);
}

}  // namespace
}  // namespace fh::ui::hud_test
