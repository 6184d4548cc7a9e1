// The decisions of computer-led cities: garrisons, fronts and threats, target values, the choices of
// attack and support, the per-frame entry of both rule sets, buildings, and a watched battle on the test
// map that ends with one faction holding every owned city.

#include "game/battle/city_ai.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "dispatch_fixture.h"
#include "game/battle/faction.h"
#include "game/battle/fixture_map.h"
#include "game/battle/headless_battle.h"
#include "game/battle/hud_rules.h"

namespace fh {
namespace {

using namespace 城ai;

// Records what the AI builds; the price is fixed.
class 记录建筑 : public BuildingHooks {
  public:
    // The price goes into the city record, where the AI compares it with the faction's gold.
    void 建筑花费(城& c) override { c.S->建筑花费 = price; }
    bool 造建筑(城& c, int kind) override {
        (void)c;
        built.push_back(kind);
        // Reports success without taking gold or raising a level, so one decision shows the whole
        // build order that a given amount of gold allows.
        return true;
    }
    int price = 2500;
    std::vector<int> built;
};

// One neighbour for WithNeighbours. Its front value is stored as given, not computed, because the
// front check reads what the neighbour has stored.
struct 邻 {
    int owner, 前线;
    bool 毒圈 = false;
};

class CityAi : public dispatch_test::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        o->mode->禁止政策 = false;
    }
    // A two-way road of length d.
    static void Road(城* a, 城* b, float d) {
        a->邻城.emplace_back(b->S->id, d);
        b->邻城.emplace_back(a->S->id, d);
    }
    // Row gives the 国 record with courage and zeal (勇气, 狂热), while G gives the running state with
    // gold, alliances and cooldowns. The faction id is used directly as the list index.
    国& Row(int id) { return o->listG[static_cast<size_t>(id)]; }
    // The troop that left c, null when none.
    兵* SentFrom(城* c) {
        // Returns the first match in list order. Once a city has sent two troops this still finds
        // the first, so tests that send more than once count with TroopsFrom or use a new city.
        for (兵* b : o->listB)
            if (b && b->出发 == c) return b;
        return nullptr;
    }
    // A city of owner with one road to each neighbour, in order, 2, 3, ... long.
    城* WithNeighbours(int owner, const std::vector<邻>& neighbours) {
        城* c = City(owner);
        float x = 2;
        for (const 邻& n : neighbours) {
            // Placed at x equal to the road's length, so straight distance and road distance
            // agree.
            城* m = City(n.owner, 100, x, 0);
            m->S->前线 = n.前线;
            m->S->毒圈 = n.毒圈;
            Road(c, m, x);
            x += 1;
        }
        return c;
    }
    int TroopsFrom(城* c) {
        int n = 0;
        for (兵* b : o->listB)
            if (b && b->出发 == c) ++n;
        return n;
    }
};

// ---- expected garrison ----

struct 守军例 {
    const char* name;
    int 勇气, 人口, 荒废, 城防, 类型, 实际max;
    int 邻主, 邻前线;  // one neighbour: its owner and stored front value (-1: no neighbour)
    int expected;
};

// In the front row n = 100 × (10000 × 10000 / 10000) = 1000000, and n / 100 = 10000 are kept.
// Walls of 3000 leave 7000; walls of 9000 would leave 1000, so the floor n / 200 = 5000 applies.
// For the pass with 8000 walls the candidates are 2000 left over, n / 300 = 3333 and half the
// walls, 4000; the largest wins. In the last row 40000000 × 11000 exceeds 32 bits, so the product
// needs a wider type before the cap cuts it to 50000.
TEST_F(CityAi, ExpectedGarrisonFollowsPopulationWallsFrontAndCap) {
    // n = (100 - 勇气) × ((11000 - 荒废) × (人口 / 50) / 10000)
    const 守军例 cases[] = {
        {"front city", 0, 500000, 1000, 0, 0, 100000, 2, 0, 10000},
        {"walls count against it", 0, 500000, 1000, 3000, 0, 100000, 2, 0, 7000},
        {"at least n / 200", 0, 500000, 1000, 9000, 0, 100000, 2, 0, 5000},
        {"one road behind halves", 0, 500000, 1000, 0, 0, 100000, 1, 0, 5000},
        {"far behind thirds", 0, 500000, 1000, 0, 0, 100000, 1, 5, 3333},
        {"no neighbour is far behind", 0, 500000, 1000, 0, 0, 100000, -1, 0, 3333},
        {"pass keeps half its walls", 0, 500000, 1000, 8000, 1, 100000, 2, 0, 4000},
        {"pass at least n / 300", 0, 500000, 1000, 0, 1, 100000, 2, 0, 10000},
        {"courage keeps fewer home", 60, 500000, 1000, 0, 0, 100000, 2, 0, 4000},
        {"at most half the cap", 0, 500000, 1000, 0, 0, 6000, 2, 0, 3000},
        {"a huge population does not wrap", 0, 2000000000, 0, 0, 0, 100000, 2, 0, 50000},
    };
    for (const auto& k : cases) {
        // Rows share one battle state, so the cities of the previous row must go before the next
        // are made.
        ClearMap();
        Row(1).勇气 = k.勇气;
        城* c = City(1, 1000);
        c->S->人口 = k.人口;
        c->S->荒废 = k.荒废;
        c->S->城防 = k.城防;
        c->S->类型 = k.类型;
        c->S->实际max = k.实际max;
        // An owner of -1 builds no road at all, which the front check treats as the farthest
        // value, 10.
        if (k.邻主 >= 0) {
            城* n = City(k.邻主, 1000, 3, 0);
            n->S->前线 = k.邻前线;
            Road(c, n, 3);
        }
        EXPECT_EQ(期望守军(*c), k.expected) << k.name;
    }
}

TEST_F(CityAi, BuildingsRaiseTheOrdinaryGarrisonButNotTheTrials) {
    Row(1).勇气 = 0;
    城* c = City(1, 1000);
    城* n = City(2, 1000, 3, 0);
    Road(c, n, 3);
    c->S->人口 = 50000;  // 人口 / 50 = 1000
    c->S->荒废 = 1000;
    // A single entry of kind 4 at level 2. The total counts levels, not entries, and here adds
    // 1000 to the population term.
    c->S->Bds->push_back(New<Building>(4, 2));
    // n = 100 × (10000 × (1000 + 1000) / 10000) = 200000 → 2000 at the front.
    EXPECT_EQ(建筑总数(*c), 2);
    EXPECT_EQ(期望守军(*c), 2000);
    // The trial sees no front between two computer factions: one road behind.
    EXPECT_EQ(期望守军3(*c, &G(1), false), 500);
}

// ---- front and threat ----

struct 前线例 {
    const char* name;
    std::vector<邻> neighbours;
    int expected;
};

TEST_F(CityAi, FrontCheckTable) {
    // A hostile or neutral neighbour gives 0 whatever value it has stored. Otherwise the result is
    // the smallest value among own and allied neighbours plus one, never above 10. The last row
    // would overflow if one were added to the largest int before the limit is applied.
    const 前线例 cases[] = {
        {"no roads", {}, 10},
        {"hostile neighbour", {{1, 4}, {2, 7}}, 0},
        {"neutral neighbour is the front", {{0, 9}}, 0},
        {"own neighbours: nearest front plus one", {{1, 4}, {1, 1}}, 2},
        {"an ally counts like an own city", {{3, 2}}, 3},
        {"a poisoned enemy is skipped", {{2, 0, true}, {1, 5}}, 6},
        {"a damaged front value does not wrap", {{1, std::numeric_limits<int>::max()}}, 10},
    };
    for (const auto& k : cases) {
        ClearMap();
        // Added and removed on every pass, so that the alliance list holds faction 3 just once.
        G(1).同盟->push_back(3);
        城* c = WithNeighbours(1, k.neighbours);
        EXPECT_EQ(前线检测(*c), k.expected) << k.name;
        // The result is stored as well as returned; garrison and support decisions later read the
        // stored value.
        EXPECT_EQ(c->S->前线, k.expected) << k.name;
        G(1).同盟->clear();
    }
}

TEST_F(CityAi, TrialFrontCheckTable) {
    struct 例 {
        const char* name;
        std::vector<邻> neighbours;
        bool 禁空;
        int expected;
    };
    // The flag says that the bloc is at its cap, which turns a neutral neighbour from a front into
    // a value of 3. Factions 4 and 5 count as friends here although they are not allied, and only
    // faction 41, the player's, is an enemy. Poison, which hides an enemy in the ordinary rules,
    // makes no difference.
    const 例 cases[] = {
        {"neutral below the cap is the front", {{0, 9}}, false, 0},
        {"neutral at the cap counts three", {{0, 9}}, true, 3},
        {"another computer faction is a friend", {{5, 1}}, false, 2},
        {"the player's faction is the front", {{5, 1}, {41, 6}}, false, 0},
        {"a poisoned player city still counts", {{41, 6, true}}, true, 0},
    };
    for (const auto& k : cases) {
        ClearMap();
        城* c = WithNeighbours(4, k.neighbours);
        EXPECT_EQ(前线检测3(*c, k.禁空), k.expected) << k.name;
    }
}

TEST_F(CityAi, ThreatIsTheShortestRoadToAnEnemy) {
    城* c = City(1);
    城* own = City(1, 100, 2, 0);
    城* far = City(2, 100, 9, 0);
    城* near = City(3, 100, 5, 0);
    城* ally = City(4, 100, 1, 0);
    // The ally has the shortest road of all, 1, so the expected 5 shows that it is left out until
    // the alliance is cleared further down.
    G(1).同盟->push_back(4);
    Road(c, own, 2);
    Road(c, far, 9);
    Road(c, near, 5);
    Road(c, ally, 1);
    判断威胁(*c);
    EXPECT_FLOAT_EQ(c->S->威胁, 5);
    near->gameObject().SetActive(false);
    判断威胁(*c);
    EXPECT_FLOAT_EQ(c->S->威胁, 9) << "an inactive city threatens nobody";
    G(1).同盟->clear();
    判断威胁(*c);
    EXPECT_FLOAT_EQ(c->S->威胁, 1);
    ClearMap();
    城* a = City(1);
    // A leftover value of 3 shows that the function overwrites the field even when it finds no
    // enemy.
    a->S->威胁 = 3;
    判断威胁(*a);
    EXPECT_FLOAT_EQ(a->S->威胁, 100) << "none: 100";
}

TEST_F(CityAi, TrialThreatOnlyBetweenThePlayerAndTheBloc) {
    城* c = City(4);
    城* neutral = City(0, 100, 1, 0);
    城* other = City(5, 100, 2, 0);
    城* player = City(41, 100, 7, 0);
    Road(c, neutral, 1);
    Road(c, other, 2);
    Road(c, player, 7);
    // An inactive city is ignored by the ordinary threat check but must still count here.
    player->gameObject().SetActive(false);
    判断威胁3(*c);
    EXPECT_FLOAT_EQ(c->S->威胁, 7) << "no activity test, neutral and bloc cities ignored";
    // Seen from the player's side, a bloc city is the threat, at the same distance of 7.
    判断威胁3(*player);
    EXPECT_FLOAT_EQ(player->S->威胁, 7);
}

// ---- target values ----

struct 价值例 {
    const char* name;
    int owner, 兵力, 人口, 荒废, 城防, 出兵;
    bool 寺庙;
    int 关系;  // the attacker's (faction 1) relation toward the owner
    int expected, expected3;
};

TEST_F(CityAi, TargetValueTable) {
    // Returned for owned cities that the trial may not attack. It lies far below any real score in
    // the table, so such a city cannot win a comparison.
    constexpr int kNo = -99999999;
    const 价值例 cases[] = {
        // neutral: a = (10000 - 荒废) × (人口 / 10 + 城防) / 20000 = 5000
        {"neutral, troop 1100", 0, 1000, 100000, 0, 0, 1100, false, 0, 4000, 4000},
        {"neutral, troop 1101 counts four times", 0, 1000, 100000, 0, 0, 1101, false, 0, 19000, 19000},
        // owned: D = 1300, B = 10000, v = 12000
        {"owned", 2, 1000, 100000, 500, 300, 1600, false, 0, 10700, kNo},
        {"owned, troop outweighs the defence", 2, 1000, 100000, 500, 300, 1601, false, 0, 22700, kNo},
        {"defence is at most twice the garrison", 2, 1000, 100000, 500, 5000, 1, false, 0, 10000, kNo},
        {"a temple halves and counts as a building", 2, 1000, 100000, 500, 300, 1, true, 0, 6550, kNo},
        {"a hated owner is worth more", 2, 1000, 100000, 500, 300, 1, false, -5000, 15700, kNo},
        {"a friendly owner is worth less", 2, 1000, 100000, 500, 300, 1, false, 5000, 5700, kNo},
        {"a huge population does not wrap", 2, 0, 2000000000, 0, 0, 1, false, 0, 252000000, kNo},
        // trial, the player's faction: v = 15000 × (10000 + 20000) / 10000 = 45000
        {"the player's faction in the trial", 41, 1000, 100000, 0, 300, 1, false, 0, 11300, 43700},
        {"trial temple halves, no building term", 41, 1000, 100000, 0, 300, 1, true, 0, 6910, 21850},
    };
    // Neutral: 5000 less the 1000 soldiers is 4000, or 4 × 5000 - 1000 = 19000 for the larger
    // troop. Owned: 12000 - 1300 = 10700, and a troop that outweighs the defence adds v again,
    // 22700. Walls of 5000 count only as 1000, so D = 2000. The relation is subtracted as it
    // stands: -5000 gives 15700. A temple raises v by a fifth as a building and halves the result
    // after the defence is taken off: (14400 - 1300) / 2 = 6550. In the trial it only halves:
    // 43700 / 2 = 21850.
    for (const auto& k : cases) {
        ClearMap();
        城* t = City(k.owner, k.兵力);
        t->S->人口 = k.人口;
        t->S->荒废 = k.荒废;
        t->S->城防 = k.城防;
        if (k.寺庙) t->S->Bds->push_back(New<Building>(6, 1));
        if (k.关系 != 0) Add关系(G(1), k.owner, k.关系, 0);
        EXPECT_EQ(判断价值(*t, k.出兵, 1), k.expected) << k.name;
        EXPECT_EQ(判断价值3(*t, k.出兵), k.expected3) << k.name;
        // Relations belong to the faction, not the city, so they are cleared by hand to keep them
        // out of the next row.
        G(1).关系->Clear();
    }
}

// ---- attack and support choices ----

TEST_F(CityAi, AttackChoiceTiesGoToTheEarlierRoadAndSetBothFronts) {
    城* c = City(1, 5000);
    城* a = City(0, 1000, 3, 0);
    城* b = City(0, 1000, 0, 3);
    // Equal population, soldiers and road length give equal scores, leaving only the order of the
    // roads to decide.
    for (城* t : {a, b}) t->S->人口 = 100000;
    Road(c, a, 3);
    Road(c, b, 3);
    c->S->前线 = 4;
    a->S->前线 = 4;
    EXPECT_EQ(寻找相邻进攻目标(*c, 2000, false), a);
    // Choosing a target also writes 0 into the front value of both cities, so the search changes
    // state and is not a pure query.
    EXPECT_EQ(c->S->前线, 0);
    EXPECT_EQ(a->S->前线, 0);
    // A shorter road makes the second the better score.
    c->邻城[1].d = 2;
    EXPECT_EQ(寻找相邻进攻目标(*c, 2000, false), b);
}

TEST_F(CityAi, AttackChoiceTable) {
    struct 例 {
        const char* name;
        int 兵力;  // of the only neighbour (neutral, population 100000)
        bool 强制, 警报, active;
        bool found;
    };
    // The rows for the alarm band and the inactive city are forced, so a poor score cannot be the
    // reason that nothing is found.
    const 例 cases[] = {
        {"a gain is attacked", 1000, false, false, true, true},
        {"a loss is not attacked unforced", 9000, false, false, true, false},
        {"a forced attack takes a loss", 9000, true, false, true, true},
        {"the alarm band is skipped", 1000, true, true, true, false},
        {"an inactive city is skipped", 1000, true, false, false, false},
    };
    for (const auto& k : cases) {
        ClearMap();
        城* c = City(1, 3000);
        城* n = City(0, k.兵力, 3, 0);
        n->S->人口 = 100000;
        n->S->毒圈警报 = k.警报;
        Road(c, n, 3);
        n->gameObject().SetActive(k.active);
        EXPECT_EQ(寻找相邻进攻目标(*c, 2000, k.强制) != nullptr, k.found) << k.name;
    }
}

// Both neighbours are empty and the attack is forced, so ownership and alliance alone must rule
// them out.
TEST_F(CityAi, OwnAndAlliedNeighboursAreNeverAttacked) {
    城* c = City(1, 3000);
    城* own = City(1, 0, 1, 0);
    城* ally = City(2, 0, 2, 0);
    G(1).同盟->push_back(2);
    Road(c, own, 1);
    Road(c, ally, 2);
    EXPECT_EQ(寻找相邻进攻目标(*c, 2000, true), nullptr);
}

TEST_F(CityAi, TrialAttackAtTheCapOnlyGoesForThePlayer) {
    城* c = City(4, 5000);
    城* neutral = City(0, 0, 1, 0);
    城* bloc = City(5, 0, 2, 0);
    城* player = City(41, 3000, 9, 0);
    neutral->S->人口 = 100000;
    player->S->人口 = 100000;
    Road(c, neutral, 1);
    Road(c, bloc, 2);
    Road(c, player, 9);
    EXPECT_EQ(寻找相邻进攻目标3(*c, 2000, false), neutral);
    // With the cap reached, the neutral city that won a moment ago is passed over for the
    // player's, though that one is farther and defended.
    EXPECT_EQ(寻找相邻进攻目标3(*c, 2000, true), player);
    player->S->所属 = 5;
    EXPECT_EQ(寻找相邻进攻目标3(*c, 2000, true), nullptr) << "another computer faction is never a target";
}

TEST_F(CityAi, SupportGoesTowardTheFrontAndTheThreat) {
    // c -- a (front, enemy 8 away) ; c -- b (front, enemy 2 away); c is one road behind.
    城* c = City(1, 5000);
    城* a = City(1, 100, 5, 0);
    城* b = City(1, 100, -5, 0);
    城* ea = City(2, 100, 13, 0);
    城* eb = City(2, 100, -7, 0);
    Road(c, a, 5);
    Road(c, b, 5);
    Road(a, ea, 8);
    Road(b, eb, 2);
    // Support compares the city's own stored front with those of its neighbours, so it has to be
    // brought up to date first. It becomes 1 because a and b both stand at 0.
    前线检测(*c);
    ASSERT_EQ(c->S->前线, 1);
    EXPECT_EQ(寻找相邻支援目标(*c), b);
    // A neighbour is full when its soldiers equal its actual cap; sending more there would gain
    // nothing.
    b->S->兵力 = b->S->实际max;
    EXPECT_EQ(寻找相邻支援目标(*c), a) << "a full neighbour is skipped";
    a->S->毒圈警报 = true;
    EXPECT_EQ(寻找相邻支援目标(*c), nullptr) << "nothing beats keeping the soldiers";
}

TEST_F(CityAi, SupportTable) {
    // c and its own neighbour n both border an enemy; the one nearer to it is worth the soldiers.
    struct 例 {
        const char* name;
        float c威胁, n威胁;
        bool to_n;
    };
    const 例 cases[] = {
        {"same front, smaller threat", 6, 2, true},
        {"same front, larger threat", 2, 6, false},
        {"equal scores keep the soldiers", 4, 4, false},
    };
    for (const auto& k : cases) {
        ClearMap();
        // Each enemy is placed as far away as its road is long, on opposite sides, so that the two
        // threats do not mix.
        城* c = City(1, 5000);
        城* n = City(1, 100, 3, 0);
        城* ec = City(2, 100, -k.c威胁, 0);
        城* en = City(2, 100, 3 + k.n威胁, 0);
        Road(c, n, 3);
        Road(c, ec, k.c威胁);
        Road(n, en, k.n威胁);
        前线检测(*c);
        EXPECT_EQ(寻找相邻支援目标(*c) == n, k.to_n) << k.name;
        // The city itself is the score to beat, and a tie is not enough. When it wins, the answer
        // is null, so callers never get an order to send troops to themselves.
        EXPECT_NE(寻找相邻支援目标(*c), c);
    }
}

TEST_F(CityAi, TrialSupportIgnoresTheAlarmBand) {
    城* c = City(4, 5000);
    城* n = City(4, 100, 3, 0);
    城* p = City(41, 100, 5, 0);
    Road(c, n, 3);
    Road(n, p, 2);
    n->S->毒圈警报 = true;
    前线检测3(*c, false);
    EXPECT_EQ(寻找相邻支援目标3(*c, false), n);
    // The same map under the ordinary rules finds nothing, because there the alarm band rules out
    // the only neighbour.
    EXPECT_EQ(寻找相邻支援目标(*c), nullptr);
}

TEST_F(CityAi, DistanceStrikeWithinReachOnly) {
    城* c = City(1, 5000);
    城* near = City(2, 100, 20, 0);
    // No roads are built: this search goes by position. Reach 25 covers the city at 20 but not the
    // one at 30.
    城* far = City(2, 100, 30, 0);
    near->S->人口 = far->S->人口 = 100000;
    EXPECT_EQ(寻找距离进攻目标(*c, 2000, 25), near);
    near->S->毒圈警报 = true;
    EXPECT_EQ(寻找距离进攻目标(*c, 2000, 25), nullptr) << "the alarm band is skipped below 99";
    // From a reach of 99 the alarm band no longer excludes a city, so the near one is found again.
    EXPECT_EQ(寻找距离进攻目标(*c, 2000, 100), near) << "a closer city loses less to distance";
    // This variant answers with a city id, and with -1 where the other gives null.
    EXPECT_EQ(寻找进攻目标(*c, 25), -1);
    EXPECT_EQ(寻找进攻目标(*c, 100), near->S->id);
}

// ---- decisions ----

TEST_F(CityAi, ACityBelowItsCapWaitsFifteenSeconds) {
    Row(1).勇气 = 0;
    城* c = City(1, 3000);
    城* n = City(0, 0, 3, 0);
    n->S->人口 = 100000;
    Road(c, n, 3);
    c->S->出兵冷却ai = 0;
    // The elapsed time is added to the city's own timer. 14.5 is short of 15, so it only
    // accumulates.
    决策(*c, 14.5f);
    EXPECT_EQ(SentFrom(c), nullptr);
    EXPECT_FLOAT_EQ(c->S->出兵冷却ai, 14.5f);
    // 2500 + 500 = 3000 needed: one short.
    c->S->兵力 = 2999;
    // 14.5 + 1 passes the interval, so this call does decide, and fails on the soldier count
    // alone.
    决策(*c, 1);
    EXPECT_EQ(SentFrom(c), nullptr);
    EXPECT_FLOAT_EQ(c->S->出兵冷却ai, 0) << "too few soldiers: the timer starts over";
    c->S->兵力 = 3600;
    // The timer was reset by the failed attempt, so a full interval has to pass again. 3600 - 2500
    // = 1100 leave.
    决策(*c, 16);
    ASSERT_NE(SentFrom(c), nullptr);
    EXPECT_EQ(SentFrom(c)->S->兵力, 1100) << "all but the 2500 kept home";
    EXPECT_EQ(SentFrom(c)->目标, n);
    EXPECT_FLOAT_EQ(c->S->出兵冷却ai, 0);
}

TEST_F(CityAi, AFullCitySendsAtLeastATenthOrFiveHundred) {
    struct 例 {
        int 兵力, 新进兵力, 实际max, sent;
    };
    // A huge population makes the expected garrison half the cap.
    const 例 cases[] = {
        {9000, 0, 9000, 4500},
        {600, 0, 600, 500},
        {3000, 2700, 300, 300},  // only what has not just arrived may leave
    };
    for (const auto& k : cases) {
        ClearMap();
        城* c = City(1, k.兵力);
        c->S->新进兵力 = k.新进兵力;
        c->S->实际max = k.实际max;
        c->S->人口 = 2000000000;
        城* n = City(2, 100000, 3, 0);
        Road(c, n, 3);
        // A city at its cap does not wait the 15 seconds; 1.5 is enough.
        决策(*c, 1.5f);
        兵* t = SentFrom(c);
        ASSERT_NE(t, nullptr) << k.兵力;
        EXPECT_EQ(t->S->兵力, k.sent) << k.兵力;
        EXPECT_EQ(t->目标, n) << "forced: even at a loss";
    }
}

TEST_F(CityAi, TheAlarmBandEmptiesTheCityEverySecond) {
    城* c = City(1, 2000);
    城* n = City(2, 100000, 3, 0);
    Road(c, n, 3);
    c->S->毒圈警报 = true;
    决策(*c, 0.5f);
    EXPECT_EQ(TroopsFrom(c), 0);
    // 0.5 + 0.6 = 1.1 seconds passes the one-second interval of a city in the alarm band. No
    // garrison is held back: all 2000 go.
    决策(*c, 0.6f);
    ASSERT_EQ(TroopsFrom(c), 1);
    EXPECT_EQ(SentFrom(c)->S->兵力, 2000);
    c->S->兵力 = 501;
    决策(*c, 1.1f);
    EXPECT_EQ(TroopsFrom(c), 2);
    c->S->兵力 = 500;
    // 20 seconds is past both the alarm interval and the ordinary one, so time cannot be what
    // holds the last 500 back.
    决策(*c, 20);
    EXPECT_EQ(TroopsFrom(c), 2) << "500 is not more than 500, and below 2500 + 500";
}

TEST_F(CityAi, AForcedDecisionWithNothingToDoWaitsAndTurnsToPolicyOne) {
    for (bool 禁止 : {false, true}) {
        ClearMap();
        o->mode->禁止政策 = 禁止;
        城* c = City(1, 5000);
        // Soldiers equal the cap, which is what makes this decision a forced one.
        c->S->实际max = 5000;
        c->S->政策 = 0;
        城* far = City(2, 100, 40, 0);
        (void)far;
        决策(*c, 2);
        EXPECT_EQ(TroopsFrom(c), 0);
        // A negative timer delays the next decision by ten seconds beyond the usual interval, so
        // an idle full city does not repeat its search every second.
        EXPECT_FLOAT_EQ(c->S->出兵冷却ai, -10);
        // Where policies are forbidden the policy must stay as it was.
        EXPECT_EQ(c->S->政策, 禁止 ? 0 : 1);
    }
}

TEST_F(CityAi, ARearCityBuildsAndSupportsButNeverAttacks) {
    记录建筑 rec;
    // The recorder replaces the real building rules, so no slot or price logic takes part.
    Hooks().建筑 = &rec;
    G(1).金 = 100000;
    城* c = City(1, 5000);
    城* front = City(1, 100, 3, 0);
    城* enemy = City(2, 0, 6, 0);
    enemy->S->人口 = 100000;
    Road(c, front, 3);
    Road(front, enemy, 3);
    // The order matters: the front city must store its 0 before c reads it, or c would not be sure
    // to come out as 1.
    前线检测(*front);
    前线检测(*c);
    ASSERT_EQ(c->S->前线, 1);
    // Forced, and an empty enemy city stands only 6 away, yet the soldiers go to the neighbour at
    // the front.
    Ai进攻处理(*c, 1000, true);
    EXPECT_EQ(rec.built, (std::vector<int>{4, 1, 2, 3, 5}));
    ASSERT_NE(SentFrom(c), nullptr);
    EXPECT_EQ(SentFrom(c)->目标, front);
}

TEST_F(CityAi, BuildingsTable) {
    struct 例 {
        const char* name;
        int64_t 金;
        int 城数;
        bool 禁止建筑;
        int ai建筑;
        std::vector<int> built;
    };
    // The price itself is enough for kind 4, while the other limits must be exceeded: more than 5
    // cities put kind 7 first, more than 20000 gold adds kinds 1 and 2, more than 80000 adds 3 and
    // 5. The expected lists fix the order as well as the choice.
    const 例 cases[] = {
        {"below the price", 2499, 1, false, 1, {}},
        {"at the price: a drill ground", 2500, 1, false, 1, {4}},
        {"more than 5 cities: an office first", 2500, 6, false, 1, {7, 4}},
        {"above 20000", 20001, 1, false, 1, {4, 1, 2}},
        {"above 80000", 80001, 6, false, 1, {7, 4, 1, 2, 3, 5}},
        {"buildings forbidden", 90000, 6, true, 1, {}},
        {"computer building off", 90000, 6, false, 0, {}},
    };
    for (const auto& k : cases) {
        ClearMap();
        记录建筑 rec;
        Hooks().建筑 = &rec;
        o->mode->禁止建筑 = k.禁止建筑;
        o->mode->ai建筑 = k.ai建筑;
        城* c = City(1);
        G(1).城数 = k.城数;
        G(1).金 = k.金;
        Ai建筑处理(*c);
        EXPECT_EQ(rec.built, k.built) << k.name;
        // The hook points at a recorder local to this pass, so it must be put back before the
        // recorder goes out of scope.
        ResetHooks();
    }
}

TEST_F(CityAi, TheTransitCityFeedsTheMainTargetAndOthersFeedIt) {
    // None of these cities share a road. Troops for the faction's main target travel by way of the
    // transit city, independent of neighbours.
    城* target = City(2, 100, 30, 0);
    城* transit = City(1, 5000, 20, 0);
    城* rear = City(1, 5000, 0, 0);
    G(1).城数 = 10;
    G(1).势力目标 = target;
    G(1).中转城 = transit;
    Ai进攻处理(*transit, 1200, false);
    ASSERT_NE(SentFrom(transit), nullptr);
    EXPECT_EQ(SentFrom(transit)->目标, target);
    // A front value of 3 makes this a city well behind the lines, which passes its soldiers on to
    // the transit city.
    rear->S->前线 = 3;
    Ai进攻处理(*rear, 800, false);
    ASSERT_NE(SentFrom(rear), nullptr);
    EXPECT_EQ(SentFrom(rear)->目标, transit);
    // A transit city lost to another owner is not fed.
    transit->S->所属 = 2;
    // A new city is needed because the first rear city's troop is still in the list and SentFrom
    // would find it.
    城* rear2 = City(1, 5000, 0, 5);
    rear2->S->前线 = 3;
    Ai进攻处理(*rear2, 800, false);
    EXPECT_EQ(SentFrom(rear2), nullptr);
}

TEST_F(CityAi, TrialDecisionWaitsForZealAndKeepsItsGarrison) {
    // Zeal is the number of seconds between trial decisions: 5.9 is too early, and 0.2 more makes
    // 6.1.
    Row(4).狂热 = 6;
    G(4).max = 9;
    城* c = City(4, 1000);
    城* p = City(41, 0, 3, 0);
    p->S->人口 = 100000;
    Road(c, p, 3);
    决策3(*c, 5.9f);
    EXPECT_EQ(SentFrom(c), nullptr);
    决策3(*c, 0.2f);
    ASSERT_NE(SentFrom(c), nullptr) << "past the zeal interval";
    EXPECT_EQ(SentFrom(c)->目标, p);
    EXPECT_FLOAT_EQ(c->S->出兵冷却ai, 0);
    // Fewer than 500 available: nothing, the timer keeps growing.
    c->S->兵力 = 499;
    决策3(*c, 7);
    EXPECT_EQ(TroopsFrom(c), 1);
    // Unlike the ordinary rules, too few soldiers leave the timer alone, so the city acts as soon
    // as it has enough instead of waiting again.
    EXPECT_FLOAT_EQ(c->S->出兵冷却ai, 7);
}

TEST_F(CityAi, TrialCastsTheAutomaticSkillOnAnOwnedTarget) {
    struct 例 {
        const char* name;
        bool hud, 技能;
        float cd;
        int 目标主;
        bool cast;
    };
    // A cast needs an automatic skill, a cooldown at 0 and a target that has an owner. If one is
    // lacking, the soldiers march instead. The last row shows that the cast does not depend on a
    // HUD.
    const 例 cases[] = {
        {"ready: cast on the player's city", true, true, 0, 41, true},
        {"cooling down: troops", true, true, 0.5f, 41, false},
        {"no automatic skill: troops", true, false, 0, 41, false},
        {"a neutral target is never struck", true, true, 0, 0, false},
        {"no HUD: the same cast", false, true, 0, 41, true},
    };
    for (const auto& k : cases) {
        ClearMap();
        GameObject* panel = nullptr;
        if (k.hud) panel = GameObject::Create("游戏Panel");
        // Adding the component is what sets the shared HUD pointer, as the next check confirms.
        if (panel) panel->AddComponent<HudRules>();
        ASSERT_EQ(o->hud != nullptr, k.hud) << k.name;
        国x& g = G(4);
        g.技能cd = k.cd;
        // The faction's state carries over between rows, so a skill left from an earlier one has
        // to be removed.
        g.自动jn = nullptr;
        if (k.技能) {
            g.自动jn = New<技能>();
            // Header (no visual, 10 s, every 1 s) and one payload effect: a timed buff on the target.
            g.自动jn->效果s->push_back(New<效果>(0, false, std::initializer_list<float>{-1, 10, 1, 0}));
            g.自动jn->效果s->push_back(New<效果>(1, false, std::initializer_list<float>{5}));
        }
        城* c = City(4, 3000);
        城* t = City(k.目标主, 0, 3, 0);
        t->S->人口 = 100000;
        Road(c, t, 3);
        前线检测3(*c, false);
        Ai进攻处理3(*c, 2000, g);
        EXPECT_EQ(t->S->buffs.Count(), k.cast ? 1 : 0) << k.name;
        // Skill and troops exclude each other: a decision that casts sends nobody.
        EXPECT_EQ(SentFrom(c) == nullptr, k.cast) << k.name;
        // A cast sets the cooldown to 15; otherwise it stays as it was.
        EXPECT_FLOAT_EQ(g.技能cd, k.cast ? 15.f : k.cd) << k.name;
        EXPECT_FLOAT_EQ(c->S->出兵冷却ai, 0) << k.name;
        if (panel) Destroy(panel);
        // One frame runs after the panel is destroyed and before the pointer is cleared, so the
        // next row starts without a HUD.
        Frames(1, 0);
        o->hud = nullptr;
    }
}

TEST_F(CityAi, TheHookRunsTheRuleSetItIsAskedFor) {
    城* c = City(4, 3000);
    城* p = City(41, 0, 3, 0);
    p->S->人口 = 100000;
    Road(c, p, 3);
    Row(4).狂热 = 2;
    // The hook takes its elapsed time from here, not from an argument. 2.5 is past the zeal of 2
    // and far short of 15, which tells the two rule sets apart.
    Time::deltaTime = 2.5f;
    默认城AI().决策(*c, true);
    EXPECT_EQ(TroopsFrom(c), 1) << "trial: past the zeal interval";
    默认城AI().决策(*c, false);
    EXPECT_EQ(TroopsFrom(c), 1) << "ordinary: not yet 15 s";
    EXPECT_EQ(Hooks().城AI, &默认城AI());
}

// ---- a watched battle on the test map ----

struct 观战结果 {
    // State hashes taken once per 3600 frames, plus one at the moment of victory. Comparing the
    // lists shows whether two battles ran alike and not merely ended alike.
    std::vector<uint64_t> hashes;
    int winner = -1;
    float 结束 = 0;
    bool 易主 = false;
};

// Plays one battle without a player for at most the given seconds, at 60 frames each: 900 seconds
// are 54000 frames, or up to 15 regular hashes. If nobody wins in time, winner stays -1 and the
// end time 0.
观战结果 观战(uint64_t seed, float seconds) {
    fixture::选项 opt;
    opt.战役模式 = 0;
    opt.seed = seed;
    fixture::试验战场 b(fixture::试验地图(), opt);
    全局& o = b.o();
    o.观察者开局();
    // Taken after the battle has started and never updated, so a change means that an owner
    // differs from the starting one.
    std::vector<int> owners;
    for (城* c : o.listC) owners.push_back(c->S->所属);
    观战结果 r;
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 1; f <= frames; ++f) {
        b.帧(1);
        for (size_t i = 0; i < o.listC.size(); ++i)
            if (o.listC[i]->S->所属 != owners[i]) r.易主 = true;
        if (f % 3600 == 0) r.hashes.push_back(状态哈希(o));
        // A positive result is the id of the faction that has won, and it ends the run early.
        if (const int w = o.判断统一(); w > 0) {
            r.winner = w;
            r.结束 = o.st->回合时长;
            r.hashes.push_back(状态哈希(o));
            break;
        }
    }
    return r;
}

TEST(CityAiBattle, AWatchedBattleChangesOwnersAndEndsWithAWinner) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        const 观战结果 r = 观战(seed, 900);
        EXPECT_TRUE(r.易主) << seed;
        EXPECT_GT(r.winner, 0) << seed;
        EXPECT_GT(r.结束, 1.f) << seed;
    }
}

TEST(CityAiBattle, TheSameSeedGivesTheSameBattle) {
    const 观战结果 a = 观战(7, 900);
    const 观战结果 b = 观战(7, 900);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(a.hashes.empty());
    EXPECT_EQ(a.hashes, b.hashes);
    EXPECT_EQ(a.winner, b.winner);
    // Another seed must lead elsewhere; otherwise the equal hashes above could come from a battle
    // that ignores its seed.
    EXPECT_NE(a.hashes, 观战(8, 900).hashes);
}

TEST(CityAiBattle, InTheTrialTheBlocOnlyEverFightsThePlayer) {
    Ref<战役> m = fixture::试验地图();
    // Faction 1's cities are handed to the trial's player before the battlefield is built from
    // this map.
    for (const auto& c : *m->listCd)
        if (c->所属 == 1) c->所属 = 城ai::k试炼玩家;
    m->player = 城ai::k试炼玩家;
    fixture::选项 opt;
    opt.战役模式 = 3;
    fixture::试验战场 b(m, opt);
    全局& o = b.o();
    for (const auto& g : *o.listGx) g->暴露 = true;
    std::vector<int> owners;
    for (城* c : o.listC) owners.push_back(c->S->所属);
    int taken = 0, lost = 0;
    // At most 300 seconds of 60 frames, that is 18000 frames, or less if the battle is decided
    // sooner.
    for (int f = 0; f < 60 * 300 && !o.已分胜负(); ++f) {
        b.帧(1);
        for (size_t i = 0; i < o.listC.size(); ++i) {
            const int now = o.listC[i]->S->所属, was = owners[i];
            if (now == was) continue;
            // Captures from or to neutral are exempt. Between two owned states, the player must be
            // on one side.
            if (was != 0 && now != 0) {
                EXPECT_TRUE(was == 城ai::k试炼玩家 || now == 城ai::k试炼玩家) << was << " -> " << now;
            }
            // Also counts neutral cities taken by the bloc, whereas the second counter needs a
            // loss by the player.
            if (now != 城ai::k试炼玩家 && now != 0) ++taken;
            if (was == 城ai::k试炼玩家) ++lost;
            // Moved forward after each change, so that a city taken twice is judged by its latest
            // owner and not by its first.
            owners[i] = now;
        }
    }
    EXPECT_GT(taken, 0) << "the bloc takes cities";
    EXPECT_GT(lost, 0) << "from the player";
}

}  // namespace
}  // namespace fh
