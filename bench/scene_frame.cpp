// The scene's frame loop with thousands of objects: Start, Update, tweens and the destroy step.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

// Counts heap allocations, reported per frame.
static std::atomic<long> gAllocations{0};
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct Mover : fh::Component {
    float speed = 1;
    void Update(float dt) override {
        fh::Vec3 p = gameObject().localPosition();
        p.x += speed * dt;
        gameObject().SetLocalPosition(p);
    }
};

struct Counter : fh::Component {
    int n = 0;
    void Update(float) override { ++n; }
};

// Objects under a few containers, like cities and troops under their holders.
void Populate(int objects) {
    fh::GameObject* holders[4];
    for (auto& h : holders) h = fh::GameObject::Create("holder");
    for (int i = 0; i < objects; ++i) {
        fh::GameObject* g = holders[i % 4]->AddChild("obj");
        g->AddComponent<Mover>()->speed = static_cast<float>(i % 7);
        if (i % 3 == 0) g->AddChild("label")->AddComponent<Counter>();
    }
}

// One settling frame, then the measured ones, with their allocations.
void MeasureFrames(benchmark::State& state, fh::Scene& scene) {
    scene.Frame(1 / 60.f);
    const long before = gAllocations;
    for (auto _ : state) scene.Frame(1 / 60.f);
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameUpdates(benchmark::State& state) {
    fh::Time::Reset();
    fh::Scene scene;
    Populate(static_cast<int>(state.range(0)));
    MeasureFrames(state, scene);
}
BENCHMARK(BM_FrameUpdates)->Arg(1000)->Arg(5000);

// Every frame 20 objects die and 20 are born, and 50 tweens run.
void BM_FrameWithChurn(benchmark::State& state) {
    fh::Time::Reset();
    fh::Random::Seed(1);
    fh::Scene scene;
    const int n = static_cast<int>(state.range(0));
    Populate(n);
    std::vector<fh::GameObject*> live;
    for (auto& h : scene.root().children())
        for (auto& c : h->children()) live.push_back(c.get());
    float v[50] = {};
    for (int i = 0; i < 50; ++i)
        fh::Tweens::To([&v, i] { return v[i]; }, [&v, i](float x) { v[i] = x; }, 1.f, 2.f).SetLoops(-1);
    scene.Frame(1 / 60.f);
    const long before = gAllocations;
    for (auto _ : state) {
        for (int k = 0; k < 20; ++k) {
            const int at = fh::Random::Range(0, static_cast<int>(live.size()));
            fh::GameObject* parent = live[at]->parent();
            fh::Destroy(live[at]);
            live[at] = parent->AddChild("obj");
            live[at]->AddComponent<Mover>();
        }
        scene.Frame(1 / 60.f);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
    fh::Tweens::KillAll();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithChurn)->Arg(1000)->Arg(5000);

// Like a battle's troops: each object updates, and holds parts that stay hidden (a selection ring, a
// banner) whose components never start, plus parts whose components have no Update of their own.
struct Part : fh::Component {};

void BM_FrameWithHiddenParts(benchmark::State& state) {
    fh::Time::Reset();
    fh::Scene scene;
    fh::GameObject* holder = fh::GameObject::Create("holder");
    for (int i = 0; i < state.range(0); ++i) {
        fh::GameObject* g = holder->AddChild("obj");
        g->AddComponent<Mover>()->speed = static_cast<float>(i % 7);
        for (int k = 0; k < 4; ++k) {
            fh::GameObject* hidden = g->AddChild("hidden");
            hidden->SetActive(false);
            hidden->AddComponent<Counter>();
        }
        for (int k = 0; k < 8; ++k) g->AddChild("part")->AddComponent<Part>();
    }
    MeasureFrames(state, scene);
}
BENCHMARK(BM_FrameWithHiddenParts)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
