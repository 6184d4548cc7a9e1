/*
 * Runs the tween engine by hand: tests build tweens over local floats, step the time forward and
 * read the floats back. Live tweens and the clock are static state shared by all tests, so the
 * fixture clears both before and after each one. Most tests call Tweens::Update through Step,
 * while the test for colours and transforms runs the frames of a Scene instead. Linear easing is
 * used nearly throughout, so an expected value is simply start + (end - start) * elapsed /
 * duration.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace fh {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Tweens::KillAll();
        Time::Reset();
    }
    // Tweens hold references to locals of the test body, so none may be left for a later Update to
    // write through.
    void TearDown() override {
        Tweens::KillAll();
        Time::Reset();
    }
    // Steps tweens directly: game time and real time advance alike unless told otherwise.
    static void Step(float dt, float realDt = -1) { Tweens::Update(dt, realDt < 0 ? dt : realDt); }
    // The getter is passed rather than a start value, so the engine can read v when the tween
    // begins. Both lambdas refer to v, which must live as long as the tween is updated.
    Tween FloatTo(float& v, float end, float d) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, d).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, MovesFromTheValueAtStartToTheEnd) {
    float v = 0;
    int completed = 0;
    Tween t = FloatTo(v, 10, 1).OnComplete([&] { ++completed; });
    v = 2;  // changed after creation: the tween starts from here
    // A quarter of the way from 2 to 10: 2 + 8 * 0.25 = 4.
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 4);
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 6);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    // A step after the end must neither fire the callback again nor find the tween still listed.
    Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, FromGivesTheStart) {
    float v = 5;
    FloatTo(v, 1, 1).From(0);
    // From(0) replaces the 5 that the getter would give: half-way from 0 to 1 is 0.5, where 5 to 1
    // would be at 3.
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST_F(TweenTest, EasingCurves) {
    const EaseCase cases[] = {{Ease::Linear, 0.5f},
                              {Ease::InQuad, 0.25f},
                              {Ease::OutQuad, 0.75f},
                              {Ease::InOutQuad, 0.5f},
                              {Ease::InCubic, 0.125f},
                              {Ease::OutCubic, 0.875f},
                              {Ease::InOutCubic, 0.5f},
                              {Ease::InSine, 1 - std::sqrt(0.5f)},
                              {Ease::OutSine, std::sqrt(0.5f)},
                              {Ease::InOutSine, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Evaluate(c.ease, 0), 0.f);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.f);  // ends exactly, so a tween lands on its end value
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-6);
        float last = 0;
        // Twentieths of the curve, each at least as high as the one before: no curve may dip on
        // its way.
        for (int i = 1; i <= 20; ++i) {
            const float e = Evaluate(c.ease, i / 20.f);
            EXPECT_GE(e, last);
            last = e;
        }
    }
    // Progress outside 0..1 is clamped first. The bare formula 1 - (1 - t)^2 would give -3 at t =
    // -1 and 0 at t = 2.
    EXPECT_EQ(Evaluate(Ease::OutQuad, -1), 0.f);
    EXPECT_EQ(Evaluate(Ease::OutQuad, 2), 1.f);
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacks) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    Tween s = Tweens::Sequence();
    s.AppendCallback([&] { calls.push_back("start"); })
        .Append(FloatTo(a, 1, 1))   // 0..1
        .Join(FloatTo(b, 1, 0.5f))  // 0..0.5
        .AppendInterval(0.5f)       // 1..1.5
        .AppendCallback([&] { calls.push_back("mid"); })
        .Append(FloatTo(a, 3, 1))        // 1.5..2.5, from a's value then
        .Insert(0.5f, FloatTo(c, 2, 1))  // 0.5..1.5
        .OnComplete([&] { calls.push_back("done"); });
    // 1 + 0.5 + 1 from the appended parts. The joined and the inserted tween end at 0.5 and 1.5,
    // inside that, and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    Step(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(a, 0.25f);
    // b takes only 0.5 s, so 0.25 s is already half of it.
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.f);
    Step(0.5f);  // 0.75
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Step(0.5f);  // 1.25
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 1.5f);
    EXPECT_EQ(calls.size(), 1u);
    // This step crosses 1.5, where c ends and "mid" fires. The second tween of a is then 0.25 s
    // in, at 1 + 2 * 0.25 = 1.5.
    Step(0.5f);  // 1.75
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "mid"}));
    EXPECT_FLOAT_EQ(c, 2);
    EXPECT_FLOAT_EQ(a, 1.5f);
    Step(1);  // past the end
    EXPECT_FLOAT_EQ(a, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "mid", "done"}));
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(TweenTest, JoinFollowsAnInsert) {
    float a = 0, b = 0;
    Tween s = Tweens::Sequence();
    // Join takes the start of the tween placed last, here 0.5 from Insert. Joined to the interval
    // at 0 instead, b would already be at 1 after this step.
    s.AppendInterval(1).Insert(0.5f, FloatTo(a, 1, 1)).Join(FloatTo(b, 1, 1));
    Step(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, OneValueTweenedTwiceInARowTakesTurns) {
    // To 2 in 0.1 s, then to 5 in 0.4 s: the second starts from the first's end and the first
    // never writes again.
    float v = 1;
    Tween s = Tweens::Sequence();
    s.Append(FloatTo(v, 2, 0.1f)).Append(FloatTo(v, 5, 0.4f));
    Step(0.1f);
    EXPECT_FLOAT_EQ(v, 2);
    // At 0.3 s the second tween is half done: 2 + 3 * 0.5 = 3.5.
    Step(0.2f);
    EXPECT_FLOAT_EQ(v, 3.5f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(v, 5);
}

TEST_F(TweenTest, EndlessLoopsRestartFromTheStart) {
    float v = 0;
    int ticks = 0;
    Tween s = Tweens::Sequence();
    s.Append(FloatTo(v, 1, 1)).AppendCallback([&] { ++ticks; }).SetLoops(-1);
    // Ten half seconds make five passes of one second. The callback sits at the very end of a pass
    // and must fire once for each, the pass ending on the last step included.
    for (int i = 0; i < 10; ++i) Step(0.5f);  // five seconds
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(s.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    s.Kill();
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);  // stopped where it was
}

TEST_F(TweenTest, LoopRewindsLaterTweensToo) {
    // Two children turn one after the other; when the show starts again the second is back at its start.
    float first = 0, second = 0;
    Tween s = Tweens::Sequence();
    // Two passes of two seconds each, so the whole show ends at 4 s.
    s.Append(FloatTo(first, 1, 1)).Append(FloatTo(second, 1, 1)).SetLoops(2);
    Step(1.75f);
    EXPECT_FLOAT_EQ(second, 0.75f);
    Step(0.75f);  // 0.5 s into the second pass
    EXPECT_FLOAT_EQ(first, 0.5f);
    EXPECT_FLOAT_EQ(second, 0);
    Step(1.5f);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_FLOAT_EQ(second, 1);
}

TEST_F(TweenTest, YoyoGoesBackAndForth) {
    float v = 0;
    // Three passes run 0 to 4, 4 to 0 and 0 to 4 again; an odd count leaves v at the end value.
    FloatTo(v, 4, 1).SetLoops(3, LoopType::Yoyo);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 2);
    // One step over the turn: 0.5 s finishes the way up and 0.5 s goes back down.
    Step(1);
    EXPECT_FLOAT_EQ(v, 2);  // half-way back
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0);
    Step(1);
    EXPECT_FLOAT_EQ(v, 4);
}

TEST_F(TweenTest, RealTimeIgnoresPauseGameTimeStops) {
    float real = 0, game = 0;
    // SetRealTime makes a tween follow the second argument of Update instead of the first.
    FloatTo(real, 1, 1).SetRealTime();
    FloatTo(game, 1, 1);
    Step(0, 0.5f);  // paused: no game time passes
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_EQ(game, 0.f);
}

TEST_F(TweenTest, KillByTargetAndIdLeavesValuesOrCompletes) {
    float a = 0, b = 0, c = 0;
    int marker = 0;
    // The target is only an address to find tweens by; marker itself is never read.
    FloatTo(a, 1, 1).SetTarget(&marker);
    Tween seq = Tweens::Sequence().SetTarget(&marker);
    seq.Append(FloatTo(b, 1, 1));
    FloatTo(c, 1, 1).SetId("wave");
    Step(0.5f);
    // Counts the tween of a and the sequence. The tween of b stops with its sequence and is not
    // counted by itself.
    EXPECT_EQ(Tweens::Kill(&marker), 2);
    EXPECT_EQ(Tweens::Kill(std::string_view("wave"), true), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 1);  // completed on kill
    // Killed tweens are no longer found, so a repeated kill returns 0.
    EXPECT_EQ(Tweens::Kill(&marker), 0);
}

TEST_F(TweenTest, NestedTweenOfAKilledTargetStopsInsideItsSequence) {
    float mine = 0, other = 0;
    int target = 0;
    Tween s = Tweens::Sequence();
    // The target is set on one child, not on the sequence, so the kill stops that child while the
    // timeline runs on for the other.
    s.Append(FloatTo(mine, 1, 1).SetTarget(&target)).Join(FloatTo(other, 1, 1));
    Step(0.5f);
    EXPECT_EQ(Tweens::Kill(&target), 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(mine, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.75f);
}

TEST_F(TweenTest, DelayAndPause) {
    float v = 0;
    Tween t = FloatTo(v, 1, 1).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(v, 0.f);
    // 0.75 s in all, less the 0.5 s delay, leaves 0.25 s of movement.
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    t.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    // Time spent paused is not caught up: the tween goes on from 0.25.
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float v = 0, w = 0;
    Tween s = Tweens::Sequence();
    // The callback runs inside Update, so the engine has to bear a tween added and the running
    // sequence killed while it is stepping them.
    s.AppendInterval(0.5f).AppendCallback([&] {
        FloatTo(w, 1, 1);
        s.Kill();
    });
    s.Append(FloatTo(v, 1, 1));
    Step(0.5f);
    EXPECT_FALSE(s.IsActive());
    // w is at 0.5 and not 1, because the step that created its tween gave it no time. v stays at
    // 0, since the sequence died before reaching it.
    Step(0.5f);
    EXPECT_FLOAT_EQ(w, 0.5f);
    EXPECT_EQ(v, 0.f);
}

TEST_F(TweenTest, ColourAlphaPositionAndScale) {
    Scene scene;
    GameObject* g = GameObject::Create("g");
    Tweens::Move(g, {4, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::Scale(g, 3, 1).SetEase(Ease::Linear);
    Color col{1, 0, 0, 1};
    Tweens::Color(
        &col, [&] { return col; }, [&](Color c) { col = c; }, Color{0, 0, 1, 1}, 1)
        .SetEase(Ease::Linear);
    Color faded{0, 1, 0, 1};
    Tweens::Fade(
        &faded, [&] { return faded; }, [&](Color c) { faded = c; }, 0, 1)
        .SetEase(Ease::Linear);
    // Two quarters of a second bring every tween half-way: x from 0 to 4 is at 2, the scale from 1
    // to 3 is at 2. Fade changes the alpha alone, so green stays 1.
    scene.Frame(0.25f);
    scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(g->position().x, 2);
    EXPECT_FLOAT_EQ(g->localScale().y, 2);
    EXPECT_FLOAT_EQ(col.r, 0.5f);
    EXPECT_FLOAT_EQ(col.b, 0.5f);
    EXPECT_FLOAT_EQ(faded.a, 0.5f);
    EXPECT_FLOAT_EQ(faded.g, 1);
    // Time scale 0 holds game-time tweens.
    Time::timeScale = 0;
    scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(g->position().x, 2);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    Step(0.5f);
    // 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, EmptyHandlesAndBadPlacementsAreHarmless) {
    Tween none;
    // A handle with no tween behind it takes the setters and still returns something to chain on.
    none.SetEase(Ease::Linear).SetLoops(2).Kill();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(Tweens::Move(nullptr, {}, 1));
    float v = 0;
    Tween s = Tweens::Sequence();
    Tween t = FloatTo(v, 1, 1);
    s.Append(t).Append(t);  // a tween goes on one timeline once
    s.Append(s);            // and never into itself
    // Still the length of t placed once; the second Append and the one of s itself were ignored.
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Tween leaf = FloatTo(v, 1, 1);
    leaf.Append(FloatTo(v, 2, 1));  // a plain tween has no timeline
    EXPECT_FLOAT_EQ(leaf.Duration(), 1);
}

}  // namespace
}  // namespace fh
