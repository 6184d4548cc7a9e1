// Saved-file codec: write and read of a graph with a few thousand small records.

#include "records/nrbf/nrbf.h"

#include <benchmark/benchmark.h>

#include "records/player_data.h"

namespace {

// Graph size grows linearly with the argument: each leader adds one Person, one skill with one
// effect and one condition, one gem entry and one items key. Both benchmarks build from here, so
// they measure the same content at 200 and 2000.
fh::Ref<fh::PlayerData> Profile(int leaders) {
    auto p = fh::New<fh::PlayerData>();
    for (int i = 0; i < leaders; ++i) {
        auto person = fh::New<fh::Person>();
        // Adding the index gives each leader its own tick count, so no two ids in the graph are
        // equal.
        person->id.ticks = 638000000000000000 + i;
        person->NameX = "将" + std::to_string(i);
        person->lj->push_back(
            fh::New<fh::技能>(i % 50, 0.5f, fh::New<fh::效果>(i % 7, true, std::vector<float>{1.0f, 2.0f}),
                              fh::New<fh::条件>(1, true, 2, 3)));
        person->宝石->push_back(i);
        p->persons->push_back(person);
        p->items->Set(i, i * 3);
    }
    return p;
}

void BM_NrbfWrite(benchmark::State& state) {
    auto p = Profile(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        // The buffer is created and released inside the pass, so its allocation is part of the
        // measured time.
        auto out = fh::nrbf::Write(p);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_NrbfRead(benchmark::State& state) {
    // Encoding happens once, ahead of the loop, which leaves only decoding on the clock.
    auto bytes = fh::nrbf::Write(Profile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto r = fh::nrbf::Read<fh::PlayerData>(bytes);
        if (!r) state.SkipWithError(r.message().c_str());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_NrbfWrite)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfRead)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
