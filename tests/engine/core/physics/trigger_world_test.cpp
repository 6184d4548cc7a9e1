#include "engine/core/physics/trigger_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace fh::physics {
namespace {

using Log = std::vector<std::string>;

// Writes "<self>><other>" for every contact, and runs an optional reaction.
struct Recorder : Component {
    Log* log;
    std::function<void(GameObject& self, GameObject& other)> react;
    explicit Recorder(Log* l) : log(l) {}
    void OnTriggerEnter(GameObject& other) override {
        log->push_back(gameObject().name + ">" + other.name);
        if (react) react(gameObject(), other);
    }
};

class TriggerWorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        scene.SetTriggerPhase(&world);
    }
    void TearDown() override { Time::Reset(); }

    // An object at `at` with a circle of radius r and a recorder.
    GameObject* Circle(const std::string& name, Vec2 at, float r, Motion m = Motion::Moving,
                       GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->SetPosition(at);
        auto* c = g->AddComponent<TriggerCollider>(0, m);
        EXPECT_TRUE(c->AddCircle({}, r));
        g->AddComponent<Recorder>(&log);
        return g;
    }
    Log Frame() {
        log.clear();
        scene.Frame(1.0f / 60);
        return log;
    }

    Scene scene;
    TriggerWorld world;
    Log log;
};

TEST_F(TriggerWorldTest, ContactsReachBothObjectsLowerIdFirstAndFireOnceUntilApart) {
    Circle("city", {0, 0}, 1, Motion::Static);
    GameObject* troop = Circle("troop", {5, 0}, 0.5f);
    Circle("zone", {20, 0}, 2, Motion::Static);
    GameObject* scout = Circle("scout", {25, 0}, 0.5f);
    EXPECT_EQ(Frame(), Log{});
    troop->SetPosition(Vec3{1.2f, 0});
    scout->SetPosition(Vec3{21, 0});
    EXPECT_EQ(Frame(), (Log{"city>troop", "troop>city", "zone>scout", "scout>zone"}));
    troop->SetPosition(Vec3{0.5f, 0});
    EXPECT_EQ(Frame(), Log{});
    troop->SetPosition(Vec3{3, 0});
    EXPECT_EQ(Frame(), Log{});
    troop->SetPosition(Vec3{1.4f, 0});
    EXPECT_EQ(Frame(), (Log{"city>troop", "troop>city"}));
}

// The city, first in the dispatch, destroys the troop: the troop hears of nothing more this frame.
TEST_F(TriggerWorldTest, ObjectDestroyedEarlierInTheDispatchGetsNoContact) {
    GameObject* city = Circle("city", {0, 0}, 1, Motion::Static);
    Circle("troop", {0.5f, 0}, 0.5f);
    Circle("enemy", {1.0f, 0}, 0.5f);
    city->GetComponent<Recorder>()->react = [](GameObject&, GameObject& other) {
        if (other.name == "troop") Destroy(&other);
    };
    EXPECT_EQ(Frame(), (Log{"city>troop", "city>enemy", "enemy>city"}));
    EXPECT_EQ(world.grid().colliderCount(), 2u);  // the troop's collider went with it
    EXPECT_EQ(Frame(), Log{});
}

// A delayed destroy keeps the object in play until it falls due.
TEST_F(TriggerWorldTest, DelayedDestroyStillReceivesContactsUntilDue) {
    Circle("city", {0, 0}, 1, Motion::Static);
    GameObject* troop = Circle("troop", {5, 0}, 0.5f);
    const uint64_t troopId = troop->id();
    Destroy(troop, 1.0f);
    troop->SetPosition(Vec3{1, 0});
    EXPECT_EQ(Frame(), (Log{"city>troop", "troop>city"}));
    for (int i = 0; i < 70; ++i) scene.Frame(1.0f / 60);
    EXPECT_EQ(scene.Find(troopId), nullptr);
    EXPECT_EQ(world.grid().colliderCount(), 1u);
}

TEST_F(TriggerWorldTest, InactiveObjectsDoNotCollideAndFireAgainWhenShown) {
    Circle("city", {0, 0}, 1, Motion::Static);
    GameObject* army = GameObject::Create("army");
    GameObject* troop = Circle("troop", {0.5f, 0}, 0.5f, Motion::Moving, army);
    army->SetActive(false);
    EXPECT_EQ(Frame(), Log{});
    EXPECT_EQ(world.ObjectAt({0.5f, 0}, kAllLayers)->name, "city");
    army->SetActive(true);
    EXPECT_EQ(Frame(), (Log{"city>troop", "troop>city"}));
    troop->SetActive(false);
    EXPECT_EQ(Frame(), Log{});
    troop->SetActive(true);
    EXPECT_EQ(Frame(), (Log{"city>troop", "troop>city"}));
}

// A troop that arrives switches its own collider off; its other contacts of that dispatch are dropped.
TEST_F(TriggerWorldTest, ColliderSwitchedOffInAHandlerStopsAtOnce) {
    Circle("city", {0, 0}, 1, Motion::Static);
    GameObject* troop = Circle("troop", {0.8f, 0}, 0.5f);
    Circle("other", {1.2f, 0}, 0.5f);
    troop->GetComponent<Recorder>()->react = [](GameObject& self, GameObject& other) {
        if (other.name == "city") self.GetComponent<TriggerCollider>()->enabled = false;
    };
    EXPECT_EQ(Frame(), (Log{"city>troop", "troop>city", "city>other", "other>city"}));
    EXPECT_EQ(Frame(), Log{});
    troop->GetComponent<TriggerCollider>()->enabled = true;
    troop->GetComponent<Recorder>()->react = nullptr;
    EXPECT_EQ(Frame(), (Log{"city>troop", "troop>city", "troop>other", "other>troop"}));
}

TEST_F(TriggerWorldTest, PausedGameStepsNoContacts) {
    Circle("city", {0, 0}, 1, Motion::Static);
    GameObject* troop = Circle("troop", {5, 0}, 0.5f);
    GameObject* scout = Circle("scout", {9, 0}, 0.5f);
    Frame();
    Time::timeScale = 0;
    troop->SetPosition(Vec3{1, 0});
    scout->SetPosition(Vec3{0.5f, 0});  // in and out again while paused
    EXPECT_EQ(Frame(), Log{});
    scout->SetPosition(Vec3{9, 0});
    EXPECT_EQ(Frame(), Log{});
    Time::timeScale = 1;
    EXPECT_EQ(Frame(), (Log{"city>troop", "troop>city"}));
}

// Pieces sit in the object's frame: a box on a turned, moved parent lands where the parent puts it.
TEST_F(TriggerWorldTest, CollidersFollowTheObjectsTransform) {
    GameObject* base = GameObject::Create("base");
    base->SetPosition(Vec3{10, 0});
    base->SetLocalRotation(90);
    GameObject* wall = GameObject::Create("wall", base);
    wall->SetLocalPosition(Vec3{2, 0});  // world (10, 2) after the turn
    auto* c = wall->AddComponent<TriggerCollider>(0, Motion::Static);
    ASSERT_TRUE(c->AddBox({1, 0.1f}));  // long along local x, so along world y
    wall->AddComponent<Recorder>(&log);
    Frame();
    EXPECT_EQ(world.ObjectAt({10, 2.9f}), wall);
    EXPECT_EQ(world.ObjectAt({10.5f, 2}), nullptr);
    base->SetPosition(Vec3{0, 0});
    world.SyncTransforms();
    EXPECT_EQ(world.ObjectAt({0, 2.9f}), wall);
    EXPECT_EQ(world.ObjectAt({10, 2.9f}), nullptr);
}

// A sync skips a collider whose switch and object are as last synced: every change that matters must
// still come through, after any number of skipped syncs and for a stale pose read by nobody.
TEST_F(TriggerWorldTest, UnchangedCollidersAreSkippedButEveryChangeArrives) {
    GameObject* table = GameObject::Create("table");
    GameObject* holder = GameObject::Create("holder", table);
    GameObject* gate = Circle("gate", {3, 0}, 0.5f, Motion::Static, holder);
    auto* col = gate->GetComponent<TriggerCollider>();
    auto at = [&](Vec2 p) {
        world.SyncTransforms();
        return world.ObjectAt(p);
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at({3, 0}), gate);
    table->SetLocalPosition({0, 5, 0});
    table->SetLocalPosition({0, 6, 0});  // twice before any sync
    EXPECT_EQ(at({3, 6}), gate);
    EXPECT_EQ(at({3, 0}), nullptr);
    holder->SetLocalRotation(90);
    EXPECT_EQ(at({0, 9}), gate);
    holder->SetActive(false);
    EXPECT_EQ(at({0, 9}), nullptr);
    table->SetLocalPosition({0, 0, 0});  // moved while off
    holder->SetActive(true);
    EXPECT_EQ(at({0, 3}), gate);
    col->enabled = false;  // the field itself, not SetEnabled
    EXPECT_EQ(at({0, 3}), nullptr);
    gate->SetPosition(Vec3{-4, 0});  // moved while off
    col->enabled = true;
    EXPECT_EQ(at({-4, 0}), gate);
    EXPECT_EQ(at({0, 3}), nullptr);
    // A destroyed object is found by nothing from the next sync, before it is freed at the frame's end.
    Destroy(gate);
    EXPECT_EQ(at({-4, 0}), nullptr);
}

TEST_F(TriggerWorldTest, LineCastHitsLeadBackToTheirObjects) {
    const int cityD = world.layers().Id("cityD");
    GameObject* a = GameObject::Create("a");
    a->AddComponent<TriggerCollider>(cityD, Motion::Static)->AddCircle({}, 0.5f);
    GameObject* b = GameObject::Create("b");
    b->SetPosition(Vec3{4, 0});
    b->AddComponent<TriggerCollider>(cityD, Motion::Static)->AddCircle({}, 0.5f);
    GameObject* c = GameObject::Create("c");
    c->SetPosition(Vec3{2, 0});
    c->AddComponent<TriggerCollider>(0, Motion::Static)->AddCircle({}, 0.5f);
    std::vector<std::string> names;
    for (const RayHit& h : world.grid().LineCast({0, 0}, {4, 0}, Layers::Bit(cityD))) {
        names.push_back(world.ObjectOf(h.collider)->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

// The road survey: probes off between surveys, switched on, cast against, switched off, all in one call.
TEST_F(TriggerWorldTest, ProbesSwitchedOnWithSetEnabledAreSeenAtOnce) {
    const int cityD = world.layers().Id("cityD");
    std::vector<TriggerCollider*> probes;
    for (float x : {0.0f, 3.0f, 6.0f}) {
        GameObject* city = GameObject::Create("城");
        city->SetPosition(Vec3{x, 0});
        GameObject* probe = city->AddChild("检测路径");
        auto* c = probe->AddComponent<TriggerCollider>(cityD, Motion::Static);
        ASSERT_TRUE(c->AddCircle({}, 0.5f));
        c->SetEnabled(false);
        probes.push_back(c);
    }
    Frame();
    EXPECT_TRUE(world.grid().LineCast({0, 0}, {6, 0}).empty());
    for (TriggerCollider* p : probes) p->SetEnabled(true);
    std::vector<float> at;
    for (const RayHit& h : world.grid().LineCast({0, 0}, {6, 0}, Layers::Bit(cityD))) {
        EXPECT_EQ(world.ObjectOf(h.collider)->parent()->name, "城");
        at.push_back(h.point.x);
    }
    EXPECT_EQ(at, (std::vector<float>{0.0f, 2.5f, 5.5f}));
    for (TriggerCollider* p : probes) p->SetEnabled(false);
    EXPECT_TRUE(world.grid().LineCast({0, 0}, {6, 0}).empty());
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(TriggerWorldTest, DestroyedColliderComponentLeavesTheGrid) {
    GameObject* city = Circle("city", {0, 0}, 1, Motion::Static);
    TriggerCollider* c = city->GetComponent<TriggerCollider>();
    const ColliderId id = c->id();
    Destroy(c);
    Frame();
    EXPECT_FALSE(world.grid().Contains(id));
    EXPECT_EQ(world.ObjectOf(id), nullptr);
    EXPECT_EQ(world.ObjectAt({0, 0}), nullptr);
}

TEST_F(TriggerWorldTest, LayersAndOrderOfComponentsDecideQueriesAndContacts) {
    const int troopLayer = world.layers().Id("troop"), cityLayer = world.layers().Id("city");
    world.layers().SetCollides(troopLayer, troopLayer, false);
    GameObject* city = GameObject::Create("city");
    ASSERT_TRUE(city->AddComponent<TriggerCollider>(cityLayer, Motion::Static, 1)->AddCircle({}, 1));
    city->AddComponent<Recorder>(&log);
    GameObject* a = Circle("a", {0.5f, 0}, 0.5f);
    GameObject* b = Circle("b", {0.6f, 0}, 0.5f);
    ASSERT_TRUE(a->GetComponent<TriggerCollider>()->SetLayer(troopLayer));
    ASSERT_TRUE(b->GetComponent<TriggerCollider>()->SetLayer(troopLayer));
    EXPECT_FALSE(b->GetComponent<TriggerCollider>()->SetLayer(40));
    // The city is on top for picking though the troops are newer; the troops do not see each other.
    EXPECT_EQ(world.ObjectAt({0.5f, 0}), city);
    EXPECT_EQ(world.ObjectAt({0.5f, 0}, Layers::Bit(troopLayer)), b);
    EXPECT_EQ(Frame(), (Log{"city>a", "a>city", "city>b", "b>city"}));
}

TEST_F(TriggerWorldTest, ColliderOnAnUnknownLayerSaysSo) {
    GameObject* g = GameObject::Create("g");
    auto* c = g->AddComponent<TriggerCollider>(25);
    ShapeResult r = c->AddCircle({}, 1);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("layer"), std::string::npos);
    EXPECT_FALSE(c->id().valid());
    Frame();  // and the step runs on without it
}

TEST(TriggerWorldLifetime, WorldGoingFirstLeavesCollidersQuiet) {
    Scene scene;
    GameObject* g = GameObject::Create("g");
    TriggerCollider* c;
    {
        TriggerWorld world;
        scene.SetTriggerPhase(&world);
        c = g->AddComponent<TriggerCollider>();
        ASSERT_TRUE(c->AddCircle({}, 1));
        EXPECT_TRUE(c->id().valid());
        scene.SetTriggerPhase(nullptr);
    }
    EXPECT_FALSE(c->id().valid());
    EXPECT_FALSE(c->AddCircle({}, 1));
    scene.Frame(1.0f / 60);  // nothing to step, nothing to crash
}

}  // namespace
}  // namespace fh::physics
