// Which components get Start and Update in a frame, and in what order, as objects are made, moved,
// switched on and off and destroyed between frames; and a Start that switches on another object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace fh {
namespace {

using Journal = std::vector<std::string>;

// Logs its Start; its Update is the default one.
struct Quiet : Component {
    Journal* j;
    std::string tag;
    Quiet(Journal* journal, std::string t) : j(journal), tag(std::move(t)) {}
    void Start() override { j->push_back(tag + ":Start"); }
};

// Logs its Start and every Update.
struct Ticking : Quiet {
    using Quiet::Quiet;
    void Update(float) override { j->push_back(tag + ":Update"); }
};

// The state of the tree by walking up the parents, as the cached state must say.
bool WalkedActive(const GameObject& g) {
    for (const GameObject* a = &g; a; a = a->parent())
        if (!a->activeSelf()) return false;
    return true;
}

struct Made {
    ComponentRef<Quiet> c;
    std::string tag;
    bool ticks = false;
    int64_t frame = 0;  // the scene frame it was made after
    bool started = false;
};

// Changes between frames, never inside one, so the frame's calls follow from the state before it:
// Start for each component not started, not destroyed, enabled, made before this frame, whose object
// and ancestors are active, in creation order; then Update for each started one with an Update that is
// enabled, not destroyed and active, in creation order.
TEST(SceneFrameOrder, RandomChangesBetweenFramesGiveTheCallsOfAFullScan) {
    Time::Reset();
    Rng rng(77);
    Journal j;
    Scene scene;
    std::vector<ObjectRef> objects;
    std::vector<Made> made;
    int startsSeen = 0, updatesSeen = 0, wokenLater = 0;
    for (int frame = 0; frame < 400; ++frame) {
        for (int k = 0; k < 6; ++k) {
            const int op = rng.Range(0, 10);
            GameObject* pick =
                objects.empty() ? nullptr : objects[rng.Range(0, static_cast<int>(objects.size()))].get();
            if (op <= 2 || !pick) {
                GameObject* g = GameObject::Create("o", rng.Range(0, 3) ? pick : nullptr);
                if (rng.Range(0, 3) == 0) g->SetActive(false);
                objects.push_back(g);
                const bool ticks = rng.Range(0, 2) == 0;
                const std::string tag = std::to_string(made.size());
                Quiet* c = ticks ? g->AddComponent<Ticking>(&j, tag) : g->AddComponent<Quiet>(&j, tag);
                c->enabled = rng.Range(0, 5) != 0;
                made.push_back({c, tag, ticks, scene.frame()});
            } else if (op <= 4) {
                pick->SetActive(!pick->activeSelf());
            } else if (op == 5) {
                pick->SetParent(objects[rng.Range(0, static_cast<int>(objects.size()))].get());
            } else if (op == 6) {
                for (auto& m : made)
                    if (Quiet* c = m.c.get(); c && &c->gameObject() == pick) c->enabled = !c->enabled;
            } else if (op == 7) {
                Destroy(pick);
            } else if (op == 8 && !pick->components().empty()) {
                Destroy(pick->components()[0].get());
            } else if (op == 9) {
                pick->AddChild("leaf")->SetActive(rng.Range(0, 2) == 0);
            }
        }
        std::erase_if(objects, [](const ObjectRef& r) { return !r; });
        for (const ObjectRef& r : objects)
            ASSERT_EQ(r.get()->activeInHierarchy(), WalkedActive(*r.get())) << "frame " << frame;

        Journal want;
        for (auto& m : made) {
            Quiet* c = m.c.get();
            if (c && !m.started && c->enabled && m.frame < scene.frame() + 1 &&
                WalkedActive(c->gameObject())) {
                want.push_back(m.tag + ":Start");
                m.started = true;
                if (scene.frame() + 1 - m.frame > 2) ++wokenLater;
            }
        }
        const size_t starts = want.size();
        for (auto& m : made) {
            Quiet* c = m.c.get();
            if (c && m.started && m.ticks && c->enabled && WalkedActive(c->gameObject()))
                want.push_back(m.tag + ":Update");
        }
        j.clear();
        scene.Frame(1 / 60.f);
        ASSERT_EQ(j, want) << "frame " << frame;
        startsSeen += static_cast<int>(starts);
        updatesSeen += static_cast<int>(want.size() - starts);
    }
    // The run went through the cases that matter: starts long after the component was made (its
    // object switched on later), and many updates.
    EXPECT_GT(wokenLater, 20);
    EXPECT_GT(startsSeen, 200);
    EXPECT_GT(updatesSeen, 2000);
    Time::Reset();
}

// Switches an object on in its Start.
struct Switcher : Component {
    Journal* j;
    GameObject* target;
    Switcher(Journal* journal, GameObject* t) : j(journal), target(t) {}
    void Start() override {
        j->push_back("switch:Start");
        target->SetActive(true);
    }
};

struct WakeCase {
    const char* what;
    bool targetFirst;        // the switched-on object's component was made before the switcher
    int64_t wantStartFrame;  // the frame its component starts in
};

class SceneWakeInStart : public ::testing::TestWithParam<WakeCase> {};

// The switcher is enabled only after a frame in which the other component found its object off. A
// full scan in creation order has passed an earlier component by the time the switcher starts, so it
// starts a frame later; a later one is still ahead and starts in the same frame.
TEST_P(SceneWakeInStart, StartsInTheFrameAFullScanGives) {
    const WakeCase& tc = GetParam();
    Time::Reset();
    Journal j;
    Scene scene;
    GameObject* target = GameObject::Create("target");
    target->SetActive(false);
    Switcher* sw = nullptr;
    Quiet* woken = nullptr;
    if (tc.targetFirst) woken = target->AddComponent<Quiet>(&j, "woken");
    sw = GameObject::Create("switcher")->AddComponent<Switcher>(&j, target);
    if (!tc.targetFirst) woken = target->AddComponent<Quiet>(&j, "woken");
    sw->enabled = false;
    scene.Frame(0.1f);
    EXPECT_FALSE(woken->started());
    sw->enabled = true;
    int64_t startedIn = 0;
    for (int f = 0; f < 3 && !startedIn; ++f) {
        scene.Frame(0.1f);
        if (woken->started()) startedIn = scene.frame();
    }
    EXPECT_EQ(startedIn, tc.wantStartFrame) << tc.what;
    Time::Reset();
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneWakeInStart,
                         ::testing::Values(WakeCase{"made before the switcher", true, 3},
                                           WakeCase{"made after the switcher", false, 2}));

// A component started late, when its object is switched on, updates in creation order among those
// that started before it; one set aside and then destroyed goes with a single OnDestroy.
TEST(SceneFrameOrder, LateStarterUpdatesInCreationOrder) {
    struct Counted : Ticking {
        int* gone;
        Counted(Journal* j, std::string t, int* g) : Ticking(j, std::move(t)), gone(g) {}
        void OnDestroy() override { ++*gone; }
    };
    Time::Reset();
    Journal j;
    int gone = 0;
    Scene scene;
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    off->AddComponent<Counted>(&j, "late", &gone);
    GameObject::Create("on")->AddComponent<Counted>(&j, "early", &gone);
    GameObject* never = GameObject::Create("never");
    never->SetActive(false);
    never->AddComponent<Counted>(&j, "never", &gone);
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    off->SetActive(true);
    j.clear();
    scene.Frame(0.1f);
    EXPECT_EQ(j, (Journal{"late:Start", "late:Update", "early:Update"}));
    Destroy(never);
    Destroy(off);
    scene.Frame(0.1f);
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(scene.objectCount(), 1u);
    Time::Reset();
}

}  // namespace
}  // namespace fh
