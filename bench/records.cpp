// The profile as the game uses it (load and save at every use) and a battle-sized save.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "records/battle_records.h"
#include "records/binary_data_mgr.h"
#include "records/items.h"
#include "records/nrbf/nrbf.h"
#include "records/player_data.h"

namespace fh {
namespace {

// Makes a skill with n effects, whose ids run up from 50 and whose flags alternate, and a single
// condition that carries the skill's own id.
Ref<技能> SomeSkill(int id, int n) {
    auto j = New<技能>();
    j->id = id;
    j->x = 0.5f;
    for (int i = 0; i < n; ++i)
        j->效果s->push_back(New<效果>(50 + i, i % 2 == 0, std::vector<float>{0.1f, 0.2f}));
    j->条件s->push_back(New<条件>(7, true, id, 0));
    return j;
}

// Names and pictures repeat every 12 leaders and levels every 20, while the ticks stay unique.
// Leader 13 becomes 将1 at level 14 with skills 1003, 1010, 1017 and 1024, so the codec meets both
// repeated and distinct values.
Ref<Person> SomeLeader(int i) {
    auto p = New<Person>();
    p->id.ticks = 638000000000000000 + i;
    p->NameX = "将" + std::to_string(i % 12);
    p->pic = "头像" + std::to_string(i % 12);
    p->lv = 1 + i % 20;
    p->总成长 = 0.15f;
    for (int k = 0; k < 4; ++k) p->lj->push_back(SomeSkill(1000 + k * 7 + i % 5, 2));
    p->宝石->push_back(10000 + i % 7);
    return p;
}

// 200 leaders, every catalogue item, ten records on each of 30 maps.
Ref<PlayerData> FullProfile() {
    auto pd = New<PlayerData>();
    pd->id = "bench-device";
    pd->id2 = "bench-install";
    for (int i = 0; i < 200; ++i) pd->persons->push_back(SomeLeader(i));
    // Probes every id below 20000 and keeps those the catalogue knows. The count is id + 1, so
    // even id 0 is held with a count of 1.
    for (int id = 0; id < 20000; ++id)
        if (Item::InCatalogue(id)) pd->items->Add(id, id + 1);
    for (int map = 0; map < 30; ++map) {
        auto list = List<Ref<Record>>::New();
        for (int k = 0; k < 10; ++k)
            list->push_back(New<Record>(map, k % 11, 300.f + k, 4, 1000 * k, 10 * k, pd->set->mode));
        pd->records->Add(map, list);
        pd->firstRecords->Add(map, map % 11);
    }
    for (int i = 0; i < 20; ++i) pd->礼包->push_back(Str("礼包" + std::to_string(i)));
    return pd;
}

// 150 cities, 500 troops and 42 factions, the map sharing the cities and factions.
Ref<SaveGame> BattleSave() {
    auto sg = New<SaveGame>();
    auto map = New<战役>();
    map->name = "天下";
    for (int i = 0; i < 150; ++i) {
        auto c = New<城Data>();
        c->id = i;
        c->nameX = "城" + std::to_string(i);
        c->所属 = i % 42;
        // Building ids run from 1 to 8, with the second value alternating between 1 and 0.
        for (int k = 1; k <= 8; ++k) c->Bds->push_back(New<Building>(k, k % 2));
        // Targets are the next three cities, wrapping at the end: city 149 gets 0, 1 and 2.
        for (int t = 0; t < 3; ++t) c->定时目标s->push_back((i + t + 1) % 150);
        // Every tenth city carries a buff, 15 of the 150, so both empty and filled buff lists are
        // encoded.
        if (i % 10 == 0) {
            auto b = New<城buffX>();
            b->xg->push_back(New<效果>(250, false, std::vector<float>{3, 1}));
            c->buffs->push_back(b);
        }
        // The same city object goes into the map's list and the save's list, so the graph reaches
        // each city by two paths. Building separate copies would change what the codec is measured
        // on.
        map->listCd->push_back(c);
        sg->listC->push_back(c);
    }
    for (int i = 0; i < 500; ++i) {
        auto b = New<兵Data>();
        b->id = i;
        b->出发id = i % 150;
        b->目标id = (i * 7) % 150;
        b->兵力 = 100 + i;
        sg->listB->push_back(b);
    }
    for (int g = 0; g < 42; ++g) {
        auto x = New<国x>(g, 10000 + g, 100, SomeLeader(g));
        // Each faction relates to the 41 others and never to itself. The value is spread by both
        // indices: g = 1 and o = 2 give 75 - 1000 = -925.
        for (int o = 0; o < 42; ++o)
            if (o != g) x->关系->Add(o, (o * 37 + g) % 2000 - 1000);
        x->同盟->push_back((g + 1) % 42);
        x->停战s->push_back(New<int2>((g + 2) % 42, 3));
        map->listGx->push_back(x);
    }
    // Assigned once the loop has filled the map's list, so the save holds all 42 factions.
    sg->listGx = map->listGx;
    sg->当前战役 = map;
    for (int m = 0; m < 120; ++m) {
        auto s = New<数据线>();
        s->t = m * 5;
        sg->sj->S->push_back(s);
    }
    return sg;
}

// Owns the data folder for one benchmark. The process id in the name keeps simultaneous runs
// apart. Declare it before any save or load, since the constructor redirects the private data
// folder and the destructor deletes it and restores the defaults.
class TempFolder {
  public:
    TempFolder() : dir_(fs::temp_directory_path() / ("fh-bench-records-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        SetPrivateDataDir(dir_);
        Log::SetStderr(false);
    }
    ~TempFolder() {
        // With an error code, remove_all reports a failed removal without throwing, which would
        // otherwise end the program from inside a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
        ResetDataDirs();
    }

  private:
    fs::path dir_;
};

void BM_ProfileLoadAndSave(benchmark::State& state) {
    TempFolder tmp;
    auto& mgr = BinaryDataMgr::Instance();
    // An untimed first save gives the loop's first load a file to read.
    if (!mgr.Save(FullProfile(), "PlayerData", "")) state.SkipWithError("save failed");
    for (auto _ : state) {
        auto pd = mgr.Load<PlayerData>("PlayerData");
        // Two separate outcomes are caught: a load that failed, and one that succeeded but held no
        // profile. Breaking here keeps the code below from dereferencing null.
        if (!pd || !*pd) {
            state.SkipWithError("load failed");
            break;
        }
        (*pd)->exp += 1;
        // Each pass loads what the previous one saved, with exp one higher, so the content written
        // differs every time.
        if (!mgr.Save(*pd, "PlayerData", "")) state.SkipWithError("save failed");
    }
    // The size is read while tmp is still alive, since its destructor removes the file.
    state.counters["bytes"] = static_cast<double>(fs::file_size(BinaryDataMgr::PathOf("PlayerData")));
}
BENCHMARK(BM_ProfileLoadAndSave)->Unit(benchmark::kMillisecond);

// The disk's part of a load and a save: the profile's bytes read, then written, synced and renamed as the
// gateway does, without the codec.
void BM_ProfileDiskFloor(benchmark::State& state) {
    TempFolder tmp;
    auto& mgr = BinaryDataMgr::Instance();
    if (!mgr.Save(FullProfile(), "PlayerData", "")) state.SkipWithError("save failed");
    for (auto _ : state) {
        auto bytes = mgr.LoadBytes("PlayerData");
        if (!bytes || !bytes->has_value()) {
            state.SkipWithError("load failed");
            break;
        }
        // The bytes go back unchanged, so the file keeps its size from pass to pass. Comparing
        // this time with BM_ProfileLoadAndSave shows roughly what the codec costs.
        if (!mgr.SaveBytes(**bytes, "PlayerData", "")) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_ProfileDiskFloor)->Unit(benchmark::kMillisecond);

// Works purely in memory, so it needs no TempFolder. The encoded buffer is passed on as a span and
// has to outlive the read.
void BM_ProfileEncodeDecode(benchmark::State& state) {
    auto pd = FullProfile();
    for (auto _ : state) {
        auto bytes = nrbf::Write(pd);
        auto back = nrbf::Read<PlayerData>(std::span<const uint8_t>(bytes));
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ProfileEncodeDecode)->Unit(benchmark::kMillisecond);

void BM_BattleSaveAndLoad(benchmark::State& state) {
    TempFolder tmp;
    auto& mgr = BinaryDataMgr::Instance();
    auto sg = BattleSave();
    for (auto _ : state) {
        // Saving comes first in each pass, so the load below reads the file just written and no
        // set-up save is needed. The source graph sg is built once, outside the timing.
        if (!mgr.Save(sg, "AutoSave", "")) state.SkipWithError("save failed");
        auto back = mgr.Load<SaveGame>("AutoSave");
        if (!back || !*back) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(BinaryDataMgr::PathOf("AutoSave")));
}
BENCHMARK(BM_BattleSaveAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fh

BENCHMARK_MAIN();
