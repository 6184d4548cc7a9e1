/*
 * Drives a Scene frame by frame and checks the order of lifecycle calls, the moment a destroy
 * takes effect, and how lookup, parenting, templates and references behave. Many tests attach a
 * Probe, which writes its calls to a Journal, and compare the journal with the expected lines.
 * GameObject::Create takes no scene argument, so a Scene has to be alive before objects are made.
 * Time, Tweens, Templates and the log's once-only memory are static and outlive a single test, so
 * tests reset what they depend on. A seeded random run near the end checks the same destroy rules
 * in bulk.
 */
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace fh {
namespace {

// Records every lifecycle call as "<tag>:<call>".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    bool Has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
    // A count of 1 proves that a call came exactly once, which Has cannot tell from a repeated
    // call.
    int Count(const std::string& s) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), s));
    }
};

// The journal is not owned and must outlive the scene, because OnDestroy still writes to it while
// the scene itself is being torn down.
struct Probe : Component {
    Journal* j = nullptr;
    std::string tag;
    int value = 0;  // filled by the creator after AddComponent
    int updates = 0;
    // Starts below zero so that a recorded delta of 0 can be told from no Update at all.
    float lastDt = -1;
    Probe(Journal* journal, std::string t) : j(journal), tag(std::move(t)) {}
    void Awake() override { j->Add(tag + ":Awake"); }
    // The value goes into the line, so the journal shows whether fields set after AddComponent had
    // arrived by the time of Start: a value of 7 gives "a:Start7".
    void Start() override { j->Add(tag + ":Start" + std::to_string(value)); }
    void Update(float dt) override {
        ++updates;
        lastDt = dt;
        j->Add(tag + ":Update");
    }
    void OnDestroy() override { j->Add(tag + ":OnDestroy"); }
    void OnTriggerEnter(GameObject& other) override { j->Add(tag + ":Trigger:" + other.name); }
    void OnApplicationFocus(bool f) override { j->Add(tag + (f ? ":Focus" : ":Blur")); }
};

class SceneTest : public ::testing::Test {
  protected:
    // Time and Tweens are static, so an earlier test could leave a time scale, a frame count or
    // running tweens behind. Queuer, for one, needs the first frame to have frameCount 1.
    void SetUp() override {
        Time::Reset();
        Tweens::KillAll();
    }
    void TearDown() override { Time::Reset(); }
    // The tag is both the object's name and the journal prefix, so contact lines such as
    // "b:Trigger:a" use the same names. Awake has already run when this returns. The scene owns
    // the Probe, so the pointer must not be used after the frame that carries out its destroy.
    Probe* Make(const std::string& tag, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(tag, parent);
        return g->AddComponent<Probe>(&j, tag);
    }
    // Declared before the scene and therefore destroyed after it: Probes still alive at the end of
    // a test write their OnDestroy lines from the scene's destructor.
    Journal j;
    Scene scene;
};

// Awake runs inside AddComponent, while value is still 0; Start waits for the next frame and sees
// 7 and 3. All Starts come before the first Update, rather than Start and Update object by object.
TEST_F(SceneTest, AwakeAtOnceStartNextFrameAfterFieldsWereSet) {
    Probe* a = Make("a");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake"}));
    a->value = 7;  // the creator fills fields before the first frame
    Probe* b = Make("b");
    b->value = 3;
    scene.Frame(0.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "b:Awake", "a:Start7", "b:Start3", "a:Update",
                                                 "b:Update"}));
}

// A component made during Update starts in the next frame, not the one it was made in.
struct Spawner : Component {
    Journal* j;
    explicit Spawner(Journal* journal) : j(journal) {}
    bool done = false;
    void Update(float) override {
        if (done) return;
        done = true;
        // The 5 is assigned after AddComponent has returned, so "c:Start5" in the second frame
        // also proves that Start did not run inside AddComponent.
        GameObject::Create("child")->AddComponent<Probe>(j, "c")->value = 5;
    }
};

TEST_F(SceneTest, ComponentsMadeInAFrameStartInTheNext) {
    GameObject::Create("spawner")->AddComponent<Spawner>(&j);
    scene.Frame(0.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c:Awake"}));
    scene.Frame(0.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c:Awake", "c:Start5", "c:Update"}));
}

// A pause does not stop Update, it only makes the delta 0. Unscaled time still runs: two frames of
// 0.1 give 0.2, while game time stays at 0.
TEST_F(SceneTest, UpdateRunsAtTimeScaleZeroWithZeroDelta) {
    Probe* a = Make("a");
    Time::timeScale = 0;
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(a->lastDt, 0.f);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 0.2f);
    EXPECT_EQ(Time::time, 0.f);
}

// A walk down the tree would give p, c, x, since c is a child of p. The expected p, x, c is the
// order of creation. The first frame is dropped from the journal because it also holds the Awake
// and Start lines.
TEST_F(SceneTest, UpdatesFollowCreationOrderWhateverTheTree) {
    Probe* parent = Make("p");
    Make("x");
    Make("c", &parent->gameObject());
    scene.Frame(0.1f);
    j.lines.clear();
    scene.Frame(0.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p:Update", "x:Update", "c:Update"}));
}

// Switching the parent off changes only activeInHierarchy of the child; its own activeSelf stays
// true, which is why switching the parent back on is enough to revive it. The middle frame adds no
// updates, so the counts go 1, 1, 2.
TEST_F(SceneTest, InactiveParentHidesChildrenAndTheyKeepTheirState) {
    Probe* p = Make("p");
    Probe* c = Make("c", &p->gameObject());
    scene.Frame(0.1f);
    c->value = 42;
    p->gameObject().SetActive(false);
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_FALSE(c->gameObject().activeInHierarchy());
    scene.Frame(0.1f);
    EXPECT_EQ(c->updates, 1);
    EXPECT_EQ(p->updates, 1);
    p->gameObject().SetActive(true);
    scene.Frame(0.1f);
    EXPECT_EQ(c->updates, 2);
    EXPECT_EQ(c->value, 42);
}

// Awake does not wait for activation, only Start does. The two inactive frames leave nothing in
// the journal, and the first active frame runs Start and Update together.
TEST_F(SceneTest, StartWaitsUntilTheObjectIsFirstActive) {
    GameObject* g = GameObject::Create("g");
    g->SetActive(false);
    Probe* p = g->AddComponent<Probe>(&j, "p");
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_FALSE(p->started());
    g->SetActive(true);
    scene.Frame(0.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p:Awake", "p:Start0", "p:Update"}));
}

// Destroys a given object from its Update.
struct Killer : Component {
    GameObject* victim = nullptr;
    // Below zero selects the Destroy without a delay. A delay of 0 still goes through the delayed
    // overload, so that both paths can be tested.
    float delay = -1;
    // One shot only: a second Update would use the victim pointer again, possibly after the object
    // is gone.
    bool fired = false;
    void Update(float) override {
        if (fired) return;
        fired = true;
        if (delay < 0)
            Destroy(victim);
        else
            Destroy(victim, delay);
    }
};

TEST_F(SceneTest, DestroyIsFlaggedAtOnceAndDoneAtTheEndOfTheFrameWithChildren) {
    Probe* first = Make("first");
    // The killer is made before the victim, so its Update comes first and the victim's Update in
    // the same frame must be skipped. With the order reversed the victim would already have
    // updated.
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    Probe* victim = Make("victim");
    Probe* child = Make("child", &victim->gameObject());
    Probe* grandchild = Make("grandchild", &child->gameObject());
    killer->victim = &victim->gameObject();
    // The ids are read now because the pointers are dead after the frame; Find with an id is the
    // way to ask about an object that may be gone.
    const uint64_t victimId = victim->gameObject().id(), grandId = grandchild->gameObject().id();
    (void)first;

    scene.Frame(0.1f);
    // Started, but no Update after the destroy in the same frame, and OnDestroy for the whole subtree.
    EXPECT_TRUE(j.Has("victim:Start0"));
    EXPECT_FALSE(j.Has("victim:Update"));
    EXPECT_FALSE(j.Has("child:Update"));
    EXPECT_TRUE(j.Has("first:Update"));
    EXPECT_EQ(j.Count("victim:OnDestroy"), 1);
    EXPECT_EQ(j.Count("child:OnDestroy"), 1);
    EXPECT_EQ(j.Count("grandchild:OnDestroy"), 1);
    EXPECT_EQ(scene.Find(victimId), nullptr);
    EXPECT_EQ(scene.Find(grandId), nullptr);
    // What remains is first and killer; the scene root is not counted.
    EXPECT_EQ(scene.objectCount(), 2u);

    j.lines.clear();
    scene.Frame(0.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"first:Update"}));
}

// Outside a frame, Destroy flags the whole subtree at once and lookups by id and by path stop
// finding it, but the objects stay in memory and OnDestroy waits for the next Frame. That is why p
// and c may still be read after the call.
TEST_F(SceneTest, DestroyedFlagIsVisibleBeforeTheFrameEnds) {
    Probe* p = Make("p");
    Probe* c = Make("c", &p->gameObject());
    Destroy(&p->gameObject());
    EXPECT_TRUE(p->gameObject().destroyed());
    EXPECT_TRUE(c->gameObject().destroyed());
    EXPECT_EQ(scene.Find(c->gameObject().id()), nullptr);
    EXPECT_EQ(scene.root().Find("p"), nullptr);
    EXPECT_FALSE(j.Has("p:OnDestroy"));
    scene.Frame(0.1f);
    EXPECT_TRUE(j.Has("p:OnDestroy"));
    EXPECT_TRUE(j.Has("c:OnDestroy"));
}

struct DelayCase {
    float timeScale;
    float delay;
    int framesBeforeGone;  // -1: still there after 40 frames
};

class DelayedDestroy : public SceneTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroy, CountsScaledGameTimeAndKeepsUpdatingUntilThen) {
    const DelayCase c = GetParam();
    // The victim is made before the killer, so it still updates in the frame that destroys it.
    // This makes its number of updates equal the number of frames, even for a delay of 0.
    Probe* victim = Make("victim");
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->victim = &victim->gameObject();
    killer->delay = c.delay;
    const uint64_t id = victim->gameObject().id();
    Time::timeScale = c.timeScale;
    int frames = 0;
    // Steps of 0.25 s add up exactly in binary. At scale 1 the destroy is queued at 0.25 and due
    // at 1.25, the fifth frame; at scale 2 it is queued at 0.5 and due at 1.5, the third. The cap
    // of 40 frames ends the loop for the paused case.
    while (frames < 40 && scene.Find(id)) {
        scene.Frame(0.25f);
        ++frames;
    }
    if (c.framesBeforeGone < 0) {
        EXPECT_NE(scene.Find(id), nullptr);
        EXPECT_EQ(victim->updates, 40);
        EXPECT_FALSE(j.Has("victim:OnDestroy"));
    } else {
        EXPECT_EQ(frames, c.framesBeforeGone);
        // The victim has been freed here, so its updates are counted from the journal and not read
        // from the Probe as in the branch above.
        EXPECT_EQ(j.Count("victim:Update"), c.framesBeforeGone);
        EXPECT_EQ(j.Count("victim:OnDestroy"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DelayedDestroy,
                         ::testing::Values(DelayCase{1, 1.0f, 5},   // queued in frame 1, due 1 s later
                                           DelayCase{2, 1.0f, 3},   // twice as fast
                                           DelayCase{0, 1.0f, -1},  // paused: never
                                           DelayCase{1, 0.0f, 1},   // no delay: this frame
                                           DelayCase{0, 0.0f, 1}));

TEST_F(SceneTest, DelayedDestroyResumesWhenTheGameDoes) {
    Probe* victim = Make("victim");
    const uint64_t id = victim->gameObject().id();
    // Queued at game time 0 and so due at 0.5. The ten paused frames add nothing; afterwards the
    // first frame reaches 0.25, which is too early, and the second reaches 0.5.
    Destroy(&victim->gameObject(), 0.5f);
    Time::timeScale = 0;
    for (int i = 0; i < 10; ++i) scene.Frame(0.25f);
    EXPECT_NE(scene.Find(id), nullptr);
    Time::timeScale = 1;
    scene.Frame(0.25f);
    EXPECT_NE(scene.Find(id), nullptr);
    scene.Frame(0.25f);
    EXPECT_EQ(scene.Find(id), nullptr);
}

struct Queuer : Component {
    Journal* j;
    explicit Queuer(Journal* journal) : j(journal) {}
    void Update(float) override {
        j->Add("Update" + std::to_string(Time::frameCount));
        // Queues only once, so the later frames show nothing but the plain Update and what the
        // first action set off.
        if (Time::frameCount == 1)
            scene().NextFrame([this] {
                j->Add("deferred" + std::to_string(Time::frameCount));
                // Queued while the deferred actions run: the frame after.
                scene().NextFrame([this] { j->Add("again" + std::to_string(Time::frameCount)); });
            });
    }
};

// The action queued in frame 1 runs in frame 2 after Update, and the one it queues itself waits
// for frame 3. Running new actions in the same pass would give "again2", and an action that always
// queues itself again would never let the frame end.
TEST_F(SceneTest, NextFrameRunsAfterUpdateOfTheFollowingFrame) {
    GameObject::Create("q")->AddComponent<Queuer>(&j);
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"Update1", "Update2", "deferred2", "Update3", "again3"}));
}

TEST_F(SceneTest, LookupByNameAndChildPath) {
    GameObject* desc = GameObject::Create("desc");
    GameObject* tag = desc->AddChild("标签");
    GameObject* name = tag->AddChild("name");
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddChild("name");
    hidden->SetActive(false);
    EXPECT_EQ(desc->Find("标签/name"), name);
    EXPECT_EQ(scene.root().Find("desc/标签/name"), name);
    EXPECT_EQ(desc->Find("标签/nothing"), nullptr);
    EXPECT_EQ(desc->Find(""), desc);
    // Two objects bear this name, but the other sits under an inactive parent and is skipped as
    // well, although it was never switched off itself.
    EXPECT_EQ(scene.FindByName("name"), name);
    EXPECT_EQ(scene.FindByName("hidden"), nullptr);  // inactive objects are not found by name
    // FindDeep starts from a known object and ignores activity, unlike FindByName.
    EXPECT_EQ(hidden->FindDeep("name"), hidden->child(0));
    EXPECT_EQ(name->GetComponentInParent<Probe>(), nullptr);
}

TEST_F(SceneTest, IdsIncreaseInCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = a->AddChild("b");
    GameObject* c = GameObject::Create("c");
    EXPECT_LT(a->id(), b->id());
    EXPECT_LT(b->id(), c->id());
    EXPECT_EQ(scene.Find(b->id()), b);
}

TEST_F(SceneTest, WorldTransformFollowsTheParent) {
    GameObject* p = GameObject::Create("p");
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalScale({2, 2, 1});
    p->SetLocalRotation(90);
    GameObject* c = p->AddChild("c");
    c->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0) is scaled to (2, 0), turned by 90
    // degrees to (0, 2) and moved by (10, 0) to (10, 2).
    const Vec3 w = c->position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // The way back undoes the steps in reverse: (4, -6) minus (10, 0) is (-6, -6), turned by -90
    // degrees (-6, 6), divided by 2 (-3, 3).
    c->SetPosition({4, -6, 0});
    EXPECT_NEAR(c->position().x, 4, 1e-5);
    EXPECT_NEAR(c->position().y, -6, 1e-5);
    EXPECT_NEAR(c->localPosition().x, -3, 1e-5);
    EXPECT_NEAR(c->localPosition().y, 3, 1e-5);
    EXPECT_FLOAT_EQ(c->rotation(), 90);
    EXPECT_FLOAT_EQ(c->lossyScale().x, 2);
}

TEST_F(SceneTest, SetParentRefusesCyclesAndKeepsLocalState) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = a->AddChild("b");
    // An object may go neither under its own descendant nor under itself, and the root may not be
    // moved at all. A refusal returns false.
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_FALSE(scene.root().SetParent(a));
    GameObject* c = GameObject::Create("c");
    b->SetLocalPosition({1, 2, 0});
    EXPECT_TRUE(b->SetParent(c));
    EXPECT_EQ(b->parent(), c);
    EXPECT_EQ(a->childCount(), 0u);
    // Reparenting keeps the local position, so the world position changes whenever the two
    // parents' transforms differ.
    EXPECT_EQ(b->localPosition(), (Vec3{1, 2, 0}));
}

// Builds children and a component whose Awake looks for them.
struct Finder : Component {
    GameObject* label = nullptr;
    // Outside a template Awake runs inside AddComponent and would find no children here; a label
    // that is set proves that Awake waited for the whole builder.
    void Awake() override { label = gameObject().Find("desc/标签"); }
};

TEST_F(SceneTest, TemplatesBuildTheWholeObjectBeforeAwake) {
    Templates::Register("测试/城", [](GameObject& g) {
        g.AddComponent<Finder>();  // added first, Awake still sees the children below
        g.AddChild("desc")->AddChild("标签");
    });
    GameObject* parent = GameObject::Create("holder");
    GameObject* city = Templates::Instantiate("测试/城", parent, Vec3{3, 4, 0});
    ASSERT_NE(city, nullptr);
    // The object takes its name from the last part of the template path.
    EXPECT_EQ(city->name, "城");
    EXPECT_EQ(city->parent(), parent);
    EXPECT_EQ(city->position(), (Vec3{3, 4, 0}));
    Finder* f = city->GetComponent<Finder>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->label, city->Find("desc/标签"));
    EXPECT_NE(f->label, nullptr);
    // The registry is static, so the entry would otherwise still be there for later tests.
    Templates::Unregister("测试/城");
    EXPECT_FALSE(Templates::Has("测试/城"));
}

TEST_F(SceneTest, UnknownTemplateLogsOnceAndGivesNull) {
    // Forgets messages already logged once, so an earlier use of the same path cannot swallow the
    // one expected here.
    Log::ResetOnce();
    Log::Capture cap;
    EXPECT_EQ(Templates::Instantiate("没有/这个"), nullptr);
    EXPECT_EQ(Templates::Instantiate("没有/这个"), nullptr);
    EXPECT_EQ(cap.CountContaining("没有/这个"), 1u);
    EXPECT_EQ(scene.objectCount(), 0u);
}

// The physics stand-in: delivers given contacts to both objects in order.
struct FakeTriggers : ITriggerPhase {
    // Ids rather than pointers, because a contact may name an object destroyed by an earlier pair.
    // Step looks up both ends for each pair and drops the pair if either is gone.
    std::vector<std::pair<uint64_t, uint64_t>> pairs;
    Journal* j;
    void Step(Scene& s) override {
        j->Add("triggers");
        for (auto [a, b] : pairs) {
            GameObject* ga = s.Find(a);
            GameObject* gb = s.Find(b);
            if (!ga || !gb) continue;
            // This call may destroy ga, but only by flagging it; the memory stays until the end of
            // the frame, so the second call can still take the reference.
            ga->SendTriggerEnter(*gb);
            gb->SendTriggerEnter(*ga);
        }
    }
};

// Destroys its own object at the first contact.
struct Fragile : Component {
    Journal* j;
    explicit Fragile(Journal* journal) : j(journal) {}
    void OnTriggerEnter(GameObject& other) override {
        j->Add(gameObject().name + " hit by " + other.name);
        Destroy(&gameObject());
    }
};

TEST_F(SceneTest, TriggerPhaseRunsFirstAndSkipsObjectsDestroyedInIt) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Fragile>(&j);
    a->AddComponent<Probe>(&j, "a2");  // after Fragile on the same object: never hears of the contact
    Probe* b = Make("b");
    Probe* c = Make("c");
    FakeTriggers t;
    t.j = &j;
    // The first contact destroys a. That silences a2, keeps b from hearing of a, and makes Find
    // fail for the second pair; only b and c still meet. Contacts arrive before Start, so b and c
    // get theirs unstarted, and a2 goes from Awake to OnDestroy without a Start.
    t.pairs = {{a->id(), b->gameObject().id()},
               {a->id(), c->gameObject().id()},
               {b->gameObject().id(), c->gameObject().id()}};
    scene.SetTriggerPhase(&t);
    scene.Frame(0.1f);
    const std::vector<std::string> expected = {"a2:Awake",   "b:Awake",     "c:Awake",     "triggers",
                                               "a hit by b", "b:Trigger:c", "c:Trigger:b", "b:Start0",
                                               "c:Start0",   "b:Update",    "c:Update",    "a2:OnDestroy"};
    EXPECT_EQ(j.lines, expected);
    // The local t is destroyed before the fixture's scene, which must not be left pointing at it.
    scene.SetTriggerPhase(nullptr);
}

// The receiver's state decides, not the other object's: inactive a hears nothing, while active b
// is told of a. No frame has run, so having started is not a condition either.
TEST_F(SceneTest, InactiveObjectsGetNoContacts) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    a->gameObject().SetActive(false);
    a->gameObject().SendTriggerEnter(b->gameObject());
    b->gameObject().SendTriggerEnter(a->gameObject());
    EXPECT_FALSE(j.Has("a:Trigger:b"));
    EXPECT_TRUE(j.Has("b:Trigger:a"));
}

// Destroys another object from OnDestroy.
struct Chain : Component {
    GameObject* next = nullptr;
    void OnDestroy() override { Destroy(next); }
};

// OnDestroy of a runs at the end of the frame and queues b at that point. The scene has to go on
// until nothing is queued, or b would survive into the next frame.
TEST_F(SceneTest, DestroysQueuedDuringOnDestroyFinishInTheSameFrame) {
    GameObject* a = GameObject::Create("a");
    Probe* b = Make("b");
    a->AddComponent<Chain>()->next = &b->gameObject();
    Destroy(a);
    scene.Frame(0.1f);
    EXPECT_TRUE(j.Has("b:OnDestroy"));
    EXPECT_EQ(scene.objectCount(), 0u);
}

// The child is queued by itself and is also reached through its parent, so the teardown has to
// recognise objects it has already handled.
TEST_F(SceneTest, ChildAndParentDestroyedInOneFrameGoOnce) {
    Probe* p = Make("p");
    Probe* c = Make("c", &p->gameObject());
    Destroy(&c->gameObject());
    Destroy(&p->gameObject());
    Destroy(&p->gameObject());  // twice is harmless
    scene.Frame(0.1f);
    EXPECT_EQ(j.Count("c:OnDestroy"), 1);
    EXPECT_EQ(j.Count("p:OnDestroy"), 1);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(SceneTest, ComponentDestroyedAloneLeavesItsObject) {
    Probe* a = Make("a");
    Probe* other = a->gameObject().AddComponent<Probe>(&j, "other");
    scene.Frame(0.1f);
    Destroy(a);
    // GetComponent skips a component flagged for destruction at once, although it stays in the
    // list until the frame ends. After that frame only other may be used.
    EXPECT_EQ(a->gameObject().GetComponent<Probe>(), other);
    scene.Frame(0.1f);
    EXPECT_EQ(j.Count("a:OnDestroy"), 1);
    EXPECT_EQ(j.Count("a:Update"), 1);
    EXPECT_EQ(other->updates, 2);
    EXPECT_EQ(other->gameObject().components().size(), 1u);
}

TEST_F(SceneTest, TweensOnADestroyedObjectStop) {
    GameObject* g = GameObject::Create("g");
    // The tween lasts 1 s and is only a quarter done when its target is destroyed, so it has to
    // end because of the destroy and not by itself.
    Tween t = Tweens::Move(g, {10, 0, 0}, 1.f);
    scene.Frame(0.25f);
    EXPECT_TRUE(t.IsActive());
    Destroy(g);
    scene.Frame(0.25f);
    EXPECT_FALSE(t.IsActive());
    scene.Frame(0.25f);  // would write to the freed object otherwise
    EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(SceneTest, FocusReachesActiveObjects) {
    Make("a");
    Make("b")->gameObject().SetActive(false);
    scene.SendFocus(false);
    EXPECT_TRUE(j.Has("a:Blur"));
    EXPECT_FALSE(j.Has("b:Blur"));
}

TEST_F(SceneTest, ClearDuringAFrameWaitsForTheFrameEnd) {
    struct Clearer : Component {
        void Update(float) override { scene().Clear(); }
    };
    // Made first, so that Clear is called before later gets its turn. Clear then acts like a
    // destroy of everything: no more updates in this frame, and OnDestroy at its end.
    GameObject::Create("clearer")->AddComponent<Clearer>();
    Probe* later = Make("later");
    scene.Frame(0.1f);
    EXPECT_FALSE(j.Has("later:Update"));
    EXPECT_TRUE(j.Has("later:OnDestroy"));
    EXPECT_EQ(scene.objectCount(), 0u);
    (void)later;
}

TEST(SceneLifetime, DestroyingTheSceneCallsOnDestroy) {
    // Outside the inner block, so it is still there when the scene's end writes the OnDestroy
    // line.
    Journal j;
    {
        Scene s;
        GameObject::Create("a")->AddComponent<Probe>(&j, "a");
        EXPECT_EQ(Scene::Current(), &s);
    }
    EXPECT_TRUE(j.Has("a:OnDestroy"));
}

}  // namespace
}  // namespace fh

namespace fh {
namespace {

TEST(SceneRefs, ReferencesTurnNullOnDestroy) {
    Scene scene;
    GameObject* g = GameObject::Create("troop");
    struct Body : Component {};
    Body* body = g->AddComponent<Body>();
    Body* other = GameObject::Create("city")->AddComponent<Body>();
    ObjectRef ref(g);
    ComponentRef<Body> bodyRef(body), otherRef(other);
    EXPECT_EQ(ref.get(), g);
    EXPECT_EQ(bodyRef.get(), body);
    Destroy(g);
    EXPECT_FALSE(ref);  // at once, not only at the frame end
    EXPECT_FALSE(bodyRef);
    scene.Frame(0.1f);
    EXPECT_EQ(ref.get(), nullptr);
    // Takes a component, not an object, so only the reference to the component turns null.
    Destroy(other);
    EXPECT_EQ(otherRef.get(), nullptr);
    scene.Frame(0.1f);
    EXPECT_EQ(otherRef.get(), nullptr);  // the object lives on, the component is gone
    EXPECT_FALSE(ObjectRef());
    EXPECT_FALSE(ComponentRef<Body>());
}

}  // namespace
}  // namespace fh

namespace fh {
namespace {

// Random creates, destroys (plain, delayed, of components), moves and activations over many frames:
// every component gets OnDestroy exactly once, never an Update after its destroy, and the scene's
// count matches its tree.
struct Tracked : Component {
    std::vector<int>* destroyedLog;
    int index;
    bool* updatedAfterDestroy;
    Tracked(std::vector<int>* log, int i, bool* flag)
        : destroyedLog(log), index(i), updatedAfterDestroy(flag) {}
    void Update(float) override {
        // The scene must skip flagged components, so seeing the flag from inside Update is already
        // the failure.
        if (destroyed()) *updatedAfterDestroy = true;
    }
    void OnDestroy() override { destroyedLog->push_back(index); }
};

// Leaves out g itself, as objectCount leaves out the root.
size_t CountTree(const GameObject& g) {
    size_t n = 0;
    for (auto& c : g.children()) n += 1 + CountTree(*c);
    return n;
}

TEST(SceneStress, RandomChurnKeepsTheBookkeeping) {
    Time::Reset();
    // A fixed seed makes a failing run repeatable.
    Rng rng(2024);
    std::vector<int> destroyedLog;
    bool updatedAfterDestroy = false;
    int made = 0;
    {
        Scene scene;
        std::vector<ObjectRef> refs;
        for (int frame = 0; frame < 300; ++frame) {
            for (int k = 0; k < 8; ++k) {
                const int op = rng.Range(0, 6);
                // An object destroyed earlier in the same frame is still listed but its reference
                // gives null; a new object is then made instead. The list is only tidied after the
                // frame.
                GameObject* pick =
                    refs.empty() ? nullptr : refs[rng.Range(0, static_cast<int>(refs.size()))].get();
                if (op <= 1 || !pick) {
                    GameObject* g = GameObject::Create("o", rng.Range(0, 2) ? pick : nullptr);
                    g->AddComponent<Tracked>(&destroyedLog, made++, &updatedAfterDestroy);
                    refs.push_back(g);
                } else if (op == 2) {
                    Destroy(pick);
                } else if (op == 3) {
                    Destroy(pick, rng.Range(0.f, 0.5f));
                } else if (op == 4) {
                    GameObject* to = refs[rng.Range(0, static_cast<int>(refs.size()))].get();
                    // The target may be pick itself or lie below it, so refused moves are part of
                    // the mix. It may also be dying already.
                    pick->SetParent(to);
                    pick->SetActive(rng.Range(0, 4) != 0);
                } else if (!pick->components().empty()) {
                    Destroy(pick->components()[0].get());
                }
            }
            // The first 10 of every 50 frames are paused, so delayed destroys also have to wait
            // across pauses.
            Time::timeScale = frame % 50 < 10 ? 0.f : 1.f;
            scene.Frame(0.05f);
            ASSERT_EQ(scene.objectCount(), CountTree(scene.root())) << frame;
            std::erase_if(refs, [](const ObjectRef& r) { return !r; });
        }
    }
    EXPECT_FALSE(updatedAfterDestroy);
    EXPECT_GT(made, 300);  // the churn really ran
    std::sort(destroyedLog.begin(), destroyedLog.end());
    ASSERT_EQ(destroyedLog.size(), static_cast<size_t>(made));  // the scene's end destroys the rest
    // Sorted, the log must read 0, 1, 2 and so on: a double OnDestroy shows up as a repeated index
    // and a lost one as a gap.
    for (int i = 0; i < made; ++i) ASSERT_EQ(destroyedLog[i], i);
    Time::Reset();
}

}  // namespace
}  // namespace fh

namespace fh {
namespace {

// The queue holds p and then x, but after the move x also hangs below p by way of q. Tearing down
// p can therefore reach x before its own entry comes up, and that entry must not destroy it again.
TEST(SceneDestroyOrder, ObjectMovedUnderADyingParentAfterItsChildDiedGoesOnce) {
    Scene scene;
    Journal j;
    GameObject* p = GameObject::Create("p");
    GameObject* q = GameObject::Create("q");
    GameObject* x = q->AddChild("x");
    x->AddComponent<Probe>(&j, "x");
    q->AddComponent<Probe>(&j, "q");
    Destroy(p);  // p is queued before x
    Destroy(x);
    EXPECT_TRUE(q->SetParent(p));  // q goes with p now
    EXPECT_TRUE(q->destroyed());
    scene.Frame(0.1f);
    EXPECT_EQ(j.Count("x:OnDestroy"), 1);
    EXPECT_EQ(j.Count("q:OnDestroy"), 1);
    EXPECT_EQ(scene.objectCount(), 0u);
}

}  // namespace
}  // namespace fh

namespace fh {
namespace {

TEST(SceneDestroyOrder, ClearFromOnDestroyIsSafe) {
    Journal j;
    {
        Scene scene;
        struct ClearsAll : Component {
            void OnDestroy() override { scene().Clear(); }
        };
        GameObject::Create("a")->AddComponent<ClearsAll>();
        GameObject::Create("b")->AddComponent<Probe>(&j, "b");
        // Child 0 is a, the first object made. Its OnDestroy calls Clear while the end-of-frame
        // destroys are still running, and b must go exactly once.
        Destroy(scene.root().child(0));
        scene.Frame(0.1f);
        EXPECT_EQ(j.Count("b:OnDestroy"), 1);
        EXPECT_EQ(scene.objectCount(), 0u);
        // Again outside a frame: the scene's own end clears, and an OnDestroy clears within that.
        GameObject::Create("c")->AddComponent<ClearsAll>();
        GameObject::Create("d")->AddComponent<Probe>(&j, "d");
    }
    EXPECT_EQ(j.Count("b:OnDestroy"), 1);
    EXPECT_EQ(j.Count("d:OnDestroy"), 1);
}

}  // namespace
}  // namespace fh
