// Faction state, relations, truces, the nemesis, the alliance predicates and the monthly diplomacy.

#include "game/battle/faction.h"

#include <gtest/gtest.h>

#include "manager_fixture.h"

namespace fh {
namespace {

using Faction = manager_test::ManagerTest;

// max limits a change only when it has the same sign as the change: -50 - 100 = -150 stops at
// -120. Independently of that, the result is kept within -10000 and 10000.
TEST_F(Faction, RelationChangeIsBoundedOnlyInItsDirectionAndClamped) {
    struct Case {
        bool exists;
        int start, a, max, want;
    } cases[] = {
        {true, 9000, 1500, 10000, 10000},     // bound reached
        {true, -8000, -3000, 10000, -10000},  // a positive bound does not stop a decrease; the clamp does
        {true, 0, 200, 100, 100},
        {false, 0, 200, 100, 200},  // a new entry is not bounded
        {true, -50, -100, -120, -120},
        {true, -50, -100, 0, -150},  // 0: no bound
        {false, 0, -20000, -100, -10000},
        {true, 100, 50, -100, 150},  // a negative bound does not stop an increase
    };
    for (const auto& k : cases) {
        国x g(1, 0, 0, nullptr);
        if (k.exists) g.关系->Set(2, k.start);
        EXPECT_EQ(Add关系(g, 2, k.a, k.max), k.want) << k.start << " " << k.a << " " << k.max;
        // The returned value and the stored one must agree, also when a bound or the clamp has cut
        // the change.
        EXPECT_EQ(Get关系(g, 2), k.want);
    }
    国x g(1, 0, 0, nullptr);
    // A faction that was never entered reads as 0.
    EXPECT_EQ(Get关系(g, 9), 0);
}

// The limit is strict: -3000 gives nobody, -3001 is enough. In the tie faction 3 is entered before
// 2 and wins. The last row runs with the nemesis 5 left over from the row before, so 0 shows that
// an old choice is cleared.
TEST_F(Faction, NemesisNeedsARelationBelowMinus3000AndFirstMetWinsTies) {
    // Soldiers are needed here, because a candidate without any would be forgotten instead of
    // chosen.
    for (int i = 2; i < 6; ++i) G(i).兵力 = 100;
    struct Case {
        std::vector<std::pair<int, int>> rel;
        int want;
    } cases[] = {
        {{{2, -3000}}, 0},
        {{{2, -3001}}, 2},
        {{{3, -5000}, {2, -5000}}, 3},
        {{{2, -4000}, {4, -9000}, {5, -10000}}, 5},
        {{{2, 5000}}, 0},
    };
    for (const auto& k : cases) {
        国x& g = G(1);
        g.关系->Clear();
        for (auto [id, v] : k.rel) g.关系->Set(id, v);
        寻找宿敌(g);
        EXPECT_EQ(g.宿敌, k.want);
    }
}

// Faction 3 has the worst relation but no soldiers. Its entry is removed altogether, while the
// milder grudge against faction 2 stays.
TEST_F(Faction, ANemesisWithoutSoldiersIsForgottenWithTheGrudge) {
    G(3).兵力 = 0;
    G(1).关系->Set(3, -6000);
    G(1).关系->Set(2, -1000);
    寻找宿敌(G(1));
    EXPECT_EQ(G(1).宿敌, 0);
    EXPECT_FALSE(G(1).关系->ContainsKey(3));
    EXPECT_TRUE(G(1).关系->ContainsKey(2));
}

// For a computer leader index 2 yields attributes 2 and 3 together, 30 + 40 = 70, while index 4
// yields its own 50. The skill flag does not change that.
TEST_F(Faction, AttributeTwoOfAComputerAddsIntelligenceEvenWithSkillBonuses) {
    auto& attrs = *G(2).p->属性;
    attrs = {10, 20, 30, 40, 50, 60};
    G(2).p->sxb = true;
    EXPECT_FLOAT_EQ(属性x(G(2), 2, true), 70);
    EXPECT_FLOAT_EQ(属性x(G(2), 4, false), 50);
    // An ally of the player is weaker on high difficulty.
    o->难度 = 3;
    G(2).p->sxb = false;
    // A truce with faction 1 is enough to count as its ally here. At difficulty 3 the values
    // shrink to four fifths: 70 becomes 56 and 10 becomes 8.
    Set停战(G(2), 1, 4, false);
    EXPECT_NEAR(属性x(G(2), 2, true), 0.8f * 70, 1e-4);
    EXPECT_NEAR(属性x(G(2), 0, true), 0.8f * 10, 1e-4);
    // The player's own leader counts as it is.
    (*G(1).p->属性) = {1, 2, 3, 4, 5, 6};
    // Neither the sum 3 + 4 nor the reduction applies to the player, even though the difficulty is
    // still 3.
    EXPECT_FLOAT_EQ(属性x(G(1), 2, true), 3);
    // A leader without attributes reads 0.
    G(5).p->属性 = nullptr;
    EXPECT_FLOAT_EQ(属性x(G(5), 1, true), 0);
}

// The last argument keeps the longer of two truces: 3 does not replace 5. With false the new
// length is written even if it is shorter. Both factions' lists are changed together.
TEST_F(Faction, TruceOnlyLengthensWithOnlyAdd) {
    Set停战(G(1), 2, 5, false);
    Set停战(G(1), 2, 3, true);
    EXPECT_EQ(Get停战(G(1), 2), 5);
    EXPECT_EQ(Get停战(G(2), 1), 5);
    Set停战(G(1), 2, 3, false);
    EXPECT_EQ(Get停战(G(1), 2), 3);
    EXPECT_EQ(Get停战(G(2), 1), 3);
    G(3).停战s = nullptr;  // a missing list is made
    Set停战(G(3), 4, 2, true);
    EXPECT_EQ(Get停战(G(3), 4), 2);
}

// Faction 1's own list is emptied and its entries are removed from 2 and 3 as well. The truce
// between 2 and 3 does not name it and stays.
TEST_F(Faction, ClearingTrucesLeavesNoEntryNamingTheFaction) {
    Set停战(G(1), 2, 5, false);
    Set停战(G(1), 3, 5, false);
    Set停战(G(2), 3, 5, false);
    清空停战(G(1));
    EXPECT_EQ(G(1).停战s.Count(), 0);
    EXPECT_EQ(Get停战(G(2), 1), 0);
    EXPECT_EQ(Get停战(G(3), 1), 0);
    EXPECT_EQ(Get停战(G(2), 3), 5);
}

// Intensity grows by the losses divided by 征兵 × 12 + 2000, so 1000 losses with nothing recruited
// give 1000 / 2000 = 0.5. The constant 2000 also prevents a division by zero.
TEST_F(Faction, LossesRaiseIntensityWithoutOverflow) {
    G(1).征兵 = 0;
    AddDead(G(1), 1000);
    EXPECT_EQ(G(1).dead, 1000);
    EXPECT_FLOAT_EQ(G(1).烈度, 0.5f);
    // 征兵 × 12 would overflow 32 bits.
    G(2).征兵 = 2000000000;
    AddDead(G(2), 24000000);
    EXPECT_NEAR(G(2).烈度, 24000000.0 / (24000000000.0 + 2000), 1e-6);
}

// Of the three later calls only the first counts. The second names faction 0 as the victim, and
// the third is a kill by faction 2, which is not the player.
TEST_F(Faction, KillsFeedTheTrialProgressOnlyForThePlayerInTheTrial) {
    AddKill(G(1), 300, 1);
    EXPECT_EQ(G(1).kill, 300);
    EXPECT_EQ(o->jc->胜利进度b, 0);
    o->战役模式 = 3;
    AddKill(G(1), 300, 1);
    AddKill(G(1), 50, 0);
    AddKill(G(2), 70, 1);
    EXPECT_EQ(o->jc->胜利进度b, 300);
}

TEST_F(Faction, CommonEnemyRewardSkipsTheGiver) {
    G(2).宿敌 = 5;
    G(3).宿敌 = 5;
    // The giver shares the same nemesis on purpose. Without the skip it would receive a relation
    // with itself.
    G(1).宿敌 = 5;
    同仇回馈(G(1), 5, 500);
    EXPECT_EQ(Get关系(G(2), 1), 500);
    EXPECT_EQ(Get关系(G(3), 1), 500);
    EXPECT_FALSE(G(1).关系->ContainsKey(1));
}

// Without a nemesis nothing fades. With one, the other relations lose a tenth, cut toward zero:
// 1000 becomes 900 and -7 becomes -6. The relation with the nemesis itself is left alone.
TEST_F(Faction, RelationDecayOnlyWhileANemesisExists) {
    G(1).关系->Set(2, 1000);
    G(1).关系->Set(3, -7);
    G(1).关系->Set(4, -5000);
    关系衰减(G(1));
    EXPECT_EQ(Get关系(G(1), 2), 1000);
    G(1).宿敌 = 4;
    关系衰减(G(1));
    EXPECT_EQ(Get关系(G(1), 2), 900);
    EXPECT_EQ(Get关系(G(1), 3), -6);
    EXPECT_EQ(Get关系(G(1), 4), -5000);
}

TEST_F(Faction, TroopTypeChoiceFromEncounters) {
    EXPECT_EQ(兵种营选择(1), -1);  // troop types are off by default
    o->mode->禁止兵种 = false;
    // Nothing met: s4 = 3000 is the best score.
    EXPECT_EQ(兵种营选择(1), 4);
    *G(1).迎敌 = {0, 0, 5000, 0, 0, 0};
    EXPECT_EQ(兵种营选择(1), 1);
    *G(1).迎敌 = {0, 4000, 0, 0, 0, 0};
    EXPECT_EQ(兵种营选择(1), 3);
}

// An attribute list of the wrong length is replaced by six zeros; its old 1 and 2 are not carried
// over. A missing growth list becomes six ones.
TEST_F(Faction, RepairOfAnOlderLeader) {
    G(1).p->属性 = Arr<int>::New({1, 2});
    G(1).p->成长 = nullptr;
    Load初始化(G(1));
    EXPECT_EQ(*G(1).p->属性, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(*G(1).p->成长, (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

// Faction 3's list does not name 2, so the answer depends on the order of the arguments. is同盟n
// tells the kinds apart: 1 for an alliance, 2 for a truce, 0 for neither. A truce works both ways
// because Set停战 writes both lists.
TEST_F(Faction, FriendshipReadsOnlyTheFirstFactionsLists) {
    G(2).同盟->push_back(3);
    EXPECT_TRUE(o->is同盟(2, 3));
    EXPECT_FALSE(o->is同盟(3, 2));
    EXPECT_EQ(o->is同盟n(2, 3), 1);
    Set停战(G(4), 5, 1, false);
    EXPECT_TRUE(o->is同盟(4, 5));
    EXPECT_EQ(o->is同盟n(5, 4), 2);
    EXPECT_EQ(o->is同盟n(4, 6), 0);
    EXPECT_FALSE(o->is同盟(60, 1));  // no such faction
    // In the trial every two computer factions are friends and nobody is the player's friend.
    o->战役模式 = 3;
    EXPECT_TRUE(o->is同盟(6, 7));
    EXPECT_EQ(o->is同盟n(6, 7), 1);
    EXPECT_FALSE(o->is同盟(1, 6));
    EXPECT_FALSE(o->is同盟(6, 0));
}

// A running truce blocks a new alliance, and a faction cannot ally with itself. Breaking an
// alliance empties both lists and costs each side 3000 relation, but the three months of truce
// remain.
TEST_F(Faction, AllianceIsNotMadeOverATruceAndBreakingKeepsTheTruce) {
    Set停战(G(2), 3, 4, false);
    o->Add同盟(2, 3, false);
    EXPECT_EQ(G(2).同盟.Count(), 0);
    o->Add同盟(2, 2, false);
    EXPECT_EQ(G(2).同盟.Count(), 0);

    G(4).同盟->push_back(5);
    G(5).同盟->push_back(4);
    Set停战(G(4), 5, 3, false);
    o->断盟(4, 5, true);
    EXPECT_EQ(G(4).同盟.Count(), 0);
    EXPECT_EQ(G(5).同盟.Count(), 0);
    EXPECT_EQ(Get停战(G(4), 5), 3);
    EXPECT_EQ(Get关系(G(4), 5), -3000);
    EXPECT_EQ(Get关系(G(5), 4), -3000);
}

// Faction 2 gains 1500 toward the player, while faction 6, whose nemesis is 2, loses 1000 toward
// the player. The mark on faction 2's city is refreshed without a separate call.
TEST_F(Faction, AllianceMadeByThePlayerRaisesTheOwnersRelation) {
    城* c = City(2);
    o->所选城 = c;
    G(6).宿敌 = 2;
    o->Add同盟(2, 1, true);
    EXPECT_EQ(o->is同盟n(1, 2), 1);
    EXPECT_EQ(Get关系(G(2), 1), 1500);
    EXPECT_EQ(Get关系(G(6), 1), -1000);
    EXPECT_EQ(c->标记文字, "盟");
}

TEST_F(Faction, MarksShowAllianceAndTruceButNotInTheTrial) {
    城* own = City(1);
    城* ally = City(2);
    城* truce = City(3);
    城* neutral = City(0);
    城* enemy = City(4);
    G(1).同盟->push_back(2);
    Set停战(G(1), 3, 1, false);
    o->同盟标记();
    EXPECT_EQ(own->标记文字, "");
    EXPECT_EQ(ally->标记文字, "盟");
    EXPECT_EQ(truce->标记文字, "停");
    EXPECT_EQ(neutral->标记文字, "");
    EXPECT_EQ(enemy->标记文字, "");
    o->战役模式 = 3;
    // A second pass has to erase the marks of the first; just skipping the work in the trial would
    // leave them standing.
    o->同盟标记();
    EXPECT_EQ(ally->标记文字, "");
    EXPECT_EQ(truce->标记文字, "");
}

// -3500 is below the nemesis limit, and the player needs soldiers or the grudge would be dropped.
// The monthly step first picks the player as nemesis and then breaks the alliance, which takes
// 3000 from each side: -3500 becomes -6500 and 0 becomes -3000.
TEST_F(Faction, BetrayalOfThePlayerAtTheNextMonth) {
    G(1).兵力 = 500;
    G(2).同盟->push_back(1);
    G(1).同盟->push_back(2);
    G(2).关系->Set(1, -3500);
    o->外交月处理(G(2));
    EXPECT_EQ(G(2).宿敌, 1);
    EXPECT_EQ(G(2).同盟.Count(), 0);
    EXPECT_EQ(G(1).同盟.Count(), 0);
    EXPECT_EQ(Get关系(G(2), 1), -6500);
    EXPECT_EQ(Get关系(G(1), 2), -3000);
}

// The same grudge on the player's side still sets the nemesis, but the alliance stays for the
// player to decide.
TEST_F(Faction, TheNemesisOfThePlayerNeverBetraysItself) {
    // The player's own faction does not break alliances by itself.
    G(2).兵力 = 500;
    G(1).同盟->push_back(2);
    G(2).同盟->push_back(1);
    G(1).关系->Set(2, -9000);
    o->外交月处理(G(1));
    EXPECT_EQ(G(1).宿敌, 2);
    EXPECT_EQ(G(1).同盟.Count(), 1);
}

// Each faction counts down its own entry in its own monthly step, so both must be run to keep the
// lists equal. The length goes from 2 to 1, and at 0 the entry is removed.
TEST_F(Faction, ATwoMonthTruceExpiresAtTheSecondMonth) {
    Set停战(G(2), 3, 2, false);
    o->外交月处理(G(2));
    o->外交月处理(G(3));
    EXPECT_EQ(Get停战(G(2), 3), 1);
    EXPECT_EQ(Get停战(G(3), 2), 1);
    o->外交月处理(G(2));
    o->外交月处理(G(3));
    EXPECT_EQ(G(2).停战s.Count(), 0);
    EXPECT_EQ(G(3).停战s.Count(), 0);
}

// The second value, 0.3, is what the allies receive, in a record with id 9000. Calling twice must
// not add another. Faction 4 already has a skill of its own, so its shared record comes second.
TEST_F(Faction, SharedAllySkillReachesEachAllyOnce) {
    Give(2, 2001, 404, true, {0.1f, 0.3f});
    G(2).同盟->push_back(3);
    G(2).同盟->push_back(4);
    Give(4, 1001, 1, true, {0.2f});
    o->盟友技能404(2);
    o->盟友技能404(2);
    ASSERT_EQ(G(3).p->lj.Count(), 1);
    EXPECT_EQ((*G(3).p->lj)[0]->id, 9000);
    EXPECT_FLOAT_EQ((*G(3).p->lj)[0]->x, 0.3f);
    ASSERT_EQ(G(4).p->lj.Count(), 2);
    EXPECT_EQ((*G(4).p->lj)[1]->id, 9000);
    // One record is shared by every receiver.
    EXPECT_EQ((*G(3).p->lj)[0], (*G(4).p->lj)[1]);
    // Without a positive second value nothing is handed out.
    Give(5, 2002, 404, true, {0.1f});
    G(5).同盟->push_back(6);
    o->盟友技能404(5);
    EXPECT_EQ(G(6).p->lj.Count(), 0);
}

TEST_F(Faction, AlliesWithSoldiersAreCounted) {
    G(1).同盟 = List<int>::New({2, 3, 4});
    G(2).兵力 = 10;
    G(3).兵力 = 0;
    G(4).兵力 = 1;
    EXPECT_EQ(盟友数量(G(1)), 2);
}

}  // namespace
}  // namespace fh
