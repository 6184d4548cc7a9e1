/*
 * Runs two timed battle components, 暂停 and 涨缩, through whole frames of 0.1 s and checks when they
 * stand still, what they do to their object and when they remove themselves. The fixture owns the
 * scene and publishes a manager through the static 全局::O, whose gaming flag decides whether 暂停
 * counts its life. 涨缩 is held by Time::timeScale instead, so the two kinds of pause are tested
 * apart.
 */
#include "game/battle/map_effects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "game/battle/global.h"

namespace fh {
namespace {

// Frames of 0.1 s at normal speed, with a battle manager whose running flag the tests set.
class MapEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Time::timeScale = 1;
        全局::O = GameObject::Create("全局")->AddComponent<全局>();
    }
    void TearDown() override {
        全局::O = nullptr;
        scene.Clear();
        Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(0.1f);
    }
    Scene scene;
};

TEST_F(MapEffects, ParticlesFollowTheBattlesPause) {
    全局::O->gaming = false;
    GameObject* g = GameObject::Create("粒子");
    auto* ps = g->AddComponent<Particles>();
    ps->Play();
    auto* p = g->AddComponent<暂停>();
    // The component goes away while the test still runs, so it is watched through a reference
    // whose get() turns null; p must not be read after that.
    ComponentRef<暂停> ref(p);
    Frames(30);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_EQ(p->t, 0);  // its life waits too
    全局::O->gaming = true;
    Frames(5);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NEAR(p->t, 0.5f, 1e-4);
    // 5 + 16 frames make 2.1 s of running life. The 3 s spent paused must not count, or the
    // component would be gone before the flag was set.
    Frames(16);
    EXPECT_FALSE(ref.get());
}

TEST_F(MapEffects, WithoutParticlesItOnlyCountsItsLife) {
    全局::O->gaming = true;
    ComponentRef<暂停> ref(GameObject::Create("无粒子")->AddComponent<暂停>());
    Frames(19);
    ASSERT_TRUE(ref.get());
    EXPECT_NEAR(ref->t, 1.9f, 1e-4);
    Frames(2);
    EXPECT_FALSE(ref.get());
}

TEST_F(MapEffects, PulsesFiveTimesAndGoesAfterFiveSeconds) {
    GameObject* g = GameObject::Create("脉");
    g->SetLocalScale({2, 4, 1});
    ComponentRef<涨缩> ref(g->AddComponent<涨缩>());
    Frames(5);  // half a period
    EXPECT_NEAR(g->localScale().x, 2 * 1.25f, 1e-4);
    EXPECT_NEAR(g->localScale().y, 4 * 1.25f, 1e-4);
    EXPECT_EQ(g->localScale().z, 1);  // depth stays, so the object's transform can be inverted
    Frames(5);                        // a whole period
    EXPECT_NEAR(g->localScale().x, 2 * 0.8f, 1e-3);
    float biggest = 0;
    int peaks = 0;
    for (int i = 0; i < 40 && ref.get(); ++i) {
        const float before = biggest;
        Frames(1);
        if (!ref.get()) break;
        // This holds the latest scale, not a maximum. The loop starts after frame 10 and meets 2.5
        // at frames 15, 25, 35 and 45.
        biggest = g->localScale().x;
        if (std::abs(biggest - 2 * 1.25f) < 1e-3 && before != biggest) ++peaks;
    }
    EXPECT_EQ(peaks, 4);  // the first peak came before the loop
    Frames(1);
    EXPECT_FALSE(ref.get());
}

TEST_F(MapEffects, APulseStandsStillWhileTheGameIsPaused) {
    GameObject* g = GameObject::Create("脉");
    ComponentRef<涨缩> ref(g->AddComponent<涨缩>());
    Frames(5);
    Time::timeScale = 0;
    Frames(100);
    ASSERT_TRUE(ref.get());
    EXPECT_NEAR(g->localScale().x, 1.25f, 1e-4);
}

}  // namespace
}  // namespace fh
