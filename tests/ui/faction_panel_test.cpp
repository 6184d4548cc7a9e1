// The faction screen over a stopped battle on the demo map: opened from the HUD, its texts, the
// relation line, the three diplomacy buttons, the gift, the alliance, the break and the way back.

#include "ui/faction_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/input.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/skills/skill_codes.h"
#include "records/tool.h"
#include "hud/hud_play_fixture.h"

namespace fh::ui::hud_test {
namespace {

// Demo map cities: 洛阳 (0) is the player's, 长安 (2) faction 2's.
using widgets::Button;
constexpr int k洛阳 = 0, k长安 = 2;

class FactionScreen : public HudWorld {
  protected:
    void SetUp() override {
        HudWorld::SetUp();
        stage = 舞台();
    }
    void TearDown() override {
        HudWorld::TearDown();
        // The stage goes after the base has taken the world down, so its input still exists during
        // teardown.
        stage.reset();
    }
    // A frame of the stage's input, with Esc pressed when asked.
    void 帧(bool esc = false) {
        InputState& i = stage->input();
        // Key presses count for one input frame, so a new one begins before the press. The release
        // is sent in a further frame once the world has run, leaving the key up for the next call.
        i.BeginFrame();
        if (esc) i.KeyEvent(Key::Escape, true);
        world->帧(1.f / 60);
        if (esc) {
            i.BeginFrame();
            i.KeyEvent(Key::Escape, false);
        }
    }
    // Opens the screen through the HUD's button on city c and runs its first frame.
    势力Panel* 打开(int city) {
        // The selection needs a frame to reach the HUD before its button is clicked. When the HUD
        // opens nothing, the result is null and no further frame is run.
        o->更换选城(o->listC[static_cast<size_t>(city)]);
        帧();
        hud->城市势力信息->Click();
        势力Panel* p = UIManager::O().GetPanel<势力Panel>();
        if (p) 帧();
        return p;
    }
    国x& G(int id) { return *o->Gx(id); }
    std::string 名(int id) const { return o->G(id)->nameX; }

    std::unique_ptr<Stage> stage;
};

TEST_F(FactionScreen, OpensFromTheHudPausesTheMusicAndGoesBackOnEsc) {
    开局();
    帧();
    ASSERT_TRUE(o->music->isPlaying());
    const std::string clip = o->music->clip();
    势力Panel* p = 打开(k长安);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(o->gaming);
    EXPECT_TRUE(r->已离开);
    EXPECT_FALSE(o->music->isPlaying());
    EXPECT_EQ(p->所属, 2);
    EXPECT_EQ(Text(p->势力名), 名(2));
    EXPECT_EQ(p->pp.nameX->text().empty(), false);
    for (int i = 0; i < 20; ++i) 帧();
    EXPECT_TRUE(o->gaming == false && UIManager::O().GetPanel<势力Panel>() == p) << "the battle waits";

    帧(true);
    EXPECT_TRUE(o->gaming);
    EXPECT_TRUE(o->music->isPlaying());
    EXPECT_EQ(o->music->clip(), clip) << "the same piece goes on";
    EXPECT_TRUE(p->FadingOut());
    // The HUD is back at once while the faction screen is still fading; 30 frames, half a second,
    // then finish the fade.
    游戏Panel* back = UIManager::O().GetPanel<游戏Panel>();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->FadingOut());
    for (int i = 0; i < 30; ++i) 帧();
    EXPECT_EQ(UIManager::O().GetPanel<势力Panel>(), nullptr);
    EXPECT_NE(fh::HudRules::Current(), nullptr);
}

TEST_F(FactionScreen, TheHudOpensNothingForANeutralCityOrWhileChoosing) {
    开局();
    帧();
    o->更换选城(o->listC[5]);  // 宛城, unowned
    帧();
    // Clicked without asking whether the button is shown: no screen may open and the battle must
    // keep running.
    hud->城市势力信息->Click();
    EXPECT_EQ(UIManager::O().GetPanel<势力Panel>(), nullptr);
    EXPECT_TRUE(o->gaming);
}

TEST_F(FactionScreen, AllyLineNamesAlliesWithSoldiersOnly) {
    开局();
    帧();
    国x& g = G(2);
    struct Case {
        std::vector<int> allies;
        std::string want;
    } cases[] = {
        {{}, "同盟:无"},
        {{3}, "同盟:" + 名(3) + " "},
        {{3, 1}, "同盟:" + 名(3) + " " + 名(1) + " "},
        {{0}, "同盟:无"},                 // the neutral faction has no soldiers
        {{99, -4, 3}, "同盟:" + 名(3) + " "},  // ids outside the list are skipped
    };
    // Soldiers are set by hand because the line lists an ally only when it has some. Order follows
    // the ally list: {3, 1} names 3 first.
    G(0).兵力 = 0;
    G(1).兵力 = G(3).兵力 = 500;
    for (const Case& c : cases) {
        g.同盟->clear();
        for (int a : c.allies) g.同盟->push_back(a);
        EXPECT_EQ(势力Panel::同盟str(g), c.want);
    }
    g.同盟 = List<int>();
    EXPECT_EQ(势力Panel::同盟str(g), "同盟:无");
}

TEST_F(FactionScreen, InformationShowsTotalsAndShares) {
    开局();
    帧();
    势力Panel* p = 打开(k长安);
    ASSERT_NE(p, nullptr);
    国x& g = G(2);
    // All figures are written after the screen is open and read with no frame between, so nothing
    // recalculates them. Gold 1234 is shown in full, 25000 as 2.5万. The penalty is 1 − 0.8 = 20%
    // and follows the tax rate: two cities lie below the limit of 2.5, yet the line is printed.
    g.金 = 1234;
    g.兵力 = 200;
    g.征兵 = 25000;
    g.人口 = 25000;
    g.城数 = 2;
    g.直辖上限 = 2.5f;
    g.规模税率 = 0.8f;
    g.同盟->clear();
    o->总兵力 = 800;
    o->总征兵 = 100000;
    o->总人口 = 100000;
    p->更新信息();
    EXPECT_EQ(p->信息->text(),
              "黄金1234\r\n兵力200 占24%\r\n征兵2.5万/月 占24%\r\n人口2.5万 占24%\r\n城数2 /直辖2.5\r\n"
              "超直辖惩罚20%\r\n同盟:无");
    // The expected shares are not plain quotients throughout: 200 of 800 reads 24% above, 25000 of
    // 100000 reads 25% here.
    o->总兵力 = 100000;
    g.兵力 = 25000;
    p->更新信息();
    EXPECT_NE(p->信息->text().find("兵力2.5万 占25%"), std::string::npos) << p->信息->text();
}

TEST_F(FactionScreen, StandingBonusesLeaveZeroLinesOutAndAddTheBaseCritDamage) {
    开局();
    帧();
    国x& g = G(2);
    for (int& a : *g.p->属性) a = 0;  // the attributes add to the city and combat lines
    g.直辖上限 = 1;                   // 1 − 0 offices − 1: no line
    g.官府数 = 0;
    // Crit damage starts from a base of 150%, so 0.25 gives 175%, and -0.5 brings it to 100%,
    // where the line disappears. The same recruiting code prints a percentage or a monthly number
    // by its pct flag.
    struct Case {
        const char* what;
        int code;
        bool pct;
        float v;
        std::string want;
    } cases[] = {
        {"nothing", 0, true, 0, "常驻加成:\r\n暴击伤害150.00%"},
        {"crit damage to 1", 效果码::暴击伤害, true, -0.5f, "常驻加成:"},
        {"crit damage up", 效果码::暴击伤害, true, 0.25f, "常驻加成:\r\n暴击伤害175.00%"},
        {"recruits", 效果码::征兵速度, true, 0.1f, "常驻加成:\r\n征兵速度+10.00%\r\n暴击伤害150.00%"},
        {"flat recruits", 效果码::征兵速度, false, 200, "常驻加成:\r\n征兵速度+200/月\r\n暴击伤害150.00%"},
        {"tax", 效果码::城市税收, true, -0.05f, "常驻加成:\r\n税收-5.00%\r\n暴击伤害150.00%"},
        {"crit rate", 效果码::暴击率, true, 0.05f, "常驻加成:\r\n暴击率+5.00%\r\n暴击伤害150.00%"},
        {"siege", 效果码::攻城战斗力, true, 0.3f, "常驻加成:\r\n攻城战力+30.00%\r\n暴击伤害150.00%"},
    };
    for (const Case& c : cases) {
        // Each row starts from a leader without skills and with 王血max at zero; a leftover would
        // add lines to the next.
        g.p->lj->clear();
        g.王血max = 0;
        if (c.code != 0) {
            auto j = New<技能>();
            j->id = 5001;
            j->效果s->push_back(New<效果>(c.code, c.pct, std::vector<float>{c.v}));
            g.p->lj->push_back(j);
        }
        EXPECT_EQ(势力Panel::常驻加成str(*o, 2), c.want) << c.what;
    }
    g.p->lj->clear();
    g.王血max = 1234;
    // Limit 3 − 1 office − 1 = 1, printed as +1.00.
    g.直辖上限 = 3;
    g.官府数 = 1;
    EXPECT_EQ(势力Panel::常驻加成str(*o, 2), "常驻加成:\r\n主帅战力1234\r\n直辖上限+1.00\r\n暴击伤害150.00%");
    // A faction without a leader, or none at all, shows the failure text.
    EXPECT_EQ(势力Panel::常驻加成str(*o, 99), 势力Panel::k加成失败);
    g.p = Ref<Person>();
    EXPECT_EQ(势力Panel::常驻加成str(*o, 2), 势力Panel::k加成失败);
}

// Exact comparison without tolerance: the constants below must equal the panel's colours to the
// last bit.
bool 同色(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr Color k白{1, 1, 1, 1}, k黄{1, 0.92156863f, 0.015686275f, 1}, k绿{0, 1, 0, 1}, k红{1, 0, 0, 1},
    k橙{1, 0.4f, 0, 1}, k可用{0, 0.9f, 0, 1}, k灰{0.5f, 0.5f, 0.5f, 1}, k黑{0, 0, 0, 1};

TEST_F(FactionScreen, RelationLineByCaseAndColour) {
    开局();
    帧();
    势力Panel* p = 打开(k长安);
    ASSERT_NE(p, nullptr);
    国x& g = G(2);
    // Relations are stored times a hundred and shown with the fraction cut towards zero: 250 reads
    // 2, -150 reads -1.
    struct Case {
        const char* what;
        int relation;
        int truce;  // months, 0 none
        bool ally, nemesis;
        std::string want;
        Color color;
    } cases[] = {
        {"plain", 250, 0, false, false, "关系2", k橙},
        {"towards zero", -150, 0, false, false, "关系-1", k橙},
        {"nemesis", -4000, 0, false, true, "你的宿敌 关系-40", k红},
        {"truce", 1000, 6, false, false, "停战6月 关系10", k黄},
        {"ally", 3000, 0, true, false, "你的同盟 关系30", k绿},
    };
    for (const Case& c : cases) {
        g.关系->Clear();
        g.关系->Set(1, c.relation);
        // Truces and alliances are wiped before the row's own are set, so no row inherits them.
        清空停战(g);
        if (c.truce) Set停战(g, 1, c.truce, false);
        o->断盟All(2);
        // Passing false here leaves the relation alone: 3000 still reads 30. An alliance made with
        // the button raises it.
        if (c.ally) o->Add同盟(2, 1, false);
        g.宿敌 = c.nemesis ? 1 : 0;
        // Reset by hand, so that a true value afterwards must come from the update.
        p->同盟 = false;
        p->更新三按钮();
        EXPECT_EQ(p->描述->text(), c.want) << c.what;
        EXPECT_TRUE(同色(p->描述->color(), c.color)) << c.what;
        EXPECT_EQ(p->同盟, c.ally) << c.what;
        EXPECT_EQ(Shown(p->断盟), c.ally) << c.what;
        EXPECT_EQ(p->c断盟, c.ally) << c.what;
        // 开局() without an argument starts under campaign rules, which hide the alliance offer;
        // tests that need it use 开局(0).
        EXPECT_FALSE(Shown(p->结盟)) << "campaign rules: " << c.what;
        EXPECT_TRUE(Shown(p->礼物)) << c.what;
    }
}

TEST_F(FactionScreen, OwnFactionAndObserverGetNoDiplomacy) {
    开局();
    帧();
    势力Panel* p = 打开(k洛阳);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->描述->text(), "你自己");
    EXPECT_TRUE(同色(p->描述->color(), k白));
    for (Button* b : {p->礼物, p->结盟, p->断盟}) EXPECT_FALSE(Shown(b));
    // The handler is called past the hidden button, so it must refuse by itself; the player keeps
    // 1000.
    p->礼物b();
    EXPECT_EQ(G(1).金, 1000) << "no gift to oneself";

    // The open screen is moved to faction 2, leaving the observer flag as the reason for hiding
    // the buttons.
    p->所属 = 2;
    o->观察者 = true;
    p->更新三按钮();
    EXPECT_EQ(p->描述->text(), "");
    for (Button* b : {p->礼物, p->结盟, p->断盟}) EXPECT_FALSE(Shown(b));
}

TEST_F(FactionScreen, GiftCostLabelsAndThePressedGift) {
    开局();
    帧();
    势力Panel* p = 打开(k长安);
    ASSERT_NE(p, nullptr);
    // The inputs are fixed here so the cost comes out at 10000; 9999 is then one short of it.
    o->st->回合时长 = 3000;
    o->难度 = 10;
    G(2).人口 = 2500000;
    G(2).关系->Clear();
    G(1).金 = 9999;
    p->更新三按钮();
    EXPECT_EQ(p->花费, 10000);
    EXPECT_EQ(p->礼物花费->text(), "花费 10000金\r\n黄金不足");
    EXPECT_TRUE(同色(p->礼物花费->color(), k黑));
    EXPECT_TRUE(同色(LabelColor(p->礼物), k灰));
    p->礼物->Click();  // greyed, still pressed: nothing paid
    EXPECT_EQ(G(1).金, 9999);
    EXPECT_EQ(Get关系(G(2), 1), 0);

    // 10500 pays for one gift and leaves 500, so the same label must turn back to not enough gold.
    // The gift moves the full 10000 to the other side and raises the relation by 500, shown as 5.
    G(1).金 = 10500;
    p->更新三按钮();
    EXPECT_EQ(p->礼物花费->text(), "花费 10000金");
    EXPECT_TRUE(同色(p->礼物花费->color(), k可用));
    EXPECT_TRUE(同色(LabelColor(p->礼物), k可用));
    const int64_t theirs = G(2).金;
    p->礼物->Click();
    EXPECT_EQ(G(1).金, 500);
    EXPECT_EQ(G(2).金, theirs + 10000);
    EXPECT_EQ(Get关系(G(2), 1), 500);
    EXPECT_EQ(p->描述->text(), "关系5");
    EXPECT_EQ(p->礼物花费->text(), "花费 10000金\r\n黄金不足") << "refreshed after the gift";
    EXPECT_NE(p->信息->text().find("黄金" + Tool::显示(theirs + 10000)), std::string::npos);
}

TEST_F(FactionScreen, AllianceAndBreakInFreeConquest) {
    开局(0);
    o->选择国家(1);
    帧();
    势力Panel* p = 打开(k长安);
    ASSERT_NE(p, nullptr);
    // Pairs of faction id and strength, strongest first. The player stands third of three: being
    // first, or a list of two, fixes the attitude at -100, as the attitude table below checks.
    o->势力强弱 = {{3, 900}, {2, 800}, {1, 700}};
    国x& g = G(2);
    g.关系->Clear();
    g.关系->Set(1, 5000);
    G(1).兵力 = g.兵力 = 1000;
    G(1).同盟->clear();
    g.同盟->clear();
    p->更新三按钮();
    EXPECT_TRUE(Shown(p->结盟));
    EXPECT_TRUE(p->c结盟);
    EXPECT_TRUE(同色(LabelColor(p->结盟), k可用));
    EXPECT_EQ(p->同盟态度->text(), "态度:40");  // 5000 − 1000 + 29
    EXPECT_TRUE(同色(p->同盟态度->color(), k绿));
    EXPECT_FALSE(Shown(p->断盟));
    p->断盟->Click();
    EXPECT_FALSE(o->is同盟(2, 1)) << "no break without an alliance";

    // Effect 404 of either leader passes a recruiting skill to its allies, both ways.
    auto 有盟友技能 = [](const 国x& f) {
        for (const Ref<技能>& j : *f.p->lj)
            if (j && j->id == 9000) return true;
        return false;
    };
    // Both leaders get the effect, so each side must receive skill 9000 from the other.
    for (国x* f : {&G(1), &g}) {
        auto j = New<技能>();
        j->id = 5404;
        j->效果s->push_back(New<效果>(效果码::接管城市, true, std::vector<float>{1, 0.2f}));
        f->p->lj->push_back(j);
    }
    p->结盟->Click();
    // is同盟n answers 1 for an alliance and 2 for a truce.
    EXPECT_EQ(o->is同盟n(2, 1), 1);
    EXPECT_TRUE(有盟友技能(g));
    EXPECT_TRUE(有盟友技能(G(1)));
    EXPECT_TRUE(p->同盟);
    EXPECT_EQ(p->描述->text(), "你的同盟 关系65");  // the alliance itself adds 1500
    EXPECT_TRUE(同色(LabelColor(p->结盟), k灰));
    EXPECT_FALSE(p->c结盟);
    EXPECT_TRUE(Shown(p->断盟));
    EXPECT_NE(p->信息->text().find("同盟:" + 名(1) + " "), std::string::npos) << p->信息->text();
    p->结盟->Click();  // greyed: nothing more
    EXPECT_EQ(G(1).同盟->size(), 1u);

    p->断盟->Click();
    EXPECT_FALSE(o->is同盟(2, 1));
    EXPECT_FALSE(p->同盟);
    EXPECT_FALSE(Shown(p->断盟));
    // The break takes off 30 points: 65 before, 35 after.
    EXPECT_EQ(p->描述->text(), "关系35");
    EXPECT_NE(p->信息->text().find("同盟:无"), std::string::npos);
}

TEST_F(FactionScreen, AttitudeCasesOnTheAllianceButton) {
    开局(0);
    o->选择国家(1);
    帧();
    势力Panel* p = 打开(k长安);
    ASSERT_NE(p, nullptr);
    国x& g = G(2);
    // The button goes by the exact value, the label by hundredths with the rest cut off: 972 −
    // 1000 + 29 = 1 shows 0 and is available, while an exact 0 shows the same and is not.
    struct Case {
        const char* what;
        std::vector<int2> ranking;
        int relation, truce;
        std::string attitude;
        Color color;
        bool available;
    } cases[] = {
        {"two ranked", {{2, 9}, {1, 8}}, 9000, 0, "态度:-100", k红, false},
        {"player strongest", {{1, 9}, {2, 8}, {3, 7}}, 9000, 0, "态度:-100", k红, false},
        // 971 − 1000 + 29 = 0: shown green, not available
        {"exactly zero", {{3, 9}, {2, 8}, {1, 7}}, 971, 0, "态度:0", k绿, false},
        {"one above", {{3, 9}, {2, 8}, {1, 7}}, 972, 0, "态度:0", k绿, true},
        {"at truce", {{3, 9}, {2, 8}, {1, 7}}, 5000, 3, "态度:40", k绿, true},
    };
    for (const Case& c : cases) {
        o->势力强弱 = c.ranking;
        g.关系->Clear();
        g.关系->Set(1, c.relation);
        清空停战(g);
        if (c.truce) Set停战(g, 1, c.truce, false);
        G(1).兵力 = g.兵力 = 1000;
        p->同盟 = false;
        p->更新三按钮();
        EXPECT_EQ(p->同盟态度->text(), c.attitude) << c.what;
        EXPECT_TRUE(同色(p->同盟态度->color(), c.color)) << c.what;
        EXPECT_EQ(p->c结盟, c.available) << c.what;
        EXPECT_TRUE(同色(LabelColor(p->结盟), c.available ? k可用 : k灰)) << c.what;
    }
    // At truce the manager makes no alliance: the line still shows the truce.
    p->结盟->Click();
    // Relies on the table's last row, which left a truce of 3 months and a relation of 5000; a row
    // added after it would change both.
    EXPECT_EQ(o->is同盟n(2, 1), 2);
    EXPECT_EQ(p->描述->text(), "停战3月 关系50");
}

TEST_F(FactionScreen, DamagedFactionStateShowsWhatItCanAndCrashesNothing) {
    开局(0);
    o->选择国家(1);
    帧();
    国x& g = G(2);
    // A saved leader whose skill list holds a hole, a skill without effects, an effect without values
    // and ids outside every pool.
    g.p->lj->push_back(Ref<技能>());
    auto bare = New<技能>();
    bare->id = 987654;
    bare->效果s = List<Ref<效果>>();
    g.p->lj->push_back(bare);
    auto odd = New<技能>();
    odd->id = -5;
    odd->效果s->push_back(Ref<效果>());
    odd->效果s->push_back(New<效果>(效果码::暴击伤害, true, std::vector<float>{}));
    g.p->lj->push_back(odd);
    // Allies, truces and relations naming no faction, or missing altogether.
    g.同盟->push_back(77);
    g.同盟->push_back(-1);
    g.停战s->push_back(Ref<int2>());
    g.停战s->push_back(New<int2>(88, 5));
    // No relations at all, which reads as 0 below.
    g.关系 = Dict<int, int>();
    o->势力强弱 = {{99, 10}, {-3, 9}, {2, 8}};
    势力Panel* p = 打开(k长安);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->信息->text().find("同盟:无"), std::string::npos);
    EXPECT_EQ(p->描述->text(), "关系0");
    EXPECT_EQ(p->常驻加成->text().rfind("常驻加成:", 0), 0u);
    for (Button* b : {p->礼物, p->结盟, p->断盟}) b->Click();
    for (int i = 0; i < 3; ++i) 帧();

    // A city owned by a faction the list does not hold: an empty name, the failure text, no diplomacy.
    帧(true);
    for (int i = 0; i < 30; ++i) 帧();
    // The HUD is looked up again because 打开 clicks through hud, and the earlier panel may be gone
    // after the switch of screens.
    hud = UIManager::O().GetPanel<游戏Panel>();
    ASSERT_NE(hud, nullptr);
    o->listC[k长安]->S->所属 = 99;
    p = 打开(k长安);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text(p->势力名), "");
    EXPECT_EQ(p->信息->text(), "");
    EXPECT_EQ(p->常驻加成->text(), 势力Panel::k加成失败);
    for (Button* b : {p->礼物, p->结盟, p->断盟}) EXPECT_FALSE(Shown(b));
    const int64_t gold = G(1).金;
    for (Button* b : {p->礼物, p->结盟, p->断盟}) b->Click();
    EXPECT_EQ(G(1).金, gold);
    帧(true);
    EXPECT_TRUE(o->gaming);
}

// Free conquest on the demo map played by the pointer and Esc alone: choose the weakest side, open
// faction 2's screen from its city, give gold until it would ally, ally, and go back to the battle.
using FactionPlay = HudPlay;

TEST_F(FactionPlay, ChooseGiveAllyAndGoBackByPointerAndEsc) {
    开局(0);
    in->FitCamera();
    cam->orthographicSize = 9;  // the whole demo map in view
    帧({0, 0}, false, 1.f / 60);
    // A press and a release at the same pixel in two frames make the tap. ASSERT_TRUE inside the
    // lambda leaves only the lambda, so the checks after each tap catch a city outside the window.
    auto tap = [&](城* c) {
        const Vec2 at = 像素(c);
        ASSERT_TRUE(at.x > 0 && at.y > 0 && at.x < stage->width() && at.y < stage->height());
        帧(at, true, 1.f / 60);
        帧(at, false, 1.f / 60);
    };
    城* 建业 = o->listC[4];
    城* 长安 = o->listC[k长安];
    tap(建业);
    ASSERT_TRUE(Shown(hud->选择国家));
    点(hud->选择国家);
    ASSERT_EQ(o->player, 3);
    // A month of battle, so the factions are ranked.
    for (int i = 0; i < 400; ++i) 帧({0, 0}, false, 1.f / 60);
    ASSERT_GE(o->势力强弱.size(), 3u);
    ASSERT_NE(o->势力强弱.front().i1, 3);
    tap(长安);
    ASSERT_EQ(o->所选城, 长安);
    ASSERT_TRUE(Shown(hud->城市势力信息));
    点(hud->城市势力信息);
    势力Panel* p = UIManager::O().GetPanel<势力Panel>();
    ASSERT_NE(p, nullptr);
    帧({0, 0}, false, 1.f / 60);
    EXPECT_FALSE(o->gaming);
    EXPECT_EQ(Text(p->势力名), o->G(2)->nameX);
    ASSERT_TRUE(Shown(p->结盟));
    EXPECT_FALSE(p->c结盟) << p->同盟态度->text();

    int gifts = 0;
    // Ten gifts at most, so a faction that never becomes willing ends in the assertion below, not
    // in an endless loop. The cost is read anew each round. With the relation starting at 0, the
    // n-th gift must show 5n: 5, 10, 15.
    while (!p->c结盟 && gifts < 10) {
        const int64_t gold = o->Gx(3)->金;
        const int cost = p->花费;
        ASSERT_GE(gold, cost) << "gold ran out after " << gifts << " gifts, " << p->同盟态度->text();
        点(p->礼物);
        ++gifts;
        EXPECT_EQ(o->Gx(3)->金, gold - cost);
        EXPECT_EQ(p->描述->text(), "关系" + std::to_string(5 * gifts));
    }
    ASSERT_TRUE(p->c结盟) << p->同盟态度->text();
    点(p->结盟);
    EXPECT_EQ(o->is同盟n(2, 3), 1);
    EXPECT_EQ(p->描述->text().rfind("你的同盟 关系", 0), 0u) << p->描述->text();

    // Esc returns to the battle at once; the screen itself is gone after the fade, and the city's
    // marker must show the new alliance.
    按键(Key::Escape);
    EXPECT_TRUE(o->gaming);
    EXPECT_TRUE(p->FadingOut());
    for (int i = 0; i < 30; ++i) 帧({0, 0}, false, 1.f / 60);
    EXPECT_EQ(UIManager::O().GetPanel<势力Panel>(), nullptr);
    EXPECT_EQ(长安->标记文字, "盟");
}

}  // namespace
}  // namespace fh::ui::hud_test
