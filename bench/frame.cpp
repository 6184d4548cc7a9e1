// One frame of the headless loop with 1000 sprites, 300 world labels and a screen of widgets: drawn
// offscreen (argument 1) and with drawing discarded (argument 0), as the headless battles run.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/headless/headless.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_layer.h"

namespace {

using namespace fh;

// Lays 40 widgets over a 1280 x 720 panel in four columns and ten rows, labels at even indexes and
// buttons at odd ones.
void BuildWidgets(widgets::Widget& root) {
    auto* panel = root.Add<widgets::Image>("面板");
    panel->SetAnchor({0, 0});
    panel->set_pivot({0, 0});
    panel->set_size({1280, 720});
    panel->set_tint({0, 0, 0, 0.2f});
    for (int i = 0; i < 40; ++i) {
        // The cast gives both branches a common type, as Button and Label pointers do not convert
        // to each other.
        widgets::Widget* w =
            i % 2 ? static_cast<widgets::Widget*>(
                        panel->Add<widgets::Button>("按钮", "出兵 " + std::to_string(i)))
                  : panel->Add<widgets::Label>("标签", "第" + std::to_string(i) + "城 守军 3000 人口 12万");
        w->SetAnchor({0, 0});
        w->set_pivot({0, 0});
        // Index 5 lands in column 1, row 1, at (330, 88). The last, 39, starts at (950, 632) and
        // ends at (1240, 688), still inside the panel.
        w->set_position({float(20 + (i % 4) * 310), float(20 + (i / 4) * 68)});
        w->set_size({290, 56});
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    headless::Options o;
    o.offscreen = state.range(0) != 0;
    auto runner = headless::Runner::Create(o);
    if (!runner) {
        state.SkipWithError(runner.message().c_str());
        return;
    }
    Stage& stage = runner.value()->stage();
    stage.ui().BuildFonts();
    Time::Reset();
    Scene scene;
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetLocalPosition({0, 0, -10});
    camObj->AddComponent<OrthoCamera>()->orthographicSize = 12;
    for (int i = 0; i < 1000; ++i) {
        GameObject* g = GameObject::Create("兵" + std::to_string(i));
        // 40 to a row and 25 rows: x runs from -20 to 19 and y from -12 to 12.
        g->SetLocalPosition({float(i % 40) - 20, float(i / 40) - 12, 0});
        auto* s = g->AddComponent<SpriteRenderer>();
        s->r.shape = i % 3 == 0 ? gfx::Shape::Circle : i % 3 == 1 ? gfx::Shape::Flag : gfx::Shape::Rect;
        s->r.size = {0.6f, 0.6f};
        s->r.baseColor = {float(i % 7) / 7.f, 0.5f, 1 - float(i % 5) / 5.f, 1};
        // Shapes, colours and sorting orders are interleaved, so neighbouring sprites seldom share
        // them all. Orders stay within 0 to 3, below the labels' 10.
        s->r.sortingOrder = i % 4;
    }
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("字" + std::to_string(i));
        // 20 to a row and 15 rows; the last label, 299, reads 3093 and sits at (18, 10).
        g->SetLocalPosition({float(i % 20) * 2 - 20, float(i / 20) * 1.5f - 11, 0});
        auto* t = g->AddComponent<WorldText>();
        t->r.text = std::to_string(1000 + i * 7);
        t->r.height = 0.5f;
        t->r.sortingOrder = 10;
    }
    BuildWidgets(widgets::UiRoot());
    // The scene runs first, so the stage gets the camera as this frame left it. Scene is captured
    // by reference and must outlive the runner's steps.
    auto frame = [&](float dt) {
        scene.Frame(dt);
        if (OrthoCamera* cam = OrthoCamera::Main()) cam->ApplyToStage();
        return Time::deltaTime;
    };
    runner.value()->Run(3, frame);  // settle layouts and the atlas
    for (auto _ : state) runner.value()->Step(frame);
    // The widget root is shared beyond this function, so its children are destroyed and flushed
    // here; otherwise they would add to the next run's frame.
    widgets::UiRoot().DestroyChildren();
    widgets::Widget::FlushDestroyed();
}
BENCHMARK(BM_HeadlessFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
