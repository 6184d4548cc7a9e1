// One trigger step and its dispatch on a battle-sized map: 200 city circles and 20 terrain zones that stay
// put, 1000 troop circles that move every step. The grid against a b2World of sensor fixtures doing the
// same work, to keep the reason for the grid in view.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/physics/trigger_grid.h"
#include "engine/core/physics/trigger_world.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

// Counts operator new, to show that a grid step makes none once warmed up (Box2D allocates with malloc,
// so its figure says nothing).
namespace {
size_t gAllocations = 0;
}  // namespace

void* operator new(size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using fh::Vec2;

// Run after the timed loop: allocations per step over its iterations.
void CountAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(gAllocations - before) /
                                                       static_cast<double>(state.iterations()));
}
using namespace fh::physics;

constexpr int kCities = 200;
constexpr int kZones = 20;
constexpr int kTroops = 1000;
constexpr float kMinX = -38, kMaxX = 38, kMinY = -34.5f, kMaxY = 34;
constexpr float kCityRadius = 0.8f;
constexpr float kTroopRadius = 0.25f;
constexpr float kDt = 1.0f / 60;

struct Map {
    std::vector<Vec2> cities;
    // Each zone is two convex pieces sharing an edge, around its centre.
    std::vector<std::pair<std::vector<Vec2>, std::vector<Vec2>>> zones;
    std::vector<Vec2> troops, velocity;
};

Map MakeMap() {
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> x(kMinX, kMaxX), y(kMinY, kMaxY), unit(-1, 1), size(2, 4);
    Map m;
    for (int i = 0; i < kCities; ++i) m.cities.push_back({x(rng), y(rng)});
    for (int i = 0; i < kZones; ++i) {
        const Vec2 c{x(rng), y(rng)};
        const float w = size(rng), h = size(rng);
        m.zones.push_back(
            {{{c.x - w, c.y - h}, {c.x, c.y - h * 1.2f}, {c.x, c.y + h * 1.2f}, {c.x - w, c.y + h}},
             {{c.x, c.y - h * 1.2f},
              {c.x + w, c.y - h},
              {c.x + w * 1.3f, c.y},
              {c.x + w, c.y + h},
              {c.x, c.y + h * 1.2f}}});
    }
    for (int i = 0; i < kTroops; ++i) {
        m.troops.push_back({x(rng), y(rng)});
        const float a = unit(rng) * 3.14159f;
        const float speed = 0.8f + 0.4f * unit(rng);
        m.velocity.push_back({std::cos(a) * speed, std::sin(a) * speed});
    }
    return m;
}

// Troops march straight and turn back at the map's edges; both worlds see the same positions.
void March(Map& m) {
    for (size_t i = 0; i < m.troops.size(); ++i) {
        Vec2& p = m.troops[i];
        Vec2& v = m.velocity[i];
        p += v * kDt;
        if (p.x < kMinX || p.x > kMaxX) v.x = -v.x;
        if (p.y < kMinY || p.y > kMaxY) v.y = -v.y;
    }
}

// Object ids: cities 1.., zones after them, troops after those.
ObjectId CityId(int i) {
    return 1 + static_cast<ObjectId>(i);
}
ObjectId ZoneId(int i) {
    return 1 + kCities + static_cast<ObjectId>(i);
}
ObjectId TroopId(int i) {
    return 1 + kCities + kZones + static_cast<ObjectId>(i);
}
constexpr size_t kObjects = 1 + kCities + kZones + kTroops;

void BM_TriggerGrid(benchmark::State& state) {
    Map m = MakeMap();
    TriggerGrid grid({.min = {-40, -36}, .max = {40, 36}, .cellSize = 2});
    const int cityLayer = grid.layers().Id("city"), zoneLayer = grid.layers().Id("terrain"),
              troopLayer = grid.layers().Id("troop");
    for (int i = 0; i < kCities; ++i) {
        ColliderId id = grid.Add({.owner = CityId(i),
                                  .layer = cityLayer,
                                  .motion = Motion::Static,
                                  .position = m.cities[static_cast<size_t>(i)]});
        grid.AddCircle(id, {}, kCityRadius);
    }
    for (int i = 0; i < kZones; ++i) {
        ColliderId id = grid.Add({.owner = ZoneId(i), .layer = zoneLayer, .motion = Motion::Static});
        grid.AddPolygon(id, m.zones[static_cast<size_t>(i)].first);
        grid.AddPolygon(id, m.zones[static_cast<size_t>(i)].second);
    }
    std::vector<ColliderId> troops;
    for (int i = 0; i < kTroops; ++i) {
        ColliderId id = grid.Add(
            {.owner = TroopId(i), .layer = troopLayer, .position = m.troops[static_cast<size_t>(i)]});
        grid.AddCircle(id, {}, kTroopRadius);
        troops.push_back(id);
    }
    std::vector<int> received(kObjects, 0);
    grid.Step();
    size_t begins = 0;
    const size_t allocs = gAllocations;
    for (auto _ : state) {
        March(m);
        for (size_t i = 0; i < troops.size(); ++i) grid.SetPose(troops[i], m.troops[i]);
        std::span<const Contact> contacts = grid.Step();
        begins += contacts.size();
        DispatchContacts(
            contacts, grid, [](ObjectId) { return true; },
            [&](ObjectId self, ObjectId, ColliderId, ColliderId) { ++received[self]; });
        benchmark::DoNotOptimize(received.data());
    }
    CountAllocations(state, allocs);
    state.counters["begins/step"] = benchmark::Counter(static_cast<double>(begins) / state.iterations());
}
BENCHMARK(BM_TriggerGrid)->Unit(benchmark::kMicrosecond);

// Collects the begin-contacts of a step, then delivers them sorted like the grid does.
class Listener : public b2ContactListener {
  public:
    std::vector<std::pair<ObjectId, ObjectId>> begins;
    void BeginContact(b2Contact* c) override {
        ObjectId a = c->GetFixtureA()->GetUserData().pointer;
        ObjectId b = c->GetFixtureB()->GetUserData().pointer;
        begins.emplace_back(std::min(a, b), std::max(a, b));
    }
};

void BM_B2WorldSensors(benchmark::State& state) {
    Map m = MakeMap();
    b2World world({0, 0});
    Listener listener;
    world.SetContactListener(&listener);
    auto addStatic = [&](ObjectId owner, const b2Shape& shape) {
        b2BodyDef bd;
        b2Body* body = world.CreateBody(&bd);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = true;
        fd.userData.pointer = owner;
        body->CreateFixture(&fd);
    };
    for (int i = 0; i < kCities; ++i) {
        b2CircleShape c;
        c.m_p = {m.cities[static_cast<size_t>(i)].x, m.cities[static_cast<size_t>(i)].y};
        c.m_radius = kCityRadius;
        addStatic(CityId(i), c);
    }
    for (int i = 0; i < kZones; ++i) {
        for (const std::vector<Vec2>* piece :
             {&m.zones[static_cast<size_t>(i)].first, &m.zones[static_cast<size_t>(i)].second}) {
            std::vector<b2Vec2> pts;
            for (Vec2 p : *piece) pts.push_back({p.x, p.y});
            b2PolygonShape poly;
            poly.Set(pts.data(), static_cast<int32>(pts.size()));
            addStatic(ZoneId(i), poly);
        }
    }
    std::vector<b2Body*> troops;
    for (int i = 0; i < kTroops; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;  // a sensor contact needs one dynamic body
        bd.gravityScale = 0;
        bd.fixedRotation = true;
        bd.allowSleep = false;  // SetTransform does not wake a body, and a sleeping pair is never updated
        bd.position = {m.troops[static_cast<size_t>(i)].x, m.troops[static_cast<size_t>(i)].y};
        b2Body* body = world.CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = kTroopRadius;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.isSensor = true;
        fd.density = 1;
        fd.userData.pointer = TroopId(i);
        body->CreateFixture(&fd);
        troops.push_back(body);
    }
    std::vector<int> received(kObjects, 0);
    world.Step(kDt, 1, 1);
    size_t begins = 0;
    const size_t allocs = gAllocations;
    for (auto _ : state) {
        March(m);
        for (size_t i = 0; i < troops.size(); ++i) troops[i]->SetTransform({m.troops[i].x, m.troops[i].y}, 0);
        listener.begins.clear();
        world.Step(kDt, 1, 1);
        // A zone of two pieces may begin twice in one step; keep one, as the grid does.
        std::sort(listener.begins.begin(), listener.begins.end());
        listener.begins.erase(std::unique(listener.begins.begin(), listener.begins.end()),
                              listener.begins.end());
        begins += listener.begins.size();
        for (auto [a, b] : listener.begins) {
            ++received[a];
            ++received[b];
        }
        benchmark::DoNotOptimize(received.data());
    }
    CountAllocations(state, allocs);
    state.counters["begins/step"] = benchmark::Counter(static_cast<double>(begins) / state.iterations());
}
BENCHMARK(BM_B2WorldSensors)->Unit(benchmark::kMicrosecond);

// The same step as the game runs it: scene objects with collider components, poses read from the
// objects' transforms, contacts handed to their components.
struct Counter : fh::Component {
    int* hits;
    explicit Counter(int* h) : hits(h) {}
    void OnTriggerEnter(fh::GameObject&) override { ++*hits; }
};

void BM_TriggerWorldScene(benchmark::State& state) {
    Map m = MakeMap();
    fh::Scene scene;
    TriggerWorld world({.min = {-40, -36}, .max = {40, 36}, .cellSize = 2});
    scene.SetTriggerPhase(&world);
    fh::Time::Advance(kDt);  // a running clock: a paused world steps nothing
    const int cityLayer = world.layers().Id("city"), zoneLayer = world.layers().Id("terrain"),
              troopLayer = world.layers().Id("troop");
    int hits = 0;
    for (Vec2 c : m.cities) {
        fh::GameObject* g = fh::GameObject::Create("城");
        g->SetPosition(c);
        g->AddComponent<TriggerCollider>(cityLayer, Motion::Static)->AddCircle({}, kCityRadius);
        g->AddComponent<Counter>(&hits);
    }
    for (const auto& [left, right] : m.zones) {
        fh::GameObject* g = fh::GameObject::Create("地形");
        auto* c = g->AddComponent<TriggerCollider>(zoneLayer, Motion::Static);
        c->AddPolygon(left);
        c->AddPolygon(right);
        g->AddComponent<Counter>(&hits);
    }
    std::vector<fh::GameObject*> troops;
    for (Vec2 t : m.troops) {
        fh::GameObject* g = fh::GameObject::Create("兵");
        g->SetPosition(t);
        g->AddComponent<TriggerCollider>(troopLayer)->AddCircle({}, kTroopRadius);
        g->AddComponent<Counter>(&hits);
        troops.push_back(g);
    }
    world.Step(scene);
    const size_t allocs = gAllocations;
    for (auto _ : state) {
        March(m);
        for (size_t i = 0; i < troops.size(); ++i) troops[i]->SetLocalPosition(m.troops[i]);
        world.Step(scene);
        benchmark::DoNotOptimize(hits);
    }
    CountAllocations(state, allocs);
    state.counters["deliveries/step"] = benchmark::Counter(static_cast<double>(hits) / state.iterations());
}
BENCHMARK(BM_TriggerWorldScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
