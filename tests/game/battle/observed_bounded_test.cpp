// A watched battle on the shipped map with the most factions (map 2: 72 cities shared out at random among
// 40 factions) comes to an end: within a fixed number of frames one faction and its allies hold every
// owned city. The battle is set up as the headless command does it.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/city.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "records/map_load.h"

namespace fh {
namespace {

constexpr int k地图 = 2;
constexpr int kFps = 60;
// Thirty game minutes: the seeds below end in eleven to sixteen.
constexpr int64_t k帧上限 = int64_t{30} * 60 * kFps;

class ObservedBounded : public ::testing::TestWithParam<uint64_t> {
  protected:
    void SetUp() override {
        // The shipped maps and the scene's terrain are built into the build folder by fh_data.
        SetPackageDataDir(std::filesystem::path(FH_BINARY_DIR) / "data");
    }
    void TearDown() override {
        ResetHooks();
        Time::Reset();
    }
    test::临时数据目录 dirs{"observed-bounded", true};
};

TEST_P(ObservedBounded, AWatchedBattleOfFortyFactionsEndsWithOneHoldingTheMap) {
    auto map = Load战役文件(k地图);
    ASSERT_TRUE(map) << map.message() << " (build the fh_data target first)";
    ASSERT_EQ((*map)->listCd->size(), 72u);
    ASSERT_GE((*map)->listGx->size(), 31u);

    Time::Reset();
    Random::Seed(GetParam());
    无窗战场 battle;
    battle.挂HUD();
    ASSERT_GT(battle.建场景地形(), 0);
    ASSERT_TRUE(battle.开局(*map, 0, 0, true));
    全局& o = battle.o();
    o.观察者开局();
    ASSERT_EQ(o.player, 0);

    std::set<int> owners;
    for (const 城* c : o.listC)
        if (c->S->所属 > 0) owners.insert(c->S->所属);
    EXPECT_GE(owners.size(), 31u) << "the cities are shared among many factions";

    int64_t f = 0;
    int winner = -1;
    for (; f < k帧上限 && winner <= 0; ++f) {
        battle.帧(1.f / kFps);
        winner = o.判断统一();
    }
    ASSERT_GT(winner, 0) << "no faction holds the map after " << f / kFps << " game seconds";

    // The winner and its allies hold every owned city; no city was lost on the way.
    EXPECT_EQ(o.listC.size(), 72u);
    int held = 0;
    for (const 城* c : o.listC) {
        ASSERT_NE(c, nullptr);
        const int 所属 = c->S->所属;
        if (所属 <= 0 || !c->active()) continue;
        EXPECT_TRUE(所属 == winner || o.is同盟(winner, 所属))
            << std::string_view(c->S->nameX) << " of " << 所属;
        ++held;
    }
    EXPECT_GT(held, 36) << "the winner holds most of the map";
    // The battle's own clock ran with the frames and stayed within the bound.
    EXPECT_GT(o.st->回合时长, 60.f);
    EXPECT_LE(o.st->回合时长, static_cast<float>(f) / kFps + 1);
    EXPECT_LT(f, k帧上限);
}

INSTANTIATE_TEST_SUITE_P(Map2, ObservedBounded, ::testing::Values(1u, 2u));

}  // namespace
}  // namespace fh
