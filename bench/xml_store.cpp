// The XML store on a full profile: 200 leaders with skills, items and won battles, written to a document
// and read back (in memory, without the file system).
#include "records/xml_store.h"

#include <benchmark/benchmark.h>

#include "records/player_data.h"

namespace {

// Uses no random values, so the write and read benchmarks work on equal profiles.
fh::Ref<fh::PlayerData> FullProfile() {
    auto pd = fh::New<fh::PlayerData>();
    for (int i = 0; i < 200; ++i) {
        auto p = fh::New<fh::Person>();
        p->NameX = "赵云";
        p->nameX = "";
        p->lv = i % 50;
        // Six skills for each leader, 1200 in all. Ids overlap between leaders: k 1 with i 0 gives
        // 100, as does k 0 with i 100.
        for (int k = 0; k < 6; ++k)
            p->lj->push_back(fh::New<fh::技能>(
                k * 100 + i, 0.5f, fh::New<fh::效果>(52, true, std::initializer_list<float>{0.25f, 1}),
                fh::New<fh::条件>(7, true, 2, 0)));
        pd->persons->push_back(p);
    }
    for (int id = 1; id < 300; ++id) pd->items->Add(id, id * 3);
    // Thirty maps with ten records each give 300 records, and the dictionary key equals the 关卡 of
    // the records under it.
    for (int map = 1; map <= 30; ++map) {
        auto list = fh::List<fh::Ref<fh::Record>>::New();
        for (int k = 0; k < 10; ++k) {
            auto r = fh::New<fh::Record>();
            r->关卡 = map;
            r->mode = fh::New<fh::ModeX>();
            list->push_back(r);
        }
        pd->records->Add(map, list);
    }
    return pd;
}

void BM_XmlProfileWrite(benchmark::State& state) {
    auto pd = FullProfile();
    size_t bytes = 0;
    // The document is a local of the loop body, so freeing it is timed along with writing it.
    for (auto _ : state) {
        auto doc = fh::xml::ToDocument(pd);
        bytes = doc->size();
        benchmark::DoNotOptimize(doc);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_XmlProfileWrite)->Unit(benchmark::kMillisecond);

void BM_XmlProfileRead(benchmark::State& state) {
    // Written once before timing; each pass then parses the same text into a new profile and also
    // pays for destroying it.
    auto doc = fh::xml::ToDocument(FullProfile()).value();
    for (auto _ : state) {
        auto back = fh::xml::FromDocument<fh::PlayerData>(doc);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_XmlProfileRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
