/*
 * Checks the building rules on small cities: slots, prices, purchases, immediate effects and the
 * skills that build for free. Fresh makes a city with new slots and sets its faction's gold; the
 * tests then call the shared rule object R and read back slots, gold and counters. Purchases quote
 * a price from what already stands, so the order of purchases within a test decides whether each
 * succeeds. Tests that look at hints or the price label must call Hud first, because those texts
 * live in the HUD component.
 */
#include "game/battle/buildings.h"

#include <string>

#include "city_fixture.h"
#include "game/battle/hud_rules.h"

namespace fh::city_test {
namespace {

class Buildings : public CityTest {
  protected:
    void SetUp() override {
        CityTest::SetUp();
        // Must be cleared before Fresh runs, because slot creation depends on it; with buildings
        // off the list stays empty.
        o->mode->禁止建筑 = false;
    }
    void TearDown() override {
        if (panel_) Destroy(panel_);
        // The panel is gone by now, so the shared pointer must not outlive it into the next test.
        o->hud = nullptr;
        CityTest::TearDown();
    }
    // A city of owner g with a fresh slot list and the given gold in g's treasury.
    城* Fresh(int g, int64_t 金) {
        城* c = City(g);
        建筑规则::初始(*c, 0);
        G(g).金 = 金;
        return c;
    }
    // Kinds count from 1 and list positions from 0: kind 3 is entry 2. The list must already hold
    // its eight slots in kind order.
    Building& Slot(城* c, int kind) { return *(*c->S->Bds)[static_cast<size_t>(kind - 1)]; }
    HudRules& Hud() {
        panel_ = GameObject::Create("游戏Panel");
        return *panel_->AddComponent<HudRules>();
    }
    std::string LastHint() {
        const HudRules* h = HudRules::Current();
        return h && !h->提示s.empty() ? h->提示s.back().text : "";
    }

    建筑规则& R = 默认建筑();

  private:
    GameObject* panel_ = nullptr;
};

TEST_F(Buildings, InstalledAsTheDefaultHook) {
    EXPECT_EQ(Hooks().建筑, &默认建筑());
    ResetHooks();
    EXPECT_EQ(Hooks().建筑, &默认建筑());
}

TEST_F(Buildings, SlotsAreOnePerKindInOrderAndUnbuilt) {
    城* c = Fresh(1, 0);
    ASSERT_EQ(c->S->Bds.Count(), 8);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(Slot(c, k).id, k);
        EXPECT_EQ(c->有建筑(k), 0);
    }
    // A kind that does not exist gives -1, which keeps it apart from 0, an existing slot with
    // nothing built.
    EXPECT_EQ(c->有建筑(9), -1);
    c->S->Bds = nullptr;
    EXPECT_EQ(c->有建筑(3), 0) << "a missing list is made on lookup";
    EXPECT_EQ(c->S->Bds.Count(), 8);
}

TEST_F(Buildings, PriceDoublesWithEveryBuildingAndTheMarketTakesAFifth) {
    struct 例 {
        std::initializer_list<int> kinds;
        int price;
    };
    // The price is 2500 doubled once per building, then cut by a fifth if kind 8 stands. For {1,
    // 8}: 2500 × 4 = 10000, less a fifth is 8000. For all eight: 2500 × 256 = 640000, less a fifth
    // is 512000.
    const 例 cases[] = {
        {{}, 2500},  {{1}, 5000},    {{1, 2}, 10000},
        {{8}, 4000}, {{1, 8}, 8000}, {{1, 2, 3, 4, 5, 6, 7, 8}, 512000},
    };
    for (const auto& k : cases) {
        城* c = City(1);
        Build(c, k.kinds);
        R.建筑花费(*c);
        EXPECT_EQ(c->S->建筑花费, k.price) << k.kinds.size();
    }
}

TEST_F(Buildings, PriceOfADamagedSaveSaturatesInsteadOfWrapping) {
    城* c = City(1);
    Build(c, {1});
    (*c->S->Bds)[0]->level = 1000000;
    R.建筑花费(*c);
    EXPECT_GT(c->S->建筑花费, 0);
}

TEST_F(Buildings, BuyingPaysBuildsAndCountsOnce) {
    城* c = Fresh(1, 10000);
    // The operation counter moves only when the buying faction is the player's, so the city's
    // owner is made the player.
    o->player = 1;
    const int ops = o->jc->操作次数;
    EXPECT_TRUE(R.造建筑(*c, 1));
    EXPECT_EQ(c->有建筑(1), 1);
    EXPECT_EQ(G(1).金, 7500);
    EXPECT_EQ(G(1).bl_num, 1);
    EXPECT_EQ(o->jc->操作次数, ops + 1);
    EXPECT_TRUE(R.造建筑(*c, 4)) << "second one costs 5000";
    EXPECT_EQ(G(1).金, 2500);
    EXPECT_FALSE(R.造建筑(*c, 4)) << "already built";
    // A refusal must leave both the gold and the slot untouched, which the next two checks
    // confirm.
    EXPECT_FALSE(R.造建筑(*c, 2)) << "10000 needed, 2500 held";
    EXPECT_EQ(G(1).金, 2500);
    EXPECT_EQ(c->有建筑(2), 0);
}

TEST_F(Buildings, AComputerFactionsPurchaseIsNoPlayerOperation) {
    城* c = Fresh(3, 10000);
    o->player = 1;
    const int ops = o->jc->操作次数;
    EXPECT_TRUE(R.造建筑(*c, 6));
    EXPECT_EQ(o->jc->操作次数, ops);
}

TEST_F(Buildings, ASlotOfAnotherCityIsRefused) {
    城* a = Fresh(1, 100000);
    城* b = Fresh(1, 100000);
    // Both cities belong to faction 1 and the gold is ample, so only the foreign slot can cause
    // the refusal.
    EXPECT_FALSE(R.造建筑(*a, Slot(b, 1), true));
    EXPECT_EQ(b->有建筑(1), 0);
    EXPECT_EQ(G(1).金, 100000);
}

TEST_F(Buildings, LackOfGoldIsExplainedOnlyOnThePlayersPath) {
    Hud();
    城* c = Fresh(1, 1000);
    // Emptied first, so that the check after the quiet call sees only hints from that call.
    HudRules::Current()->提示s.clear();
    EXPECT_FALSE(R.造建筑(*c, Slot(c, 1), false));
    EXPECT_TRUE(HudRules::Current()->提示s.empty());
    EXPECT_FALSE(R.造建筑(*c, Slot(c, 1), true));
    // 2500 needed less 1000 held leaves 1500.
    EXPECT_EQ(LastHint(), "黄金不足,还需要1500金.");
    G(1).金 = 2500;
    EXPECT_TRUE(R.造建筑(*c, Slot(c, 5), true));
    EXPECT_EQ(LastHint(), "在" + c->S->nameX + "花费2500金建造了城墙");
}

TEST_F(Buildings, TheSelectedCityShowsItsPrice) {
    Hud();
    城* c = Fresh(1, 100000);
    o->所选城 = c;
    R.建筑花费(*c);
    EXPECT_EQ(HudRules::Current()->建筑花费.text, "建筑花费:\r\n2500金");
    o->所选城 = nullptr;
}

TEST_F(Buildings, BuildingsOffMakeNoSlotsAndRefuseEverything) {
    o->mode->禁止建筑 = true;
    城* c = Fresh(1, 100000);
    EXPECT_EQ(c->S->Bds.Count(), 0);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(c->有建筑(k), -1);
    EXPECT_FALSE(R.造建筑(*c, 1));
    // A slot that no city owns, so the overload taking a slot is tested as well as the one taking
    // a kind.
    Building stray(1, 0);
    EXPECT_FALSE(R.造建筑(*c, stray, true));
    EXPECT_EQ(G(1).金, 100000);
}

TEST_F(Buildings, ImmediateEffects) {
    struct 例 {
        int kind;
        int 城防, 最大城防, 回复, 基础max, 人口上限;
    };
    // Starting from 100, 300, 1, 50 and 400000: kind 5 adds 2000 to both wall values and 50 to
    // recovery, kind 3 adds 5000 to the base cap, kind 2 adds 200000 to the population limit.
    // Kinds 1 and 8 change none of these.
    const 例 cases[] = {
        {5, 2100, 2300, 51, 50, 400000}, {3, 100, 300, 1, 5050, 400000}, {2, 100, 300, 1, 50, 600000},
        {1, 100, 300, 1, 50, 400000},    {8, 100, 300, 1, 50, 400000},
    };
    for (int mode = 0; mode <= 2; ++mode)
        for (const auto& k : cases) {
            o->mode->人口mode = mode;
            城* c = City(1);
            c->S->城防 = 100;
            c->S->最大城防 = 300;
            c->S->基础城防回复 = 1;
            c->S->基础max = 50;
            c->S->人口上限 = 400000;
            R.建筑瞬发(*c, k.kind);
            EXPECT_EQ(c->S->城防, k.城防) << k.kind;
            EXPECT_EQ(c->S->最大城防, k.最大城防) << k.kind;
            EXPECT_EQ(c->S->基础城防回复, k.回复) << k.kind;
            EXPECT_EQ(c->S->基础max, k.基础max) << k.kind;
            EXPECT_EQ(c->S->人口上限, k.人口上限) << k.kind << " mode " << mode;
        }
}

TEST_F(Buildings, FreeBuildingSkillBuildsEveryUnbuiltSlotWithoutItsEffect) {
    城* c = Fresh(1, 0);
    // One slot is already built, so the total of 8 also shows that it is not built a second time.
    Slot(c, 3).level = 1;
    c->S->基础max = 50;
    auto j = New<技能>();
    j->效果s->push_back(New<效果>(31, false, std::initializer_list<float>{2}));
    Person p;
    p.lj->push_back(j);
    R.技能免费建筑(*c, p);
    EXPECT_EQ(R.建筑总数(*c), 8);
    // Kind 3's immediate effect would have raised this to 5050.
    EXPECT_EQ(c->S->基础max, 50);
}

TEST_F(Buildings, TroopTypeSkillChangesTheTypeOnlyWhenTroopTypesAreOn) {
    struct 例 {
        bool 禁止兵种;
        bool changed;
    };
    for (const 例& k : {例{true, false}, 例{false, true}}) {
        o->mode->禁止兵种 = k.禁止兵种;
        城* c = Fresh(1, 0);
        // Starts at 0, so any other value afterwards means that the skill changed it.
        c->S->兵种 = 0;
        auto j = New<技能>();
        j->效果s->push_back(New<效果>(32, false, std::initializer_list<float>{2}));
        Person p;
        p.lj->push_back(j);
        R.技能免费建筑(*c, p);
        EXPECT_EQ(c->S->兵种 != 0, k.changed) << k.禁止兵种;
        EXPECT_EQ(R.建筑总数(*c), 0) << "no building from a troop-type effect";
    }
}

}  // namespace
}  // namespace fh::city_test
