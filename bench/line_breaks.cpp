// The labels' break-point rewrite: a short HUD line, a long mixed description, and a label laid out
// again at a new width (the rewrite runs inside its layout).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/widgets/label.h"
#include "ui/presentation/fixed_text_label.h"

namespace {

const std::string kShort = "金 12345";
std::string Long() {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "兵力12345人，攻击+10%，价格：100金（城防3000/12000）。";
    return s;
}

void BM_RewriteShortLine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(fh::ui::PreprocessText(kShort));
}
BENCHMARK(BM_RewriteShortLine);

void BM_RewriteLongDescription(benchmark::State& state) {
    const std::string text = Long();
    for (auto _ : state) benchmark::DoNotOptimize(fh::ui::PreprocessText(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RewriteLongDescription);

void BM_LabelRelayout(benchmark::State& state) {
    fh::ui::安装断行();
    fh::widgets::Label label("l");
    label.set_font_size(20);
    label.set_text(Long());
    float w = 400;
    for (auto _ : state) {
        w = w == 400 ? 401 : 400;
        label.set_size({w, 2000});
        benchmark::DoNotOptimize(label.Layout().lines.size());
    }
    fh::widgets::Label::SetTextRewrite(nullptr);
}
BENCHMARK(BM_LabelRelayout);

}  // namespace
BENCHMARK_MAIN();
