// Seals: slots, the 祖龙 limit, inlaying from the inventory and taking seals off again.

#include <gtest/gtest.h>

#include "game/skills/person_rules.h"
#include "leader_fixture.h"
#include "records/items.h"

namespace fh {
namespace {

using LeaderSeals = testing::LeaderProfile;

// The reference points into the roster of pd, so pd must outlive its use. A temporary Load() lasts
// only to the end of the full expression, which is enough inside a single check.
const Person& StoredAt(const Ref<PlayerData>& pd, int i) {
    return *(*pd->persons)[static_cast<size_t>(i)];
}

// A seal id is 10000 + 100 × (tier − 1) + kind, with kinds 0 to 6 and tiers 1 to 5. So 10203 is
// kind 3 of tier 3, and 10406 is a 祖龙 seal of tier 5.
TEST(LeaderSealCounts, KindsTiersAndCounts) {
    Person p;
    p.宝石 = List<int>::New({10006, 10203, 10106, 10406, 10006, 99, 10007});
    EXPECT_EQ(祖龙数(p), 4);
    EXPECT_EQ(祖龙数(p, 1), 2);
    // The second argument is an upper bound on the tier, not an exact match: tiers 1 and 2
    // together give 10006 twice and 10106 once.
    EXPECT_EQ(祖龙数(p, 2), 3);
    EXPECT_EQ(宝石maxlv(p, 6), 5);
    EXPECT_EQ(宝石maxlv(p, 3), 3);
    EXPECT_EQ(宝石maxlv(p, 0), 0);
    EXPECT_TRUE(是印记(10000));
    EXPECT_TRUE(是印记(10406));
    EXPECT_FALSE(是印记(10007));
    EXPECT_FALSE(是印记(10500));
    EXPECT_FALSE(是印记(9906));
    EXPECT_FALSE(是印记(-10006));
}

// At level 1 the second seal is refused and stays in the inventory. The level is then raised on p
// alone, without a save, and the next call accepts the seal, so the slots follow the leader passed
// in.
TEST_F(LeaderSeals, OneSlotPerLevel) {
    auto p = Stored(0, 1, 0, 0.1f);
    ASSERT_TRUE(Item::Add(nullptr, {10000, 2}));
    EXPECT_TRUE(Add宝石(p, 10000, nullptr));
    EXPECT_FALSE(Add宝石(p, 10000, nullptr));
    EXPECT_EQ(Count(10000), 1);
    p->lv = 2;
    EXPECT_TRUE(Add宝石(p, 10000, nullptr));
    EXPECT_EQ(Count(10000), 0);
    auto pd = Load();
    EXPECT_EQ(*StoredAt(pd, 0).宝石, (std::vector<int>{10000, 10000}));
    EXPECT_EQ((*StoredAt(pd, 0).属性)[0], 2);
}

// The cases fit a limit that adds up over the tiers: for each tier T from the new seal's upwards,
// at most 2 × T 祖龙 seals of tiers 1 to T. Adding 10006 to one 10006 and three 10106 would be
// within the limit for tier 1 (2 of 2) but makes five up to tier 2, where four are allowed. Two
// 10406 leave plenty of room for a 10006.
TEST_F(LeaderSeals, The祖龙Limit) {
    struct Case {
        std::vector<int> held;
        int seal;
        bool inlaid;
    } cases[] = {
        {{}, 10006, true},
        {{10006}, 10006, true},
        {{10006, 10006}, 10006, false},
        {{10006, 10006}, 10106, true},
        {{10006, 10006, 10106, 10106}, 10006, false},
        {{10006, 10006, 10106, 10106}, 10106, false},
        {{10006, 10006, 10106, 10106}, 10206, true},
        {{10106, 10106}, 10006, true},
        {{10006, 10106, 10106, 10106}, 10006, false},
        {{10406, 10406}, 10006, true},
    };
    for (const auto& c : cases) {
        // Level 20 gives far more slots than any case uses, so a refusal can only come from the 祖龙
        // limit.
        auto p = Stored(0, 20, 经验表[19], 0.1f);
        p->宝石 = List<int>::New(c.held);
        ASSERT_TRUE(Item::Add(nullptr, {c.seal, 1}));
        EXPECT_EQ(Add宝石(p, c.seal, nullptr), c.inlaid) << c.held.size() << " + " << c.seal;
        EXPECT_EQ(p->宝石.Count(), static_cast<int>(c.held.size()) + (c.inlaid ? 1 : 0));
        EXPECT_EQ(Count(c.seal), c.inlaid ? 0 : 1);
        // A refused seal is still in the inventory. It is removed here because later cases use the
        // same ids and check exact counts.
        ASSERT_TRUE(Item::Remove(c.seal, Count(c.seal)));
    }
}

// Seal 10203 adds its tier, 3, to attribute 3. The display object receives the same amount in add,
// and passing null for it is allowed, as in the removal below.
TEST_F(LeaderSeals, AnAttributeSealAddsItsTierAndComesOffAgain) {
    auto p = Stored(0, 5, 经验表[4], 0.1f);
    ASSERT_TRUE(Item::Add(nullptr, {10203, 1}));
    PersonP显示 pp;
    ASSERT_TRUE(Add宝石(p, 10203, &pp));
    EXPECT_EQ((*p->属性)[3], 3);
    EXPECT_TRUE(pp.展示属性加);
    EXPECT_EQ(pp.add, (std::array<int, 6>{0, 0, 0, 3, 0, 0}));
    EXPECT_EQ(Count(10203), 0);
    EXPECT_EQ((*StoredAt(Load(), 0).属性)[3], 3);

    auto stored = Remove宝石s(p, nullptr, false);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ((*stored->属性)[3], 0);
    EXPECT_TRUE(stored->宝石->empty());
    EXPECT_EQ(Count(10203), 1);
    auto pd = Load();
    EXPECT_EQ((*StoredAt(pd, 0).属性)[3], 0);
    EXPECT_TRUE(StoredAt(pd, 0).宝石->empty());
}

TEST_F(LeaderSeals, ASealIsNeverLost) {
    ASSERT_TRUE(Item::Add(nullptr, {10001, 1}));
    // Not in the roster: the seal stays in the inventory.
    auto stranger = NewPerson(文字::将名[0], 0);
    EXPECT_FALSE(Add宝石(stranger, 10001, nullptr));
    EXPECT_EQ(Count(10001), 1);
    EXPECT_TRUE(stranger->宝石->empty());
    // None held, or no seal at all: nothing changes.
    auto p = Stored(0, 3, 500, 0.1f);
    EXPECT_FALSE(Add宝石(p, 10002, nullptr));
    EXPECT_FALSE(Add宝石(p, 1, nullptr));
    EXPECT_FALSE(Add宝石(p, 10007, nullptr));
    EXPECT_TRUE(p->宝石->empty());
    EXPECT_EQ(*p->属性, (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

// The simulated failure is set up after Item::Add, so that it hits the inlaying and not the
// preparation. Seal, attribute and inventory must then all keep their old values, in the caller's
// leader as well as in the profile.
TEST_F(LeaderSeals, AFailedSaveTakesNoSealAndChangesNoLeader) {
    auto p = Stored(0, 3, 500, 0.1f);
    ASSERT_TRUE(Item::Add(nullptr, {10104, 1}));
    SimulateCrashInNextWrite(12);
    EXPECT_FALSE(Add宝石(p, 10104, nullptr));
    EXPECT_TRUE(p->宝石->empty());
    EXPECT_EQ((*p->属性)[4], 0);
    EXPECT_EQ(Count(10104), 1);
    EXPECT_TRUE((*Load()->persons)[0]->宝石->empty());
}

TEST_F(LeaderSeals, StrippingWalksNewestFirstAndKeepsWhatCannotComeOff) {
    Stored(1, 12, 经验表[11], 0.1f);
    auto pd = Load();
    auto& s = *(*pd->persons)[0];
    // The order of this list decides the result, as the walk starts at its end. From the front,
    // 10203 would come off first (4 → 1) and 10103, which needs 2, would have to stay.
    s.宝石 = List<int>::New({10006, 10203, 10006, 10103, 10000});
    s.属性 = Arr<int>::New({0, 0, 0, 4, 0, 0});
    Save(pd);
    auto stored = Remove宝石s((*Load()->persons)[0], nullptr, false);  // a copy just taken from the profile
    // 10000 needs 勇武 1 (has 0); 10103 comes off (4 → 2); 10203 then needs 3 (has 2); level 12 keeps 祖龙.
    EXPECT_EQ(*stored->宝石, (std::vector<int>{10006, 10203, 10006, 10000}));
    EXPECT_EQ(*stored->属性, (std::vector<int>{0, 0, 0, 2, 0, 0}));
    EXPECT_EQ(Count(10103), 1);
    EXPECT_EQ(Count(10006), 0);
    EXPECT_EQ(Count(10000), 0);

    // Dead: both 祖龙 seals return.
    auto again = Remove宝石s(stored, nullptr, true);
    // The flag for a dead leader lifts only the level rule for 祖龙. Attribute seals still need
    // their points, so 10203 (needs 3, has 2) and 10000 (needs 1, has 0) remain.
    EXPECT_EQ(*again->宝石, (std::vector<int>{10203, 10000}));
    EXPECT_EQ(Count(10006), 2);
}

// Here the flag is false, so it is the level alone that releases the 祖龙 seals: level 10 gives them
// back, while the level 12 leader above kept them.
TEST_F(LeaderSeals, AtLevelTenOrLower祖龙SealsComeOff) {
    auto p = Stored(1, 10, 经验表[9], 0.1f);
    auto pd = Load();
    (*pd->persons)[0]->宝石 = List<int>::New({10006, 10106});
    Save(pd);
    p->宝石 = List<int>::New({10006, 10106});
    auto stored = Remove宝石s(p, nullptr, false);
    EXPECT_TRUE(stored->宝石->empty());
    EXPECT_EQ(Count(10006), 1);
    EXPECT_EQ(Count(10106), 1);
}

// Seals return according to the stored leader. If the caller's list were used, the claimed 10206
// would appear in the inventory out of nothing.
TEST_F(LeaderSeals, OnlySealsTheStoredLeaderHoldsGoBack) {
    auto p = Stored(1, 10, 经验表[9], 0.1f);
    p->宝石 = List<int>::New({10006, 10206});  // the caller's copy claims a seal the roster does not hold
    auto pd = Load();
    (*pd->persons)[0]->宝石 = List<int>::New({10006});
    Save(pd);
    auto stored = Remove宝石s(p, nullptr, true);
    EXPECT_TRUE(stored->宝石->empty());
    EXPECT_EQ(Count(10006), 1);
    EXPECT_EQ(Count(10206), 0);
    // A leader not in the roster comes back as it is.
    auto stranger = NewPerson(文字::将名[1], 0);
    EXPECT_EQ(Remove宝石s(stranger, nullptr, true), stranger);
}

}  // namespace
}  // namespace fh
