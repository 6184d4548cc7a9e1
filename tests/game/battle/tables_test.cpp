// The troop-type and faction tables.

#include <gtest/gtest.h>

#include <set>

#include "game/battle/faction_row.h"
#include "game/battle/global.h"
#include "game/battle/troop_type.h"
#include "manager_fixture.h"
#include "records/text_tables.h"

namespace fh {
namespace {

// Without a list the name becomes the only tag. A given list takes its place even when empty, so c
// ends up with no tags instead of falling back to its name.
TEST(TroopType, TheShortConstructorTagsWithTheNameAndAGivenListReplacesIt) {
    兵种 a(0, "步兵");
    EXPECT_EQ(a.标签, std::vector<std::string>{"步兵"});
    兵种 b(4, "冲车", 0.8f, 0.7f, 1.35f, {"器械"});
    EXPECT_EQ(b.标签, std::vector<std::string>{"器械"});
    EXPECT_FLOAT_EQ(b.速度, 0.8f);
    EXPECT_FLOAT_EQ(b.攻城, 1.35f);
    兵种 c(1, "骑兵", 1.5f, 1.2f, 0.8f, {});
    EXPECT_TRUE(c.标签.empty());
}

TEST(FactionRow, ToHexColor) {
    struct Case {
        Color c;
        const char* hex;
    } cases[] = {
        {{0.5f, 0, 1, 1}, "#7f00ff"}, {{0.2f, 0.2f, 1, 1}, "#3333ff"},
        {{1, 1, 1, 1}, "#ffffff"},    {{0.02f, 0, 0, 1}, "#50000"},  // no leading zero, but 0 is "00"
        {{0, 0, 0, 0.3f}, "#000000"},                                // alpha ignored
    };
    // Channels are cut down, not rounded: 0.5 * 255 = 127.5 gives 7f, and 0.02 * 255 = 5.1 gives
    // 5.
    for (const auto& k : cases) EXPECT_EQ(国::ToHexColor(k.c), k.hex);
}

TEST(FactionRow, ConstructorStoresMaxAsTheLowerDispatchShareAndKeepsTheUpperDefault) {
    // The last argument, 0.4, lands in 出兵下限. Neither the 0.6 of 出兵上限 nor the 10 of 狂热 is passed
    // here, so both are defaults, and color16 is worked out from the first colour.
    国 g(3, "孙权", -10, 20, 0, 0, {0, 1, 0, 1}, {0, 0, 0, 1}, 0.7f, 0.1f, 0.4f);
    EXPECT_FLOAT_EQ(g.出兵阈值, 0.7f);
    EXPECT_FLOAT_EQ(g.出兵下限, 0.4f);
    EXPECT_FLOAT_EQ(g.出兵上限, 0.6f);
    EXPECT_EQ(g.color16, "#00ff00");
    EXPECT_EQ(g.狂热, 10);
}

using Tables = manager_test::ManagerTest;

TEST_F(Tables, SixTroopTypesWithTheirCounters) {
    ASSERT_EQ(o->listBZ.size(), 6u);
    // Each id equals its row's position, so a type's id can be used as an index into the list.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(o->listBZ[i].id, static_cast<int>(i));
    // Only the archers weigh numbers.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(o->listBZ[i].优势 != 0, i == 2) << i;
    EXPECT_FLOAT_EQ(o->listBZ[2].优势max, 0.5f);
    // The spearmen's counter against "骑兵" meets the elephants, not the cavalry.
    const 克制& k = o->listBZ[3].克制关系.at(0);
    EXPECT_EQ(k.标签, "骑兵");
    EXPECT_FLOAT_EQ(k.x, 2.f);
    EXPECT_TRUE(o->listBZ[5].有标签(k.标签));
    EXPECT_FALSE(o->listBZ[1].有标签(k.标签));
    EXPECT_TRUE(o->listBZ[0].有标签("步兵"));
    EXPECT_TRUE(o->listBZ[2].有标签("弓兵"));
    EXPECT_EQ(兵种::兵种cost, (std::vector<int>{0, 8000, 5000, 5000, 8000, 15000}));
    EXPECT_EQ(兵种::兵种1.size(), 6u);
}

TEST_F(Tables, FortyTwoFactionRowsWithDistinctNames) {
    ASSERT_EQ(o->listG.size(), 42u);
    EXPECT_EQ(o->listG[0].nameX, "无主");
    EXPECT_EQ(o->listG[41].nameX, "天命者");
    // A set drops repeats, so 42 entries at the end mean that no two rows share a name.
    std::set<std::string> names;
    for (size_t i = 0; i < o->listG.size(); ++i) {
        EXPECT_EQ(o->listG[i].id, static_cast<int>(i));
        EXPECT_FALSE(o->listG[i].nameX.empty());
        names.insert(o->listG[i].nameX);
    }
    EXPECT_EQ(names.size(), 42u);
    // Rows 8 and 9 repeat the values of rows 1 and 2.
    for (int a : {1, 2}) {
        const 国& x = o->listG[static_cast<size_t>(a)];
        // Seven rows on: 1 is compared with 8 and 2 with 9. Their names still differ, as the set
        // has shown.
        const 国& y = o->listG[static_cast<size_t>(a + 7)];
        EXPECT_EQ(x.勇气, y.勇气);
        EXPECT_EQ(x.野心, y.野心);
        EXPECT_EQ(x.color16, y.color16);
    }
    EXPECT_EQ(o->listG[12].colorf.g, 235.f / 255.f);
    EXPECT_EQ(o->listG[40].勇气, 50);
    // Leaders of the roster lead under the roster's name, so set-up finds their growth.
    for (const char* n : {"刘备", "曹操", "孙权", "袁绍", "吕布"}) {
        EXPECT_GE(文字::将序(n), 0) << n;
        EXPECT_TRUE(names.count(n)) << n;
    }
}

TEST_F(Tables, RebuildGivesFortyTwoFreshStatesWhateverWasThere) {
    o->listGx->clear();
    // Fifty stale states, more than the 42 wanted: a rebuild that only overwrote or appended would
    // end with the wrong count, and the odd id 7 and null row would show.
    for (int i = 0; i < 50; ++i) o->listGx->push_back(New<国x>(7, 99, 99, nullptr));
    o->listG[4].勇气 = 999;
    o->关卡国家兵种初始化();
    ASSERT_EQ(o->listGx.Count(), 42);
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(G(i).id, i);
        EXPECT_EQ(G(i).兵力, 0);
        EXPECT_TRUE(G(i).p);
    }
    // The rows are rebuilt along with the states, so the 999 written above is gone.
    EXPECT_EQ(o->listG[4].勇气, 40);
}

}  // namespace
}  // namespace fh
