// The editor's save: what the battlefield on screen becomes in the map file.

#include "game/battle/map_edit.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "game/battle/city.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "records/binary_data_mgr.h"
#include "records/map_load.h"

namespace fh {
namespace {

using fixture::试验战场;

fs::path 自制路径(int id) {
    return BinaryDataMgr::PathOf("zhanyi/else/" + std::to_string(id));
}

TEST(Save地编, KeepsTheEnabledCitiesWhereTheyStandAndTheLiveFactions) {
    试验战场 b;
    全局& o = b.o();
    Ref<战役> map = o.当前战役;
    map->id = 117;
    o.listC[fixture::长安]->S->禁用 = true;
    o.listC[fixture::寿春]->S->禁用 = true;
    o.listC[fixture::许昌]->gameObject().SetPosition({12.5f, -3.25f, 0});
    (*o.listGx)[2]->金 = 4321;

    ASSERT_TRUE(Save地编(map, o));
    ASSERT_EQ(map->listCd.Count(), fixture::k城数 - 2);
    // The records themselves, in list order, without the disabled ones.
    EXPECT_EQ((*map->listCd)[0].get(), o.listC[fixture::洛阳]->S.get());
    EXPECT_EQ((*map->listCd)[1].get(), o.listC[fixture::许昌]->S.get());
    EXPECT_EQ((*map->listCd)[2].get(), o.listC[fixture::汉中]->S.get());
    EXPECT_EQ(map->listGx.get(), o.listGx.get());

    auto back = 读地图文件(自制路径(117));
    ASSERT_TRUE(back) << back.message();
    const 战役& m = **back;
    ASSERT_EQ(m.listCd.Count(), fixture::k城数 - 2);
    for (const auto& c : *m.listCd) EXPECT_FALSE(c->禁用);
    EXPECT_FLOAT_EQ((*m.listCd)[1]->位置x, 12.5f);
    EXPECT_FLOAT_EQ((*m.listCd)[1]->位置y, -3.25f);
    EXPECT_EQ(std::string_view((*m.listCd)[2]->nameX), std::string_view((*map->listCd)[2]->nameX));
    ASSERT_EQ(m.listGx.Count(), o.listGx.Count());
    EXPECT_EQ((*m.listGx)[2]->金, 4321);
    // The package's map is not touched.
    EXPECT_FALSE(fs::exists(地图包路径("117")));
}

TEST(Save地编, AFailedWriteIsAnError) {
    试验战场 b;
    Ref<战役> map = b.o().当前战役;
    map->id = 6;
    // A folder where the file goes: the rename over it fails.
    fs::create_directories(自制路径(6));
    EXPECT_FALSE(Save地编(map, b.o()));
    EXPECT_TRUE(fs::is_directory(自制路径(6)));
}

TEST(EditedMap, AlliesAndTrucesOutsideTheFactionRowsAreNone) {
    // An edited map is input: its lists may name factions the game has no row for.
    auto map = fixture::试验地图();
    国x& g = *(*map->listGx)[1];
    g.同盟->push_back(99);
    g.同盟->push_back(-3);
    g.停战s->push_back(New<int2>(77, 5));
    g.停战s->push_back(New<int2>(-1, 5));
    g.关系->Set(500, 4000);
    试验战场 b(map, {.战役模式 = 1});
    全局& o = b.o();
    for (int id : {99, -3, 77, -1, 500}) {
        EXPECT_FALSE(o.is同盟(1, id)) << id;
        EXPECT_FALSE(o.is同盟(id, 1)) << id;
    }
    EXPECT_EQ(o.Gx(1)->同盟.Count(), 0);
    EXPECT_EQ(o.Gx(1)->停战s.Count(), 0);
    b.帧(60 * 130);  // two game months and more: the monthly diplomacy ran over the lists
}

}  // namespace
}  // namespace fh
