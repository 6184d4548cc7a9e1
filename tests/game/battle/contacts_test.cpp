/*
 * Checks what a marching troop's contact with another troop, a terrain zone or a city does to men,
 * leader and faction counters. Two tests let frames run until the troops meet; the others call the
 * contact handlers directly, so positions matter there for distances and weighted means. A troop
 * is built from owner, men, position, origin and target, and both origin and target may be null.
 * Tables that share one world destroy their objects, empty the troop list and run a frame of
 * length zero before the next case.
 */
#include <gtest/gtest.h>

#include "game/battle/troop_fixture.h"
#include "game/skills/skill_pool.h"

namespace fh::test {
namespace {

using ContactsTest = TroopWorld;

// The alliance is entered in both factions' lists. Troop a starts at x = -1 and heads for x = 30,
// so a position above 0 after 1.5 s shows that it went on past the meeting point rather than
// stopping there unharmed.
TEST_F(ContactsTest, AlliedTroopsPassEachOther) {
    G(1).同盟->push_back(2);
    G(2).同盟->push_back(1);
    城* east = City(0, 3, 10, {30, 0});
    城* west = City(1, 3, 10, {-30, 0});
    兵* a = Troop(1, 500, {-1, 0}, nullptr, east);
    兵* b = Troop(2, 700, {1, 0}, nullptr, west);
    Frames(90, 1.f / 60);
    EXPECT_EQ(a->S->兵力, 500);
    EXPECT_EQ(b->S->兵力, 700);
    EXPECT_FALSE(a->S->dying);
    EXPECT_FALSE(b->S->dying);
    EXPECT_GT(a->position().x, 0.f);
}

// With equal men, the values 3 and 1 of effect 89 decide the fight: the side with 3 loses 1000 /
// 3, rounded up to 334, and the other loses all 1000. Each faction's kill counter must equal the
// men the other side lost.
TEST_F(ContactsTest, HostileTroopsFightAtFirstContact) {
    Skill(1, 89, true, {3});
    Skill(2, 89, true, {1});
    城* east = City(0, 3, 10, {30, 0});
    城* west = City(1, 3, 10, {-30, 0});
    兵* a = Troop(1, 1000, {-0.3f, 0}, nullptr, east);
    兵* b = Troop(2, 1000, {0.3f, 0}, nullptr, west);
    Frames(20, 1.f / 60);  // less than the loser's removal delay
    EXPECT_EQ(a->S->兵力, 1000 - 334);
    EXPECT_TRUE(b->S->dying);
    EXPECT_EQ(G(1).kill, 1000);
    EXPECT_EQ(G(2).kill, 334);
}

// One contact reaches both troops, so the handler runs twice. The first call grants the passage
// and marks both troops; the second finds the marks, clears them and starts no fight. The marks
// must be gone afterwards, or a later meeting of the two would pass as well.
TEST_F(ContactsTest, BreakthroughLetsBothPassOnce) {
    Skill(2, 270, true, {1.01f});
    兵* a = Troop(1, 1000, {0, 0}, nullptr, nullptr);
    兵* b = Troop(2, 1000, {0, 0}, nullptr, nullptr);
    a->OnTriggerEnter(b->gameObject());
    EXPECT_TRUE(a->突围);
    EXPECT_TRUE(b->突围);
    b->OnTriggerEnter(a->gameObject());
    EXPECT_FALSE(a->突围);
    EXPECT_FALSE(b->突围);
    EXPECT_EQ(a->S->兵力, 1000);
    EXPECT_EQ(b->S->兵力, 1000);
}

// The troop whose handler runs absorbs the other if both have the same target and its own life is
// strictly greater; 20 against 20 does not merge. The strict comparison lets just one side absorb
// when both handlers run.
TEST_F(ContactsTest, OwnTroopsMergeOnlyWithTheSameTargetAndMoreLife) {
    struct Case {
        bool sameTarget;
        float lifeA, lifeB;
        bool merged;
    };
    const Case cases[] = {
        {true, 30, 20, true}, {true, 20, 20, false}, {true, 10, 20, false}, {false, 30, 20, false}};
    for (const Case& c : cases) {
        城* t1 = City(0, 2, 10, {50, 0});
        城* t2 = City(1, 2, 10, {-50, 0});
        兵* a = Troop(1, 300, {0, 0}, nullptr, t1);
        兵* b = Troop(1, 100, {4, 0}, nullptr, c.sameTarget ? t1 : t2);
        a->S->life = c.lifeA;
        b->S->life = c.lifeB;
        a->OnTriggerEnter(b->gameObject());
        EXPECT_EQ(b->S->dying, c.merged);
        EXPECT_EQ(a->S->兵力, c.merged ? 400 : 300);
        // The merged troop stands at the mean weighted by men: (300 × 0 + 100 × 4) / 400 = 1.
        EXPECT_FLOAT_EQ(a->position().x, c.merged ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(a->S->life, c.lifeA);
        Destroy(&a->gameObject());
        // An absorbed troop is already dying and on its way out, so the test destroys b just when
        // it survived.
        if (!c.merged) Destroy(&b->gameObject());
        Destroy(&t1->gameObject());
        Destroy(&t2->gameObject());
        O->listB.clear();
        Frames(1, 0.f);
    }
}

// 行在 holds the id of the troop the leader marches with. When that troop is absorbed the id must
// change to the absorbing one, or it would name a troop that has already left listB.
TEST_F(ContactsTest, MergeHandsTheLeaderOver) {
    城* t = City(0, 2, 10, {50, 0});
    兵* a = Troop(1, 300, {0, 0}, nullptr, t);
    兵* b = Troop(1, 100, {1, 0}, nullptr, t);
    a->S->life = 30;
    b->S->life = 10;
    G(1).行在 = b->S->id;
    a->OnTriggerEnter(b->gameObject());
    EXPECT_EQ(G(1).行在, a->S->id);
    EXPECT_FALSE(InList(O->listB, b));
}

// The expected losses follow men × 0.3 × (0.8 + distance / 10), with the distance taken from the
// origin city: at 20 this is 1000 × 0.3 × 2.8 = 840. A target of the troop's own faction halves it
// to 420. At 100 the result would be 3240, so it is capped at the 1000 men present and the troop
// dies.
TEST_F(ContactsTest, TerrainLossGrowsWithTheDistanceMarched) {
    struct Case {
        float distance;
        bool ownTarget;
        int lost;
    };
    const Case cases[] = {
        {0, false, 240}, {10, false, 540}, {20, false, 840}, {20, true, 420}, {100, false, 1000}};
    for (const Case& c : cases) {
        城* home = City(0, 1, 10, {0, 0});
        城* goal = City(1, c.ownTarget ? 1 : 2, 10, {500, 0});
        兵* b = Troop(1, 1000, {c.distance, 0}, home, goal);
        GameObject* zone = Zone(2, 1.01f, 0.3f);
        // The faction's counters run on from case to case, so each case compares against the
        // values before its own contact.
        const int64_t dead0 = G(1).dead, tr0 = G(1).tr_dead;
        b->OnTriggerEnter(*zone);
        EXPECT_EQ(b->S->兵力, 1000 - c.lost) << c.distance;
        EXPECT_EQ(G(1).tr_dead - tr0, c.lost);
        EXPECT_EQ(G(1).dead, dead0);  // terrain losses are not battle losses
        EXPECT_EQ(b->S->地形状态, 2);
        EXPECT_FLOAT_EQ(b->S->地形状态t, 0);
        EXPECT_EQ(b->S->dying, c.lost == 1000);
        Destroy(&b->gameObject());
        Destroy(zone);
        Destroy(&home->gameObject());
        Destroy(&goal->gameObject());
        O->listB.clear();
        Frames(1, 0.f);
    }
}

// At distance 20 the loss would be 840; the value -0.5 of effect 55 halves it to 420.
TEST_F(ContactsTest, TerrainAdaptationLowersTheLoss) {
    Skill(1, 55, true, {-0.5f});
    城* home = City(0, 1, 10, {0, 0});
    兵* b = Troop(1, 1000, {20, 0}, home, nullptr);
    b->OnTriggerEnter(*Zone(3, 1.01f, 0.3f));
    EXPECT_EQ(b->S->兵力, 1000 - 420);
}

// The draws after the loss roll: the first is weighed against the loss, the second is the chance to learn.
TEST_F(ContactsTest, TerrainLossesTeachTheLeaderTheTerrain) {
    uint64_t seed = 1;
    float d1 = 0, d2 = 0;
    // Looks for a seed whose second and third draws fall into narrow ranges, so that the table's
    // outcomes are certain. With d2 from 0.3 to below 0.5, a computer faction at difficulty 0
    // fails to learn while the player, or a computer at difficulty 3, succeeds. The mid army
    // solves 0.14 × d1 × (army + 10000) = 240, which gives about 24285 men for d1 = 0.05 and stays
    // positive up to d1 = 0.1.
    for (;; ++seed) {
        Rng r(seed);
        // Skips the draw that the loss roll will use up.
        r.Value();
        d1 = r.Value();
        d2 = r.Value();
        if (d1 >= 0.05f && d1 < 0.1f && d2 >= 0.3f && d2 < 0.5f) break;
    }
    // An army at which a loss of 240 teaches at switch 1 and not at switch 3.
    const int64_t between = static_cast<int64_t>(240 / (0.14f * d1)) - 10000;
    const int kind = 2;
    const int id = 技能池::地形()[kind].id;
    struct Case {
        const char* what;
        int 适应, 所属, 难度;
        float 损伤;
        int64_t army;
        bool held;
        int draws;  // after the loss roll
        int lv;     // the leader's level of the terrain skill afterwards, 0 none
    };
    const Case cases[] = {
        {"switch 0", 0, 2, 10, 0.3f, 0, false, 0, 0},
        {"switch 1, player", 1, 1, 0, 0.3f, 0, false, 2, 1},
        {"switch 1, computer at difficulty 0", 1, 2, 0, 0.3f, 0, false, 2, 0},
        {"switch 1, computer at difficulty 3", 1, 2, 3, 0.3f, 0, false, 2, 1},
        {"switch 3, small army", 3, 2, 3, 0.3f, 0, false, 2, 1},
        {"switch 1, mid army", 1, 2, 3, 0.3f, between, false, 2, 1},
        {"switch 3, mid army", 3, 2, 3, 0.3f, between, false, 1, 0},
        {"huge army", 1, 2, 10, 0.3f, 1000000, false, 1, 0},
        {"a loss of 0", 3, 1, 10, 0.f, 0, false, 0, 0},
        {"the skill held grows", 1, 1, 0, 0.3f, 0, true, 2, 2},
    };
    for (const Case& k : cases) {
        // Each case needs a fresh world, since a skill learnt in one case would otherwise count as
        // held in the next. References to factions and persons must be fetched after this call.
        Reset();
        O->mode->地形适应 = k.适应;
        O->难度 = k.难度;
        G(k.所属).兵力 = k.army;
        Person& p = *G(k.所属).p;
        if (k.held) p.lj->push_back(New<技能>(id, 0.05f, New<效果>(55, true, std::vector<float>{0.f}), Ref<条件>()));
        兵* b = Troop(k.所属, 1000, {0, 0}, nullptr, nullptr);
        GameObject* zone = Zone(kind, 1.01f, k.损伤);
        // Seeding comes after the troop and the zone are made, right before the contact, so that
        // the contact's first draw is the first of the sequence and the draw count below starts
        // from zero.
        Random::Seed(seed);
        b->OnTriggerEnter(*zone);
        EXPECT_EQ(b->S->兵力, k.损伤 > 0 ? 760 : 1000) << k.what;
        // The count shows where the rule stopped: no further draw with the switch at 0 or without
        // a loss, one if the loss was too small for the army, two if the chance to learn was
        // reached.
        EXPECT_EQ(Random::draws(), 1u + static_cast<uint64_t>(k.draws)) << k.what;
        const 技能* learnt = nullptr;
        for (const auto& j : *p.lj)
            if (j->id == id) learnt = j.get();
        if (k.lv == 0) {
            EXPECT_EQ(learnt, nullptr) << k.what;
            continue;
        }
        ASSERT_NE(learnt, nullptr) << k.what;
        EXPECT_EQ(learnt->lv, k.lv) << k.what;
        EXPECT_FLOAT_EQ(learnt->x, 0.05f * static_cast<float>(k.lv)) << k.what;
        // A skill already held rises in place, from 0.05 to 0.10 at level 2; no second entry with
        // the same id may appear.
        EXPECT_EQ(p.lj.Count(), 1) << k.what;
    }
}

TEST_F(ContactsTest, SecondZoneWithinFiveSecondsTakesTheKindOnly) {
    兵* b = Troop(1, 1000, {0, 0}, nullptr, nullptr);
    b->OnTriggerEnter(*Zone(1, 1.01f, 0.3f));
    EXPECT_EQ(b->S->兵力, 760);
    b->S->地形状态t = 5;
    b->OnTriggerEnter(*Zone(3, 1.01f, 0.3f));
    EXPECT_EQ(b->S->地形状态, 3);
    EXPECT_FLOAT_EQ(b->S->地形状态t, 5);
    EXPECT_EQ(b->S->兵力, 760);
    b->S->地形状态t = 5.01f;
    b->OnTriggerEnter(*Zone(2, 1.01f, 0.3f));
    EXPECT_EQ(b->S->兵力, 760 - 183);
}

// Troop type 5 loses nothing in a zone of kind 4 but still takes over its kind. Type 4 is the
// counterpart and loses 1000 × 0.5 × 0.8 = 400.
TEST_F(ContactsTest, ElephantsCrossPoisonUnharmed) {
    兵* e = Troop(1, 1000, {0, 0}, nullptr, nullptr, 5);
    e->OnTriggerEnter(*Zone(4, 1.01f, 0.9f));
    EXPECT_EQ(e->S->兵力, 1000);
    EXPECT_EQ(e->S->地形状态, 4);
    兵* f = Troop(1, 1000, {0, 5}, nullptr, nullptr, 4);
    f->OnTriggerEnter(*Zone(4, 1.01f, 0.5f));
    EXPECT_EQ(f->S->兵力, 600);
}

// The loss of 100 × 2 × 0.8 = 160 exceeds the 100 men, so the troop dies. Its leader must not
// vanish with it: 行在 is cleared and the faction's own city becomes the capital.
TEST_F(ContactsTest, TerrainDeathMovesTheLeader) {
    城* c = City(0, 1, 10, {3, 0});
    兵* b = Troop(1, 100, {0, 0}, nullptr, nullptr);
    G(1).行在 = b->S->id;
    b->OnTriggerEnter(*Zone(2, 1.01f, 2.f));
    EXPECT_TRUE(b->S->dying);
    EXPECT_EQ(G(1).行在, -1);
    EXPECT_EQ(G(1).都城, c->S->id);
}

// The touched city holds no men, so a siege is settled within the call: the troop is used up, the
// city changes owner and its 500 men become the garrison. A troop that passes leaves owner and
// garrison as they were.
TEST_F(ContactsTest, CitiesOnTheWay) {
    struct Case {
        int owner;  // of the touched city
        bool isTarget;
        bool raid;
        bool besieged;  // the troop attacked it
    };
    G(1).同盟->push_back(3);
    const Case cases[] = {
        {1, false, false, false},  // own city on the way: passed
        {2, false, false, true},   // hostile city on the way: besieged
        {0, false, false, true},   // neutral city on the way: besieged
        {0, false, true, false},   // a raid passes neutral cities
        {0, true, true, true},     // ... but not its target
        {2, false, true, true},    // and besieges hostile ones
        {3, false, false, false},  // allied city on the way: passed
    };
    for (const Case& c : cases) {
        城* home = City(0, 1, 10, {-20, 0});
        城* other = City(1, 2, 10, {40, 0});
        城* touched = City(2, c.owner, 0, {0, 0});
        兵* b = Troop(1, 500, {0, 0}, home, c.isTarget ? touched : other);
        b->S->入侵 = c.raid;
        b->对城碰撞处理(touched);
        EXPECT_EQ(b->S->dying, c.besieged) << c.owner << c.isTarget << c.raid;
        // An empty city falls to any troop.
        EXPECT_EQ(touched->S->所属, c.besieged ? 1 : c.owner);
        EXPECT_EQ(touched->S->兵力, c.besieged ? 500 : 0);
        for (城* x : {home, other, touched}) Destroy(&x->gameObject());
        Destroy(&b->gameObject());
        O->listB.clear();
        Frames(1, 0.f);
    }
}

// The origin is hostile and empty here, so the troop would take it at once if the origin were not
// exempt.
TEST_F(ContactsTest, TheOriginCityIsIgnored) {
    城* home = City(0, 2, 0, {0, 0});
    兵* b = Troop(1, 500, {0, 0}, home, nullptr);
    b->对城碰撞处理(home);
    EXPECT_FALSE(b->S->dying);
    EXPECT_EQ(home->S->所属, 2);
}

// The troop turns round in place: origin and target change roles and the ally's garrison stays at
// 100. The origin city must also drop its standing route, or it would keep sending troops to the
// ally.
TEST_F(ContactsTest, AlliedTargetSendsTheTroopHomeAndDropsTheRoute) {
    G(1).同盟->push_back(3);
    城* home = City(0, 1, 10, {-20, 0});
    城* ally = City(1, 3, 100, {0, 0});
    home->定时目标s.push_back(ally);
    home->lines.push_back(nullptr);  // one route line per entry
    兵* b = Troop(1, 500, {0, 0}, home, ally);
    b->对城碰撞处理(ally);
    EXPECT_FALSE(b->S->dying);
    EXPECT_EQ(b->目标, home);
    EXPECT_EQ(b->出发, ally);
    EXPECT_TRUE(home->定时目标s.empty());
    EXPECT_EQ(ally->S->兵力, 100);
}

// With effect 404 the allied target changes owner without a fight, so garrison and troop add up to
// 100 + 500 = 600. The leader who marched along settles there, and the city becomes the capital.
TEST_F(ContactsTest, TakeoverOfAnAlliedTarget) {
    G(1).同盟->push_back(3);
    Skill(1, 404, true, {1.01f});
    城* home = City(0, 1, 10, {-20, 0});
    城* ally = City(1, 3, 100, {0, 0});
    兵* b = Troop(1, 500, {0, 0}, home, ally);
    G(1).行在 = b->S->id;
    b->对城碰撞处理(ally);
    EXPECT_TRUE(b->S->dying);
    EXPECT_EQ(ally->S->所属, 1);
    EXPECT_EQ(ally->S->兵力, 600);
    EXPECT_EQ(G(1).行在, -1);
    EXPECT_EQ(G(1).都城, ally->S->id);
}

// A dying troop still exists for a while and can still be touched. Arriving would add its 500 men
// to the goal a second time after their death, and the enemy must not fight it from either side of
// the contact.
TEST_F(ContactsTest, ADyingTroopNeitherArrivesNorFights) {
    城* goal = City(0, 1, 100, {0, 0});
    兵* a = Troop(1, 500, {0, 0}, nullptr, goal);
    兵* enemy = Troop(2, 500, {0, 0}, nullptr, nullptr);
    a->兵消灭事件(0);
    a->对城碰撞处理(goal);
    a->OnTriggerEnter(enemy->gameObject());
    enemy->OnTriggerEnter(a->gameObject());
    EXPECT_EQ(goal->S->兵力, 100);
    EXPECT_EQ(enemy->S->兵力, 500);
    EXPECT_FALSE(enemy->S->dying);
}

}  // namespace
}  // namespace fh::test
