// Text layout and a frame of the widget tree: what every label costs when its text changes, and what a
// screen of widgets costs to draw each frame.
#include "engine/widgets/text_layout.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "engine/widgets/controls.h"
#include "engine/widgets/glyphs.h"
#include "engine/widgets/ui_layer.h"

namespace {

using namespace fh::widgets;

// Mixes Chinese, zero-width spaces between and beside digits, a Latin word and signed percentages,
// so layout meets many kinds of break in one string.
const std::string kText =
    "敌军\u200B兵力12\u200B345\u200B人\u200B，\u200B正在进攻洛阳与长安。守将张辽率Version 2.0新军出城迎战，"
    "攻击+10%，防御+5%。";

// The runs are made once before the loop, so only LayoutText is timed. The argument is the wrap
// width, 200 and then 600.
void BM_LayoutMixedText(benchmark::State& state) {
    const FixedAdvanceMeasure measure;
    TextStyle style;
    style.size = 24;
    LayoutOptions options;
    options.wrap_width = static_cast<float>(state.range(0));
    const auto runs = PlainRuns(kText, style);
    for (auto _ : state) benchmark::DoNotOptimize(LayoutText(runs, measure, options));
}
BENCHMARK(BM_LayoutMixedText)->Arg(200)->Arg(600);

void BM_ParseRichText(benchmark::State& state) {
    const std::string rich =
        "<b>建筑</b>\n<link=\"granary\"><color=#3366CCFF>粮仓</color></link>储存粮草，"
        "<size=30>兵营</size>训练<color=red>士兵</color>。";
    TextStyle style;
    for (auto _ : state) benchmark::DoNotOptimize(ParseRichText(rich, style));
}
BENCHMARK(BM_ParseRichText);

// 300 labels (a third of them changing text every frame) and 40 buttons, through a real ImGui frame.
void BM_WidgetFrame(benchmark::State& state) {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps ImGui from reading or writing its settings file, which would add disk work
    // and carry state between runs.
    io.IniFilename = nullptr;
    // No platform backend fills these in here, and NewFrame needs a valid display size and time
    // step.
    io.DisplaySize = {1280, 720};
    io.DeltaTime = 1.0f / 60;
    Glyphs::AddText(kText);
    BuildFonts(*io.Fonts);
    Widget* screen = UiRoot().Add<Widget>("bench");
    screen->Stretch();
    std::vector<Label*> labels;
    for (int i = 0; i < 300; ++i) {
        Label* l = screen->Add<Label>("l" + std::to_string(i), "城" + std::to_string(i) + " 兵力 12345");
        l->SetAnchor({0, 0});
        l->set_pivot({0, 0});
        // Ten columns of 128 and thirty rows of 24 cover the 1280 by 720 display exactly: label
        // 299 lands at x 1152, y 696.
        l->set_position({static_cast<float>(i % 10) * 128, static_cast<float>(i / 10) * 24});
        l->set_size({120, 24});
        l->set_font_size(18);
        l->set_outline_width(i % 2 ? 1 : 0);
        labels.push_back(l);
    }
    for (int i = 0; i < 40; ++i) {
        Button* b = screen->Add<Button>("b" + std::to_string(i), "按钮");
        b->SetAnchor({0, 1});
        b->set_position({80.0f + static_cast<float>(i % 10) * 120, -40.0f - static_cast<float>(i / 10) * 50});
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Touches labels 0, 3, 6 up to 297. The number grows by 7 each frame (label 3 shows 8,
        // then 15), so no label is given the text it already has.
        for (int i = 0; i < 100; ++i) labels[i * 3]->set_text("兵力 " + std::to_string(frame * 7 + i));
        ImGui::NewFrame();
        Draw();
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
    // The library may call this function several times, and the widget root outlives each call: a
    // screen left behind would be drawn in the next one. All of this runs while the ImGui context
    // still exists.
    screen->Destroy();
    Widget::FlushDestroyed();
    SetTextMeasure(nullptr);
    ImGui::DestroyContext(context);
}
BENCHMARK(BM_WidgetFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
