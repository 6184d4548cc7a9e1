// Describing every skill of the catalogue once: the reward offer and the leader screens build these
// lines whenever they open.
#include <benchmark/benchmark.h>

#include "game/skills/skill_pool.h"
#include "game/skills/skill_text.h"

namespace {

void BM_DescribeCatalogue(benchmark::State& state) {
    fh::技能池::建筑技能池();
    std::vector<fh::Ref<fh::技能>> skills;
    for (const fh::技能模板* t : fh::技能池::全部()) {
        auto j = fh::New<fh::技能>(t->id, t->x0, t->效果s, t->条件s);
        j->lv = 2;
        skills.push_back(j);
    }
    size_t chars = 0;
    for (auto _ : state) {
        for (auto& j : skills) {
            std::string s = fh::描述(*j, true);
            chars += s.size();
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(skills.size()));
    state.counters["skills"] = static_cast<double>(skills.size());
    benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_DescribeCatalogue);

}  // namespace

BENCHMARK_MAIN();
