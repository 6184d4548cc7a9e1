// Elimination, the counts that decide victory and defeat, walks, lookups and the size tax.

#include <gtest/gtest.h>

#include "game/battle/faction.h"
#include "manager_fixture.h"

namespace fh {
namespace {

using Victory = manager_test::ManagerTest;

// A faction without cities lives on while one of its troops is in listB. The call that answers
// true credits the faction named by 凶手id in 灭国, so the false answer has to leave that count at 0.
TEST_F(Victory, AFactionWithAMarchingTroopIsEliminatedOnlyWhenTheTroopIsGone) {
    G(3).城数 = 0;
    G(3).凶手id = 2;
    兵* b = Troop(3);
    EXPECT_FALSE(o->灭国检测(3));
    EXPECT_EQ(G(2).灭国, 0);
    o->listB.erase(std::find(o->listB.begin(), o->listB.end(), b));
    EXPECT_TRUE(o->灭国检测(3));
    EXPECT_EQ(G(2).灭国, 1);
}

// A repeated call still answers true, but only the first one counts. The credit and 胜利进度s are read
// after both calls, so a double count would show as 2.
TEST_F(Victory, AFactionIsEliminatedOnce) {
    G(3).凶手id = 2;
    o->战役模式 = 3;
    o->player = 41;
    EXPECT_TRUE(o->灭国检测(3));
    EXPECT_TRUE(o->灭国检测(3));
    EXPECT_EQ(G(2).灭国, 1);
    EXPECT_EQ(o->jc->胜利进度s, 1);
    EXPECT_FLOAT_EQ(o->st->奖励延迟, -60);
}

TEST_F(Victory, CitiesOrTheNeutralOwnerAreNeverEliminated) {
    G(3).城数 = 1;
    EXPECT_FALSE(o->灭国检测(3));
    EXPECT_FALSE(o->灭国检测(0));
    EXPECT_FALSE(o->灭国检测(77));
}

// The once-only count covers one spell without cities. A check that finds a city in between opens
// a new spell, so the credit reaches 2 here, while two checks in a row leave it at 1.
TEST_F(Victory, ARecoveredFactionCanBeEliminatedAgain) {
    G(3).凶手id = 2;
    EXPECT_TRUE(o->灭国检测(3));
    G(3).城数 = 1;  // it took a city back
    EXPECT_FALSE(o->灭国检测(3));
    G(3).城数 = 0;
    EXPECT_TRUE(o->灭国检测(3));
    EXPECT_EQ(G(2).灭国, 2);
}

TEST_F(Victory, TheMapEditorOnlyAsks) {
    o->mapping = true;
    G(3).凶手id = 2;
    EXPECT_TRUE(o->灭国检测(3));
    EXPECT_EQ(G(2).灭国, 0);
}

TEST_F(Victory, NeutralAlliedAndTruceCitiesDoNotKeepThePlayerFromWinning) {
    City(1);
    City(0);
    City(2);
    City(3);
    EXPECT_EQ(o->判断敌城数(), 2);
    G(1).同盟->push_back(2);
    Set停战(G(1), 3, 1, false);
    EXPECT_EQ(o->判断敌城数(), 0);
    // Faction 4 is neither an ally nor under truce, so this city would count as 1 if its object
    // were active.
    城* hidden = City(4);
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(o->判断敌城数(), 0);
}

// The result is the owner left once neutral cities and allies are set aside: 3 for {3, 5, 3}
// because 5 is its ally, -1 when 7 holds a city too, and 0 when there is no owner but neutral.
TEST_F(Victory, UnificationOfTheMap) {
    struct Case {
        std::vector<int> owners;
        int want;
    } cases[] = {
        {{3, 5, 3}, 3}, {{3, 5, 7}, -1}, {{0, 0}, 0}, {{}, 0}, {{0, 7, 7}, 7},
    };
    G(3).同盟->push_back(5);
    for (const auto& k : cases) {
        o->listC.clear();
        for (int owner : k.owners) City(owner);
        EXPECT_EQ(o->判断统一(), k.want);
    }
}

// 0 means defeat. Otherwise the result is the number of the player's cities or, without any, 1 for
// the leader in the field; effect 45 without a troop still gives 0.
TEST_F(Victory, DefeatCountsThePlayersCitiesOrALeaderStillInTheField) {
    City(2);
    EXPECT_EQ(o->判断失败(), 0);
    City(1);
    City(1);
    EXPECT_EQ(o->判断失败(), 2);
    o->listC.clear();
    Give(1, 1045, 45, true, {1});
    EXPECT_EQ(o->判断失败(), 0);
    Troop(1);
    EXPECT_EQ(o->判断失败(), 1);
}

TEST_F(Victory, NearestCityOfAFaction) {
    城* a = City(2, 1, 3, 0);
    City(2, 1, 0, 3);  // as near as a: the first in the list wins
    // At distance 1 this is nearer than both cities above, but it is passed over because of its
    // owner.
    City(3, 1, 1, 0);
    City(2, 1, 1200, 0);
    EXPECT_EQ(o->最近城({0, 0, 0}, 2), a);
    EXPECT_EQ(o->最近城({1200, 0, 0}, 2)->S->id, 3);
    EXPECT_EQ(o->最近城({5000, 0, 0}, 2), nullptr);  // 999 or more away is never taken
    EXPECT_EQ(o->最近城({0, 0, 0}, 9), nullptr);
}

// The three skills differ in nothing but their ids, so the id alone makes 1001 passive and 3005
// active. 0 means no active skill, and -1 that there is no skill list to search.
TEST_F(Victory, FirstActiveSkill) {
    EXPECT_EQ(全局::有主动(2), 0);
    Give(2, 1001, 1, true, {0.1f});
    Give(2, 3005, 1, true, {0.1f});
    Give(2, 3007, 1, true, {0.1f});
    EXPECT_EQ(全局::有主动(2), 3005);
    EXPECT_EQ(全局::有主动j(2)->id, 3005);
    G(4).p->lj = nullptr;
    EXPECT_EQ(全局::有主动(4), -1);
    EXPECT_EQ(全局::有主动j(4), nullptr);
    EXPECT_EQ(全局::有主动(99), -1);
}

TEST_F(Victory, WalksVisitEveryIndex) {
    City(1);
    City(2);
    City(1);
    std::vector<int> all, mine, theirs;
    全局::遍历城市([&](int i) { all.push_back(i); });
    全局::遍历玩家城市([&](int i) { mine.push_back(i); });
    全局::遍历玩家城市([&](int i) { theirs.push_back(i); }, 2);
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mine, (std::vector<int>{0, 2}));
    EXPECT_EQ(theirs, (std::vector<int>{1}));
}

// Worked through for the first row: 10 cities are 7 over the cap of 3, 7 * 23 = 161, and the rate
// is 1 - 161 / (161 + 100). At or below the cap it stays 1, and for 1000 cities it stops at 0.01.
TEST_F(Victory, SizeTax) {
    struct Case {
        int 城数;
        float 基数;
        float 百分比;  // a percent effect 6 of this size, 0 for none
        float want;
    } cases[] = {
        {10, 23, 0, 1 - 161.f / 261.f},
        {10, 0, 0, 1},
        {3, 23, 0, 1},
        {10, 23, -2, 1 - 0.01f * 161.f / 261.f},  // a negative factor acts as 0.01
        {1000, 23, 0, 0.01f},
    };
    for (const auto& k : cases) {
        G(1).p->lj->clear();
        if (k.百分比 != 0) Give(1, 1006, 6, true, {k.百分比});
        (*G(1).p->属性) = {0, 0, 12, 0, 8, 0};
        G(1).城数 = k.城数;
        o->当前战役->规模惩罚基数 = k.基数;
        o->技能结算税率(1);
        EXPECT_FLOAT_EQ(G(1).直辖上限, 3);
        EXPECT_NEAR(G(1).规模税率, k.want, 1e-5) << k.城数 << " " << k.基数;
    }
    // Flat effects 6 raise the cap.
    G(1).p->lj->clear();
    // The attributes of the last case are still in place and give 3; this effect adds 2 and the
    // one 官府数 adds 1, which makes 6.
    Give(1, 1006, 6, false, {2});
    G(1).官府数 = 1;
    o->技能结算税率(1);
    EXPECT_FLOAT_EQ(G(1).直辖上限, 6);
}

TEST_F(Victory, TheSizeTaxReadsItsConditionsForThePlayer) {
    // A computer faction's row "cap +5 while holding 5 cities or more" counts as the player's cities say.
    struct Case {
        int player城数, 城数;
        float cap;
    } cases[] = {{2, 10, 3}, {5, 10, 8}, {10, 2, 8}};
    o->player = 1;
    // The outer rows tell the two readings apart: with the player at 2 cities the cap stays 3
    // although faction 2 holds 10, and with the player at 10 it is 3 + 5 although faction 2 holds
    // 2.
    for (const auto& k : cases) {
        G(2).p->lj->clear();
        Give(2, 1006, 6, false, {5})->条件s->push_back(New<条件>(3, true, 5, 0));
        (*G(2).p->属性) = {0, 0, 12, 0, 8, 0};
        G(1).城数 = k.player城数;
        G(2).城数 = k.城数;
        o->当前战役->规模惩罚基数 = 23;
        o->技能结算税率(2);
        EXPECT_FLOAT_EQ(G(2).直辖上限, k.cap) << k.player城数 << " " << k.城数;
    }
}

TEST_F(Victory, ThePlayersEliminationIsADefeatOnlyWhileUndecided) {
    Time::timeScale = 0;
    EXPECT_TRUE(o->灭国检测(1));
    EXPECT_TRUE(o->fail);
    EXPECT_FLOAT_EQ(o->t, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    // Won first: a later loss of everything decides nothing.
    o->fail = false;
    o->success = true;
    o->t = 2.5f;
    // The elimination above is already counted. A check with a city in hand comes first, so that
    // the next loss is a new elimination and not a repeat that would change nothing anyway.
    G(1).城数 = 1;
    EXPECT_FALSE(o->灭国检测(1));
    G(1).城数 = 0;
    EXPECT_TRUE(o->灭国检测(1));
    EXPECT_FALSE(o->fail);
    EXPECT_FLOAT_EQ(o->t, 2.5f);
}

}  // namespace
}  // namespace fh
