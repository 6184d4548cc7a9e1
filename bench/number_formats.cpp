// The number formats the HUD writes every frame for counts, percentages and skill values.
#include <benchmark/benchmark.h>

#include <vector>

#include "records/tool.h"

namespace {

void BM_CompactCount(benchmark::State& state) {
    int64_t v = 1;
    for (auto _ : state) {
        // The remainder keeps v below 9000000007, so the product stays under 2.8e11 and cannot
        // overflow int64_t. From 1 it runs 31, 961, 29791 and so on, mixing short and long counts.
        v = v * 31 % 9000000007LL;
        benchmark::DoNotOptimize(fh::Tool::显示(v));
    }
}
BENCHMARK(BM_CompactCount);

void BM_SignedFloat(benchmark::State& state) {
    std::vector<float> values;
    for (float a = 0.001f; a < 1000; a *= 1.37f) {
        values.push_back(a);
        values.push_back(-a);
    }
    size_t i = 0;
    for (auto _ : state) {
        // Values sit in plus/minus pairs, so bit 1 of the index flips the flag per magnitude:
        // 0.001 and -0.001 get false, 0.00137 and -0.00137 get true.
        benchmark::DoNotOptimize(fh::Tool::显示(values[i], (i & 2) != 0));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_SignedFloat);

void BM_ChineseNumeral(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        n = (n + 7919) % 100000;
        benchmark::DoNotOptimize(fh::Tool::Convert(n));
    }
}
BENCHMARK(BM_ChineseNumeral);

}  // namespace

BENCHMARK_MAIN();
