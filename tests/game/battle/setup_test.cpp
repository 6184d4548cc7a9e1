/*
 * Builds battles from map records and reads the result back from the battle object that each
 * fixture hands out through o(). The maps are made in memory, either the fixed test map or a plain
 * grid, changed field by field and then given to one of two fixtures: 布置 stops after the map's own
 * set-up, while 试验战场 goes on as far as its options let it. Where the set-up draws at random, the
 * tests check ranges and counts over several seeds. Later tests take maps through files in a
 * temporary package directory, and the last ones compare hashes of the battle state. The random
 * generator and the log are shared between tests, so a fixture seeds the one and restores the
 * other.
 */
#include "game/battle/setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "game/battle/road.h"
#include "game/skills/person_rules.h"
#include "records/map_load.h"
#include "records/nrbf/nrbf.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {
namespace {

using fixture::试验地图;
using fixture::试验战场;

// The pointer from Gx is dereferenced unchecked, so the id must belong to a faction the battle
// holds. The result is a reference: writing through it changes the battle.
国x& G(全局& o, int id) {
    return *o.Gx(id);
}

// A map of n cities on a grid `gap` apart, all unowned, named for their index.
Ref<战役> 网格地图(int n, float gap, const char* name = "网格") {
    auto m = New<战役>();
    m->name = name;
    m->id = 1;
    // The grid is as near square as it can be: 10 cities give side 4 and rows of 4, 4 and 2, and
    // 40 cities give side 7. Cities are filled in row by row, so index and position determine each
    // other.
    const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    for (int i = 0; i < n; ++i) {
        auto c = New<城Data>();
        c->nameX = "城" + std::to_string(i);
        c->位置x = static_cast<float>(i % side) * gap;
        c->位置y = static_cast<float>(i / side) * gap;
        // Populations repeat 0, 20000, 40000, 60000 by index, which gives the tests that divide by
        // 20000 several different quotients to work with.
        c->人口 = 20000 * (i % 4);
        m->listCd->push_back(c);
    }
    return m;
}

// The set-up up to the faction choice only (no level bonuses or garrison multiplier), so the map's own
// draws can be checked.
struct 布置 : fixture::试验目录, 无窗战场 {
    // The order matters: the generator is seeded before any set-up step can draw, and mode,
    // difficulty and map are in place before 地图初始化 reads them. 试验目录 is the first base, so the
    // directory exists before the battle is constructed and is destroyed after it.
    布置(const Ref<战役>& map, int mode, int 难度, uint64_t seed) : 试验目录(true) {
        Log::SetStderr(false);
        Random::Seed(seed);
        o().战役模式 = mode;
        o().难度 = 难度;
        o().游戏状态初始化(false, false);
        o().select = true;
        o().当前战役 = map;
        o().地图初始化(false);
    }
    // This body runs before the bases are destroyed, so whatever they log while closing down goes
    // to stderr again.
    ~布置() { Log::SetStderr(true); }
};

TEST(Setup, FixtureMapBecomesCitiesWithIdsPositionsAndCapitals) {
    试验战场 b;
    全局& o = b.o();
    ASSERT_EQ(o.listC.size(), static_cast<size_t>(fixture::k城数));
    for (int i = 0; i < fixture::k城数; ++i) {
        城& c = *o.listC[static_cast<size_t>(i)];
        EXPECT_EQ(c.S->id, i);
        // Comparing the pointers shows that the city works on the map's own record. Writing to a
        // city in the battle therefore changes the map, and a test that needs the old values must
        // build a second map.
        EXPECT_EQ(c.S.get(), (*b.map->listCd)[static_cast<size_t>(i)].get())
            << "the record is used, not copied";
        EXPECT_EQ(c.gameObject().name, std::string(std::string_view(c.S->nameX)));
        EXPECT_FLOAT_EQ(c.position().x, c.S->位置x);
        EXPECT_FLOAT_EQ(c.position().y, c.S->位置y);
        EXPECT_GE(c.S->出兵冷却ai, 0.f);
        EXPECT_LE(c.S->出兵冷却ai, 12.f);
    }
    EXPECT_EQ(o.mapName, "试验地图");
    EXPECT_EQ(o.player, 1);
    EXPECT_EQ(G(o, 1).都城, fixture::洛阳);
    EXPECT_EQ(G(o, 2).都城, fixture::长安);
    EXPECT_EQ(G(o, 3).都城, fixture::建业);
    EXPECT_EQ(o.listGx.Count(), static_cast<int>(o.listG.size()));
    // Position in listGx and faction id have to agree, because other code, such as the reload test
    // below, indexes the list directly with a faction id.
    for (int id = 0; id < o.listGx.Count(); ++id) {
        EXPECT_EQ(G(o, id).id, id);
        EXPECT_EQ(G(o, id).行在, -1);
        EXPECT_TRUE(G(o, id).暴露) << id;
    }
    EXPECT_EQ(o.listGx.get(), b.map->listGx.get()) << "the map's faction list is the battle's";
    EXPECT_FLOAT_EQ(b.map->规模惩罚基数, 5);
    EXPECT_FALSE(o.foging);
    EXPECT_EQ(o.sj->player, 1);
    EXPECT_EQ(o.sj->起始年, 190);
}

TEST(Setup, FixtureRoadsJoinNeighboursUnder15) {
    试验战场 b;
    for (城* c : b.o().listC) {
        EXPECT_FALSE(c->邻城.empty()) << std::string_view(c->S->nameX);
        // A road stores the id of the city at its other end, so finding the city's own id here
        // would mean a road leading back to itself.
        for (const 路& r : c->邻城) EXPECT_NE(r.id, c->S->id);
    }
}

TEST(Setup, MapWithoutFactionListKeepsFreshStates) {
    auto m = 试验地图();
    // An empty list is the case under test: the battle must then hold its own 42 states, and the
    // pointer comparison below shows that it has not taken over the map's list.
    m->listGx = List<Ref<国x>>::New();
    试验战场 b(m);
    EXPECT_EQ(b.o().listGx.Count(), 42);
    EXPECT_NE(b.o().listGx.get(), m->listGx.get());
    for (int id = 0; id < 42; ++id) EXPECT_EQ(G(b.o(), id).id, id);
}

TEST(Setup, ShortFactionListIsPaddedWithItsIds) {
    auto m = 试验地图();
    while (m->listGx.Count() < 30) m->listGx->push_back(New<国x>(m->listGx.Count(), 0, 0, nullptr));
    试验战场 b(m);
    // The loop above brings the map's list to at least 30 entries, with null leaders for those it
    // adds. The set-up must extend it to 42, so ids 30 to 41 are the ones looked at.
    ASSERT_EQ(b.o().listGx.Count(), 42);
    for (int id = 30; id < 42; ++id) {
        EXPECT_EQ(G(b.o(), id).id, id);
        EXPECT_TRUE(G(b.o(), id).p) << "a padded state has a leader";
    }
}

TEST(Setup, CapitalIsTheLargestGarrisonFirstOnTies) {
    struct Case {
        int a, b;     // garrisons of 宛城 and 襄阳, both given to faction 3
        int kept;     // the capital the file holds
        int capital;  // expected capital of faction 3 (建业 emptied to 0)
    };
    // In the first three rows the larger garrison decides, and 宛城 wins at 500 against 500. In the
    // others no city of faction 3 has troops, so the stored capital is tested instead: 建业 is its
    // own city and stays, 洛阳 belongs to another faction, and 77 and -5 must give -1 without being
    // used as an index.
    const Case cases[] = {
        {500, 500, 77, fixture::宛城},
        {400, 900, 77, fixture::襄阳},
        {900, 400, 77, fixture::宛城},
        // No city with troops: the file's capital stays while it is a city of the faction.
        {0, 0, fixture::建业, fixture::建业},
        {0, 0, fixture::洛阳, -1},
        {0, 0, 77, -1},
        {0, 0, -5, -1},
    };
    for (const Case& k : cases) {
        auto m = 试验地图();
        (*m->listCd)[fixture::建业]->兵力 = 0;
        (*m->listCd)[fixture::宛城]->所属 = 3;
        (*m->listCd)[fixture::宛城]->兵力 = k.a;
        (*m->listCd)[fixture::襄阳]->所属 = 3;
        (*m->listCd)[fixture::襄阳]->兵力 = k.b;
        (*m->listGx)[3]->都城 = k.kept;
        布置 b(m, 1, 0, 3);
        EXPECT_EQ(G(b.o(), 3).都城, k.capital) << k.a << "," << k.b << "," << k.kept;
    }
}

TEST(Setup, SizePenaltyBaseFromCityCountWhenZero) {
    struct Case {
        int cities;
        float base, expected;
    };
    // Zero means that the map leaves the base open, and the set-up then derives one that shrinks
    // as the number of cities grows: 58 for 1 city, 26 for 8, 23 for 10. Any other value, such as
    // 7.5, is kept.
    const Case cases[] = {{10, 0, 23}, {8, 0, 26}, {1, 0, 58}, {10, 7.5f, 7.5f}};
    for (const Case& k : cases) {
        auto m = 网格地图(k.cities, 5);
        m->规模惩罚基数 = k.base;
        // The set-up writes the derived base into the map record itself, which is why the check
        // below reads m and not the battle.
        布置 b(m, 1, 0, 1);
        EXPECT_FLOAT_EQ(m->规模惩罚基数, k.expected) << k.cities;
    }
}

TEST(Setup, LevelBonusesThenGarrisonsGrowWithTheOwnersAttribute) {
    // A second, untouched copy of the map supplies the garrisons from before the set-up, since the
    // battle overwrites the records of the map it was given.
    const auto original = 试验地图();
    试验战场 b;
    for (int i = 0; i < fixture::k城数; ++i) {
        const 城Data& S = *b.o().listC[static_cast<size_t>(i)]->S;
        const int before = (*original->listCd)[static_cast<size_t>(i)]->兵力;
        // An unowned city has no owner whose attribute could raise its garrison, so the number
        // must come through unchanged.
        if (S.所属 == 0) {
            EXPECT_EQ(S.兵力, before);
            continue;
        }
        const float a5 = G(b.o(), S.所属).属性x(5, true);
        // With attribute 50 the factor is 0.02 × 50 + 1 = 2, so 1000 men become 2000. The
        // attribute is read after the level bonuses, so the test fails if garrisons are multiplied
        // first. The calculation is in double because a float product could round to a
        // neighbouring whole number.
        EXPECT_EQ(S.兵力, Tool::SaturateToInt((0.02 * static_cast<double>(a5) + 1) * before)) << i;
    }
    for (int id = 1; id <= 3; ++id) {
        国x& g = G(b.o(), id);
        // Leader health is 100 times attribute 0, and it starts full, so the maximum must equal
        // the current value.
        EXPECT_EQ(g.王血, Tool::SaturateToInt(static_cast<double>(g.属性x(0, true) * 100)));
        EXPECT_EQ(g.王血max, g.王血);
    }
}

TEST(Setup, FreeConquestStopsAtTheFactionChoiceThenChoiceOrObserverStarts) {
    for (bool observe : {false, true}) {
        fixture::选项 opt;
        opt.战役模式 = 0;
        试验战场 b(试验地图(), opt);
        全局& o = b.o();
        EXPECT_TRUE(o.select);
        EXPECT_FALSE(o.gaming);
        // Taken while the battle still waits for the choice. The comparison further down allows
        // equality, as it only requires that the choice does not weaken the garrison.
        const int before = o.listC[fixture::长安]->S->兵力;
        if (observe) {
            o.观察者开局();
            EXPECT_EQ(o.player, 0);
            EXPECT_TRUE(o.观察者);
        } else {
            o.选择国家(2);
            EXPECT_EQ(o.player, 2);
            EXPECT_FALSE(o.观察者);
        }
        EXPECT_FALSE(o.select);
        EXPECT_TRUE(o.gaming);
        EXPECT_GE(o.listC[fixture::长安]->S->兵力, before)
            << "garrisons strengthened once the choice is made";
        // The choice has to reach the sj record as well as the battle object, including the 0 that
        // stands for an observer.
        EXPECT_EQ(o.sj->player, o.player);
    }
}

TEST(Setup, ChoosingAFactionSetsTheLeaderAndItsHealthOnlyWithAPreparedLeader) {
    for (bool prepared : {false, true}) {
        fixture::选项 opt;
        opt.战役模式 = 0;
        试验战场 b(试验地图(), opt);
        全局& o = b.o();
        // A leader recognisable by its pointer, with attribute 0 set to 3 so that it has health of
        // its own to show.
        auto own = New<Person>();
        (*own->属性)[0] = 3;
        o.预备p = prepared ? own : nullptr;
        // Remembered before the choice, because with no prepared leader the faction must keep
        // exactly this object.
        const Ref<Person> mapLeader = G(o, 2).p;
        城* capital = 城::由id(G(o, 2).都城);
        ASSERT_TRUE(capital && capital->王血);
        capital->王血->SetLocalScale({9, 9, 9});  // redrawing the capital's health bar changes it
        o.选择国家(2);
        EXPECT_EQ(G(o, 2).p, prepared ? own : mapLeader) << prepared;
        // The scale of 9 is a marker. It survives only if the bar was not redrawn, so x must still
        // be 9 without a prepared leader and must differ with one.
        EXPECT_EQ(capital->王血->localScale().x == 9, !prepared) << prepared;
    }
}

TEST(Setup, ChoosingNoFactionDoesNothing) {
    fixture::选项 opt;
    opt.战役模式 = 0;
    试验战场 b(试验地图(), opt);
    // Faction 0 is the owner number of unowned cities, so it cannot be played. The call must leave
    // the battle waiting for a real choice.
    b.o().选择国家(0);
    EXPECT_TRUE(b.o().select);
    EXPECT_FALSE(b.o().gaming);
}

TEST(Setup, HeadlessBattleNeverWaitsForARewardChoice) {
    for (bool observe : {false, true}) {
        fixture::选项 opt;
        opt.战役模式 = 0;
        试验战场 b(试验地图(), opt);
        b.挂HUD();
        全局& o = b.o();
        // Computer cities that conquer would end the battle before the second offer.
        CityAiHooks 不动;
        Hooks().城AI = &不动;
        if (observe)
            o.观察者开局();
        else
            o.选择国家(1);
        // Counted before any frame runs, so that an observer's battle can be shown to have given
        // faction 1 nothing.
        const int skills = G(o, 1).p->lj.Count();
        // 5700 frames are 95 s at 60 frames a second. The offers at 30 s and 90 s both fall
        // inside, and a third at 150 s would not.
        b.帧(60 * 95);  // the first offer comes at 30 s, the next 60 s later
        EXPECT_EQ(Time::timeScale, 1.f) << "not left paused";
        EXPECT_EQ(o.lj.Count(), 0) << "no offer left waiting";
        // For an observer the offers are only counted, so the counter reaches 2 while no reward is
        // taken. For a player the counter and the rewards taken must match.
        if (observe) {
            EXPECT_EQ(o.jc->已选奖励, 2) << "both offers counted";
            EXPECT_EQ(b.领奖次数(), 0);
            EXPECT_EQ(G(o, 1).p->lj.Count(), skills);
            EXPECT_GT(o.st->回合时长, 90.f);
        } else {
            // The battle may end early through what the offer gave; the first offer is taken either way.
            EXPECT_GE(b.领奖次数(), 1);
            EXPECT_EQ(o.jc->已选奖励, b.领奖次数());
        }
    }
}

// ---- the randomised maps ----

TEST(Setup, ShiftingMapsPlaceOneCityPerFaction) {
    for (const char* name : {"风诡云谲", "镜花水月"}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            auto m = 网格地图(40, 4, name);
            布置 b(m, 0, 0, seed);
            std::map<int, int> owned;
            for (城* c : b.o().listC) owned[c->S->所属] += 1;
            // Factions 1 to 35 without 6 to 9 make 31, each given one city, so 9 of the 40 cities
            // stay unowned.
            EXPECT_EQ(owned[0], 40 - 31) << name;
            for (int j = 1; j <= 35; ++j)
                EXPECT_EQ(owned.count(j) ? owned[j] : 0, (j >= 6 && j <= 9) ? 0 : 1) << j;
        }
    }
}

TEST(Setup, ShiftingMapWithTooFewCitiesStopsPlacing) {
    auto m = 网格地图(10, 4, "风诡云谲");
    布置 b(m, 0, 0, 4);
    std::set<int> owners;
    for (城* c : b.o().listC) owners.insert(c->S->所属);
    // Ten different owners for ten cities, none of them 0, can only mean one city for each of ten
    // factions. The placing must end there although 31 factions are waiting.
    EXPECT_EQ(owners.size(), 10u);
    EXPECT_EQ(owners.count(0), 0u) << "every city has an owner, and no faction got two";
}

TEST(Setup, WindMapGarrisonsFollowPopulation) {
    for (uint64_t seed : {5u, 6u}) {
        auto m = 网格地图(36, 4, "风诡云谲");
        布置 b(m, 0, 0, seed);
        for (城* c : b.o().listC) {
            const 城Data& S = *c->S;
            EXPECT_EQ(S.兵力 % 100, 0);
            if (S.所属 != 0) {
                // Population lowers the garrison by 100 men for each full 20000. With 60000 people
                // the drop is 3, so an owned city has between 3200 and 4600 men.
                const int drop = S.人口 / 20000;
                EXPECT_GE(S.兵力, (35 - drop) * 100);
                EXPECT_LE(S.兵力, (49 - drop) * 100);
            } else {
                EXPECT_GE(S.兵力, 1500);
                EXPECT_LE(S.兵力, 3900);
            }
        }
    }
}

TEST(Setup, MirrorMapCityValuesStayInTheirRanges) {
    auto m = 网格地图(40, 4, "镜花水月");
    布置 b(m, 0, 0, 8);
    for (城* c : b.o().listC) {
        const 城Data& S = *c->S;
        EXPECT_TRUE(S.基础max % 1000 == 0 && S.基础max >= 5000 && S.基础max <= 20000) << S.基础max;
        EXPECT_LE(S.兵力, S.基础max);
        EXPECT_TRUE(S.人口 >= 50000 && S.人口 <= 300000 && S.人口 % 10000 == 0) << S.人口;
        // The division comes first and drops the remainder: 120000 people give 2 × 200000 =
        // 400000. Multiplying first would give 480000.
        EXPECT_EQ(S.人口上限, S.人口 / 50000 * 200000);
        EXPECT_TRUE(S.最大城防 == 0 || (S.最大城防 >= 2000 && S.最大城防 <= 6000));
        // Walls start at full strength, which also covers the cities that have none, where both
        // values are 0.
        EXPECT_EQ(S.城防, S.最大城防);
    }
}

TEST(Setup, TrialMapStartCityDoorAndComputerFactions) {
    for (int 难度 : {0, 3, 5}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            auto m = 网格地图(36, 4, "混沌世界");
            布置 b(m, 3, 难度, seed);
            全局& o = b.o();
            int door = -1, start = -1;
            std::map<int, int> owned;
            for (城* c : o.listC) {
                // The door city is marked by doorX being -3. The search runs over all cities
                // instead of stopping at the first, so that a second door would be noticed.
                if (c->S->doorX == -3) {
                    EXPECT_EQ(door, -1) << "one door";
                    door = c->S->id;
                }
                if (c->S->所属 == 41) start = c->S->id;
                owned[c->S->所属] += 1;
            }
            ASSERT_GE(door, 0);
            ASSERT_GE(start, 0);
            EXPECT_NE(start, door);
            EXPECT_EQ(owned[41], 1);
            const 城Data& P = *o.listC[static_cast<size_t>(start)]->S;
            // Higher difficulty takes men from the player down to a floor of 6000: difficulty 0
            // gives 8000, 3 would give 5000 and is raised to 6000, and 5 gives 6000 too.
            EXPECT_EQ(P.兵力, std::max(6000, 8000 - 1000 * 难度));
            EXPECT_EQ(P.人口, 150000);
            EXPECT_EQ(P.最大城防, 1000);
            EXPECT_EQ(G(o, 41).都城, start);
            for (int k : {1, 2, 3, 4, 5, 10}) EXPECT_EQ(owned[k], 1) << k;
            // Uses count and not owned[k], which would insert a zero entry for the faction it asks
            // about.
            for (int k : {6, 7, 8, 9}) EXPECT_EQ(owned.count(k), 0u) << k;
            for (城* c : o.listC) {
                const int k = c->S->所属;
                if (k == 0 || k == 41) continue;
                // Computer garrisons grow where the player's shrink: 6000, 12000 and 16000 men at
                // difficulties 0, 3 and 5.
                EXPECT_EQ(c->S->兵力, 2000 * 难度 + 6000);
                EXPECT_FALSE(o.listC[static_cast<size_t>(start)]->邻城contain(c->S->id))
                    << "not next to the start";
                // The values other than 0 are those that the trait table below expects: 100 for
                // 6013 and 6023, -100 for 6014 and 50 for 6020.
                EXPECT_EQ(
                    o.G(k)->勇气 == 0 || o.G(k)->勇气 == 100 || o.G(k)->勇气 == -100 || o.G(k)->勇气 == 50,
                    true);
                EXPECT_GE(G(o, k).p->lj.Count(), 1) << "a trial trait";
            }
        }
    }
}

TEST(Setup, TrialStartIsNeverTheDoorEvenWhenEveryCityIsClose) {
    // Two cities 1 apart: every draw falls inside the threshold until it drops below 0.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        auto m = 网格地图(2, 1, "网格");
        布置 b(m, 1, 0, seed);
        // Seeding again after the set-up makes the draws depend on this seed alone, however many
        // the set-up has used. With two cities the only right answer is the one that is not the
        // door.
        Random::Seed(seed);
        for (int door : {0, 1}) EXPECT_NE(试炼起点(b.o(), door), door) << seed;
    }
}

// Records the immediate effects of buildings.
struct 建筑记录 : BuildingHooks {
    // Only notes the call and carries out nothing, so whatever the table test finds in a city's
    // walls was not put there by this hook.
    void 建筑瞬发(城& c, int kind) override { calls.emplace_back(c.S->id, kind); }
    std::vector<std::pair<int, int>> calls;
};

TEST(Setup, TrialTraitTable) {
    struct Case {
        int trait;
        int 勇气, 狂热, max;  // expected row and state values afterwards
        bool 暴露, 自动;
        int walls;  // city whose wall was built: 0 none, 1 the faction's city, 2 the door city
    };
    // A row showing 7, 4, 5 and false means the trait left those values alone, because the loop
    // below starts from exactly them. Trait 6001 changes nothing that is checked, while 6009
    // raises max to 10 and exposes the faction.
    const Case cases[] = {
        {6005, 7, 4, 5, false, true, 0},     {6008, 7, 4, 5, false, true, 0},
        {6009, 7, 4, 10, true, false, 0},    {6013, 100, 3, 5, false, false, 0},
        {6014, -100, 4, 5, false, false, 0}, {6015, 7, 4, 5, false, false, 1},
        {6019, 7, 4, 5, false, false, 2},    {6020, 50, 6, 5, false, false, 0},
        {6023, 100, 6, 5, false, false, 0},  {6001, 7, 4, 5, false, false, 0},
    };
    for (const Case& k : cases) {
        fixture::选项 opt;
        opt.难度 = 2;
        试验战场 b(试验地图(), opt);
        建筑记录 rec;
        Hooks().建筑 = &rec;
        全局& o = b.o();
        // Two objects are watched for faction 3: courage and fervour sit in the listG row, while
        // max, exposure and the leader belong to the state from listGx.
        国& row = o.listG[3];
        row.勇气 = 7;
        row.狂热 = 4;
        国x& g = G(o, 3);
        g.max = 5;
        g.暴露 = false;
        // Emptying the leader's skills means that whatever is found afterwards was added by the
        // one trait under test.
        g.p->lj->clear();
        城& c = *o.listC[fixture::宛城];
        城& door = *o.listC[fixture::襄阳];
        door.S->最大城防 = 500;
        c.S->最大城防 = 800;
        // Walls at 10 of 800 make the later check that they are full meaningful, since a build
        // that did not fill them would show.
        c.S->城防 = 10;
        试炼特质设置(o, 3, c, door, k.trait);
        EXPECT_EQ(row.勇气, k.勇气) << k.trait;
        EXPECT_EQ(row.狂热, k.狂热) << k.trait;
        EXPECT_EQ(g.max, k.max) << k.trait;
        EXPECT_EQ(g.暴露, k.暴露) << k.trait;
        EXPECT_EQ(static_cast<bool>(g.自动jn), k.自动) << k.trait;
        if (k.自动) {
            ASSERT_GE(g.p->lj.Count(), 1);
            // The automatic skill must be the same object as the last one in the leader's list,
            // not an equal copy.
            EXPECT_EQ((*g.p->lj)[static_cast<size_t>(g.p->lj.Count() - 1)].get(), g.自动jn.get());
        }
        const int wallCity = k.walls == 1 ? fixture::宛城 : fixture::襄阳;
        if (k.walls == 0) {
            EXPECT_TRUE(rec.calls.empty()) << k.trait;
        } else {
            ASSERT_EQ(rec.calls.size(), 1u) << k.trait;
            EXPECT_EQ(rec.calls[0], std::make_pair(wallCity, 5));
            const 城Data& S = *o.listC[static_cast<size_t>(wallCity)]->S;
            ASSERT_EQ(S.Bds.Count(), 1);
            EXPECT_EQ((*S.Bds)[0]->id, 5);
            EXPECT_EQ((*S.Bds)[0]->level, 1);
            EXPECT_EQ(S.城防, S.最大城防);
        }
        if (k.trait == 6015) {
            ASSERT_EQ(g.p->lj.Count(), 1);
            const 技能& j = *(*g.p->lj)[0];
            EXPECT_EQ(j.id, 9001);
            ASSERT_EQ(j.效果s.Count(), 1);
            EXPECT_EQ((*j.效果s)[0]->id, 107);
            EXPECT_TRUE((*j.效果s)[0]->百分比);
            ASSERT_EQ(j.条件s.Count(), 1);
            EXPECT_EQ((*j.条件s)[0]->id, 51);
        }
        if (k.trait == 6019) {
            // At difficulty 2 the door's walls go from 500 to 500 + 2000 + 5000 = 7500, so the
            // bonus adds to the old maximum and grows with the difficulty.
            EXPECT_EQ(door.S->最大城防, 500 + 1000 * 2 + 5000);
        }
        if (!k.自动 && k.trait != 6015) {
            EXPECT_EQ(g.p->lj.Count(), 0) << k.trait;
        }
    }
}

TEST(Setup, TrialExposesOnlyThePlayerAndVisibleTraits) {
    auto m = 网格地图(36, 4, "混沌世界");
    m->player = 41;
    布置 b(m, 3, 0, 2);
    EXPECT_TRUE(G(b.o(), 41).暴露);
    for (int k : {1, 2, 3, 4, 5, 10}) {
        const 国x& g = G(b.o(), k);
        const bool seen =
            std::any_of(g.p->lj->begin(), g.p->lj->end(), [](const Ref<技能>& j) { return j->id == 6009; });
        // Trait 6009 is the one in the table that sets exposure, so a computer faction may be
        // exposed exactly when its leader holds it, and its max is then 10 instead of 5.
        EXPECT_EQ(g.暴露, seen) << k;
        EXPECT_EQ(g.max, seen ? 10 : 5);
    }
}

TEST(Setup, FogOnlyInTheTrial) {
    for (int mode : {1, 3}) {
        auto m = 网格地图(36, 4, mode == 3 ? "混沌世界" : "网格");
        m->player = mode == 3 ? 41 : 0;
        fixture::选项 opt;
        opt.战役模式 = mode;
        试验战场 b(m, opt);
        EXPECT_EQ(b.o().foging, mode == 3);
        // Called in both modes on purpose: ending the fog must also be harmless where there was
        // none.
        b.o().迷雾end();
        EXPECT_FALSE(b.o().foging);
    }
}

TEST(Setup, WholeMapShownWhenOneFactionIsLeftOrTimeIsUp) {
    struct Case {
        int factions;
        float t本图;
        bool shown;
    };
    // With two factions left the map opens between 359 and 360. With three, 479 is still too
    // early, so the time limit depends on how many are left. One or none opens it at once.
    const Case cases[] = {{1, 0, true}, {2, 359, false}, {2, 360, true}, {3, 479, false}, {0, 0, true}};
    for (const Case& k : cases) {
        auto m = 网格地图(36, 4, "混沌世界");
        m->player = 41;
        fixture::选项 opt;
        opt.战役模式 = 3;
        试验战场 b(m, opt);
        全局& o = b.o();
        o.势力强弱.clear();
        for (int i = 0; i < k.factions; ++i) o.势力强弱.push_back(int2(i + 1, 100));
        o.st->t本图 = k.t本图;
        o.天道展示全图();
        EXPECT_EQ(o.showF, k.shown) << k.factions << " " << k.t本图;
        if (k.factions > 0) {
            // Showing the map raises the state's max to 100, and this must happen only then. With
            // no factions listed there is nothing to look at.
            EXPECT_EQ(G(o, 1).max == 100, k.shown);
        }
    }
}

TEST(Setup, TrialReloadWaitsForTheNextFrameAndKeepsThePlayersState) {
    test::临时数据目录 dirs("setup-trial", true);
    auto m = 网格地图(36, 4, "混沌世界");
    m->id = 301;
    m->player = 41;
    // The reload reads the map by its number, so the file has to be in the package directory
    // before the battle runs.
    fixture::写入试验地图(dirs.packageDir, m);
    ASSERT_TRUE(FileExists(地图包路径("301")));
    fixture::选项 opt;
    opt.战役模式 = 3;
    // Keeps the battle in the directory made above. With one of its own it would not find map 301.
    opt.临时目录 = false;
    试验战场 b(m, opt);
    全局& o = b.o();
    // Held as a Ref so that the state stays alive through the reload and the pointer comparison
    // afterwards is valid.
    Ref<国x> player = (*o.listGx)[41];
    player->金 = 12345;
    o.st->t本图 = 99;
    城* old = o.listC[0];
    o.试炼重载();
    o.试炼重载();  // a second capture in the same frame changes nothing more
    EXPECT_EQ(o.listC[0], old) << "nothing changes inside the capture";
    b.帧(2);
    ASSERT_EQ(o.listC.size(), 36u);
    EXPECT_EQ((*o.listGx)[41].get(), player.get());
    EXPECT_EQ(player->金, 12345);
    EXPECT_EQ(player->城数, 1);
    EXPECT_EQ(player->行在, -1);
    ASSERT_GE(player->都城, 0);
    EXPECT_EQ(o.listC[static_cast<size_t>(player->都城)]->S->所属, 41);
    // The clock was set to 99, so a value below 1 after two frames shows that it was started again
    // with the new stage.
    EXPECT_LT(o.st->t本图, 1.f);
    EXPECT_TRUE(o.foging);
}

// ---- map files ----

TEST(MapLoad, LoadsThePackagedMapThroughAPrivateCopy) {
    test::临时数据目录 dirs("mapload", true);
    fixture::写入试验地图(dirs.packageDir);
    无窗战场 b;
    ASSERT_TRUE(b.o().Load战役(fixture::k试验地图号));
    Ref<战役> first = b.o().当前战役;
    ASSERT_TRUE(first);
    EXPECT_TRUE(FileExists(地图副本路径("0")));
    ASSERT_TRUE(b.o().Load战役(fixture::k试验地图号));
    // The first map is still held by its Ref, so its address cannot be reused and different
    // pointers really mean different objects.
    EXPECT_NE(b.o().当前战役.get(), first.get()) << "a fresh object every load";
    EXPECT_EQ(b.o().当前战役->listCd.Count(), fixture::k城数);
    EXPECT_EQ(std::string_view((*b.o().当前战役->listCd)[2]->nameX), "长安");
    EXPECT_EQ(std::string_view(b.o().当前战役->name), "试验地图");
}

TEST(MapLoad, MissingOrDamagedMapIsAnErrorAndNoMap) {
    test::临时数据目录 dirs("mapload-bad", true);
    fixture::写入试验地图(dirs.packageDir);
    struct Case {
        bool write;  // written over the packaged map 0; else a map number that does not exist
        std::string bytes;
        int id;
    };
    // The last row gives its length, 7, because the bytes contain zeros and a plain C string would
    // end at the first one.
    const Case cases[] = {{false, "", 42},
                          {true, "not a map", 0},
                          {true, "", 0},
                          {true, std::string("\x00\x01\x00\x00\x00\xff\xff", 7), 0}};
    for (const Case& k : cases) {
        if (k.write) std::ofstream(地图包路径("0"), std::ios::binary | std::ios::trunc) << k.bytes;
        无窗战场 b;
        // A valid map is put in place first, so the empty pointer after the failed load shows that
        // the old map was cleared and not left in use.
        b.o().当前战役 = 试验地图();
        auto r = b.o().Load战役(k.id);
        EXPECT_FALSE(r) << k.id;
        EXPECT_FALSE(r.message().empty());
        EXPECT_FALSE(b.o().当前战役);
        b.o().地图初始化(false);  // no map: a logged refusal, not a crash
        EXPECT_TRUE(b.o().listC.empty());
    }
}

TEST(MapLoad, DefaultLeaderWhenTheMapLeavesTheChoiceOpen) {
    test::临时数据目录 dirs("mapload-leader", true);
    auto m = 试验地图();
    // Player 0 leaves the choice of faction open, and the load must then supply a leader from the
    // built-in roster.
    m->player = 0;
    fixture::写入试验地图(dirs.packageDir, m);
    无窗战场 b;
    ASSERT_TRUE(b.o().Load战役(0));
    ASSERT_TRUE(b.o().预备p);
    EXPECT_EQ(std::string_view(b.o().预备p->NameX), 文字::将名.back());
    EXPECT_EQ(b.o().预备p->mode, 1);
    ASSERT_EQ(b.o().预备p->lj.Count(), 1);
    EXPECT_EQ((*b.o().预备p->lj)[0]->id, 8);
    // Made by the roster constructor: the portrait and growth row of the name, and an id of its own.
    EXPECT_EQ(std::string_view(b.o().预备p->pic), 文字::将名.back());
    // Names and growth rows run in parallel, so the last name belongs to the row at index size -
    // 1.
    const auto row = 成长表[文字::将名.size() - 1];
    ASSERT_TRUE(b.o().预备p->成长);
    EXPECT_EQ(*b.o().预备p->成长, std::vector<int>(row.begin(), row.end()));
    EXPECT_GT(b.o().预备p->id.ticks, 0);
    // Every check of the same built-in leader must still see a new id, or two such leaders could
    // not be told apart.
    EXPECT_NE(全局::内置领袖()->id.ticks, b.o().预备p->id.ticks);
}

TEST(MapLoad, MapLeaderOfThePlayersFaction) {
    test::临时数据目录 dirs("mapload-own", true);
    fixture::写入试验地图(dirs.packageDir);
    无窗战场 b;
    ASSERT_TRUE(b.o().Load战役(0));
    ASSERT_TRUE(b.o().预备p);
    EXPECT_EQ(std::string_view(b.o().预备p->NameX), "刘备");
}

// The package holds the test map as map 0, for `--headless battle --map 0`.
// FH_WRITE_FIXTURE_MAP=1 writes it again after a change of the map.
TEST(MapLoad, PackageHoldsTheTestMapAsMapZero) {
    const fs::path dir = fs::path(FH_SOURCE_DIR) / "data";
    // Writing comes before reading, so a run with the variable set refreshes the file and then
    // passes against it.
    if (std::getenv("FH_WRITE_FIXTURE_MAP")) fixture::写入试验地图(dir);
    auto stored = ReadFile(dir / "zhanyi/main/0.qbxw");
    ASSERT_TRUE(stored) << stored.message();
    // The comparison is byte for byte, so a changed field in the test map or a changed byte in the
    // writer's output both fail here.
    const std::vector<uint8_t> fresh = nrbf::Write(试验地图());
    EXPECT_EQ(*stored, std::string(fresh.begin(), fresh.end()))
        << "run with FH_WRITE_FIXTURE_MAP=1 to refresh it";
}

TEST(MapLoad, ShippedMapNames) {
    // 101 and 1 are the first entries of two name tables. 100 and 199 lie outside the names and
    // must give an empty string instead of reading past a table.
    EXPECT_EQ(Get战役名(101), std::string(文字::蜀汉战役[0]));
    EXPECT_EQ(Get战役名(1), std::string(文字::自由征服[0]));
    EXPECT_EQ(Get战役名(301), "");
    EXPECT_EQ(Get战役名(100), "");
    EXPECT_EQ(Get战役名(199), "");
}

// ---- the state hash ----

TEST(StateHash, SameSeedSameHashOtherSeedOther) {
    // Each run builds its own battle and plays 600 frames, so equal hashes also show that nothing
    // left over from an earlier battle affects the next.
    auto run = [](uint64_t seed) {
        fixture::选项 opt;
        opt.seed = seed;
        试验战场 b(试验地图(), opt);
        b.帧(600);
        return 状态哈希(b.o());
    };
    const uint64_t a = run(7);
    EXPECT_EQ(a, run(7));
    EXPECT_NE(a, run(8));
}

TEST(StateHash, ChangesWithACityRecordOrTheGenerator) {
    试验战场 b;
    const uint64_t h0 = 状态哈希(b.o());
    // Hashing twice in a row must agree, which shows that taking the hash neither draws a random
    // number nor changes the state.
    EXPECT_EQ(h0, 状态哈希(b.o()));
    b.o().listC[3]->S->兵力 += 1;
    const uint64_t h1 = 状态哈希(b.o());
    EXPECT_NE(h0, h1);
    (void)Random::Value();
    // One discarded draw changes no city, yet the hash must differ, so the generator's position is
    // part of it.
    EXPECT_NE(h1, 状态哈希(b.o()));
}

}  // namespace
}  // namespace fh
