/*
 * Compiles one small map of two cities under a fixed clock and checks that the moment of building
 * leaves no trace in the output, and that leaders still get distinct ids. The clock is
 * process-wide, so each test holds a guard that resets it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/time.h"
#include "records/nrbf/nrbf.h"
#include "tools/map_compiler/map_source.h"

namespace fh::maps {
namespace {

const char* kPlaces = "甲\t城\t110.8\t30.5\n乙\t城\t112.8\t30.5\n";

std::string Source(int id) {
    return "地图\t" + std::to_string(id) +
           "\n名称\t五丈原遗梦"
           "\n玩家\t1\n起始\t228\n势力\t1\t领袖=刘备\n势力\t2\t领袖=曹操\n"
           "默认\t兵种=步兵\t坚城=0\t模型=0\t基础城防回复=5\t最大城防=0\t基础max=8000\t人口上限=300000\n"
           "城\t甲\t所属=1\t兵力=3000\t人口=100000\n城\t乙\t所属=2\t兵力=2000\t人口=50000\n";
}

// Resetting in the destructor also covers a test that an ASSERT ends early.
struct ClockGuard {
    ~ClockGuard() { Clock::Reset(); }
};

// Leaves the clock fixed, so the caller must hold a ClockGuard. Failure yields no bytes, hence the
// caller's check for emptiness: two failures would compare equal.
std::vector<uint8_t> CompiledAt(DateTime now, int id = 101) {
    Clock::SetFixed(now);
    auto places = 读地点表(kPlaces, "places.tsv");
    EXPECT_TRUE(places) << places.message();
    auto m = 编译地图(Source(id), "m.txt", places ? *places : std::vector<地点>{});
    EXPECT_TRUE(m) << m.message();
    return m ? nrbf::Write(*m) : std::vector<uint8_t>{};
}

// The battle state hashes the leaders' records, so a map rebuilt later must not be a different battle.
TEST(MapSourceDates, SameSourceGivesTheSameBytesWhateverTheClock) {
    ClockGuard guard;
    auto early = CompiledAt(DateTime::FromParts(2021, 3, 4, 5, 6, 7));
    auto late = CompiledAt(DateTime::FromParts(2026, 12, 31, 23, 59, 59));
    ASSERT_FALSE(early.empty());
    EXPECT_EQ(early, late);
}

TEST(MapSourceDates, LeadersKeepDistinctIdsAcrossFactionsAndMaps) {
    ClockGuard guard;
    Clock::SetFixed(DateTime::FromParts(2024, 1, 1));
    auto places = 读地点表(kPlaces, "places.tsv");
    ASSERT_TRUE(places) << places.message();
    std::set<int64_t> ids;
    int leaders = 0;
    // Two leaders in each of two maps, under one unchanged clock reading, must give four ids.
    for (int id : {101, 102}) {
        auto m = 编译地图(Source(id), "m.txt", *places);
        ASSERT_TRUE(m) << m.message();
        for (const auto& g : *(*m)->listGx)
            if (g && g->p && std::string_view(g->p->NameX) != "") {
                ++leaders;
                ids.insert(g->p->id.ticks);
            }
    }
    EXPECT_EQ(leaders, 4);
    EXPECT_EQ(ids.size(), 4u);
}

}  // namespace
}  // namespace fh::maps
