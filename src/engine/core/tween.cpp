/*
 * Runs tweens and sequences from one process-wide list that Update steps once per call. Each step
 * adds the frame's time to a tween's elapsed time and seeks to that position; a plain tween then
 * writes an eased value, while a sequence seeks its children and fires the callbacks it passed.
 * Handles, the list and sequence entries share the same state objects, so a tween keeps running
 * after its handle is dropped. User callbacks may create or kill tweens in the middle of a step,
 * which is why new states wait in a second list, flags are checked again after calls and removal
 * comes last.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/scene.h"

namespace fh {

namespace detail {

// One item on a sequence's timeline: `tween` is set for a child, and an entry without one is a
// callback. `at` is in seconds from the start of the sequence's loop.
struct Entry {
    float at = 0;
    std::shared_ptr<TweenState> tween;  // or a callback
    std::function<void()> callback;
    bool done = false;  // played to its end in this loop
};

struct TweenState {
    bool sequence = false;
    // A plain tween: capture reads the start value, apply writes the value at eased progress.
    std::function<void()> capture;
    std::function<void(float)> apply;
    std::optional<float> from;
    bool captured = false;
    std::optional<Ease> ease;
    // A sequence's timeline.
    std::vector<Entry> entries;
    float lastStart = 0;

    float duration = 0;  // one loop
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    float delay = 0;
    const void* target = nullptr;
    std::string id;
    std::function<void()> onComplete;

    float delayLeft = 0;
    bool delayStarted = false;
    double elapsed = 0;
    int loopIndex = 0;
    float local = -1;  // position in the current loop; -1 before it starts
    // `owned` is set when a sequence takes the tween. From then on Update skips it and drops it
    // from the list, and the sequence's entry keeps it alive.
    bool killed = false, complete = false, paused = false, owned = false;

    // The span a sequence gives this tween: every loop (an endless one counts once there).
    float Span() const { return duration * static_cast<float>(std::max(1, loops)); }
};

}  // namespace detail

using detail::TweenState;

namespace {

struct Manager {
    std::vector<std::shared_ptr<TweenState>> active, added;
    bool updating = false;
};

Manager& M() {
    static Manager m;
    return m;
}

std::shared_ptr<TweenState> NewState() {
    auto s = std::make_shared<TweenState>();
    // While Update runs, new states go to `added`, so `active` does not grow under its loop; they
    // get their first step in the next Update.
    auto& m = M();
    (m.updating ? m.added : m.active).push_back(s);
    return s;
}

void GotoLoop(TweenState& s, float prev, float t);

void ApplyLeaf(TweenState& s, float t) {
    // The start value is read at the first step, not at creation, so a delayed or appended tween
    // starts from what the value is by then. It is read once, so later loops start from the same
    // value.
    if (!s.captured) {
        s.captured = true;
        if (s.capture) s.capture();
    }
    float p = s.duration > 0 ? t / s.duration : 1.f;
    // Odd loops of a yoyo run backwards: with duration 2, loop 1 at t = 0.5 gives p = 0.25, turned
    // into 0.75 before easing.
    if (s.loopType == LoopType::Yoyo && (s.loopIndex & 1)) p = 1 - p;
    if (s.apply) s.apply(Evaluate(s.ease.value_or(Tweens::defaultEase), p));
}

// Back to the start of the timeline, latest first, so the earliest tween of a value sets it last.
void Rewind(TweenState& s) {
    if (!s.sequence) {
        // A tween that has not captured yet has no start value to write back, so its target is
        // left alone.
        if (s.captured && s.apply) s.apply(Evaluate(s.ease.value_or(Tweens::defaultEase), 0));
        s.loopIndex = 0;
        s.local = -1;
        return;
    }
    for (auto it = s.entries.rbegin(); it != s.entries.rend(); ++it) {
        it->done = false;
        if (it->tween && !it->tween->killed && (it->tween->captured || it->tween->sequence))
            Rewind(*it->tween);
    }
    s.loopIndex = 0;
    s.local = -1;
}

// Moves `s` to time T of its whole span (loops included, T clamped by the caller).
void Seek(TweenState& s, double T) {
    // Without a length there are no loops to count: a plain tween takes its end value at once, and
    // a sequence fires its entries at time 0.
    if (s.duration <= 0) {
        GotoLoop(s, s.local, 0);
        s.local = 0;
        return;
    }
    double li = std::floor(T / s.duration);
    // Keeps the exact end inside the last loop. With duration 2 and 3 loops, T = 6 gives floor 3,
    // capped to 2, so the position is 2, the end of loop 2, and not the start of a fourth loop. T
    // = 5 gives loop 2 at position 1.
    if (s.loops > 0) li = std::min(li, static_cast<double>(s.loops - 1));
    const int target = static_cast<int>(std::min(li, 1e9));
    while (s.loopIndex < target) {
        // Each loop left behind is first played to its end, so its remaining callbacks fire before
        // the rewind clears the done flags.
        GotoLoop(s, s.local, s.duration);
        if (target - s.loopIndex > 2) {
            // Many loops in one step (a huge frame): skip the ones nobody could see.
            s.loopIndex = target - 1;
        }
        // Rewind sets loopIndex to 0, so the next index is worked out before it. A plain yoyo
        // tween is not rewound, since its next loop starts at the value where this one ended.
        const int next = s.loopIndex + 1;
        if (s.sequence || s.loopType == LoopType::Restart) Rewind(s);
        s.loopIndex = next;
        s.local = -1;
    }
    const float t = static_cast<float>(
        std::clamp(T - static_cast<double>(s.loopIndex) * s.duration, 0.0, static_cast<double>(s.duration)));
    GotoLoop(s, s.local, t);
    s.local = t;
}

// Moves within one loop from `prev` to `t`. Entries are visited in the order they were added, not
// by time, so when two tweens write the same value in one step, the one added later wins.
void GotoLoop(TweenState& s, float prev, float t) {
    if (!s.sequence) {
        ApplyLeaf(s, t);
        return;
    }
    for (size_t i = 0; i < s.entries.size(); ++i) {
        // Entries may not move while a callback runs (it could add to this sequence): index each time.
        auto& e = s.entries[i];
        if (e.done) continue;
        if (!e.tween) {
            // The range leaves out `prev` and takes in `t`, so a callback on a step boundary fires
            // once. A fresh loop has prev = -1, which lets a callback at 0 fire.
            if (prev < e.at && e.at <= t) {
                e.done = true;
                // Runs a copy, because the callback may add entries and move the one that holds
                // the function.
                auto cb = e.callback;
                if (cb) cb();
                if (s.killed) return;
            }
            continue;
        }
        if (t < e.at) continue;
        const auto child = e.tween;
        if (child->killed) {
            s.entries[i].done = true;
            continue;
        }
        const float span = child->Span();
        // The child is held at its own end when the step passes it: placed at 1 with span 2, a
        // step to t = 4 seeks it to 2, not 3. It is then marked done, so it stops writing and a
        // later tween can take over the same value.
        const float lt = std::min(t - s.entries[i].at, span);
        Seek(*child, lt);
        if (lt >= span) s.entries[i].done = true;
        if (s.killed) return;
    }
}

void Finish(TweenState& s) {
    // Set before the callback, so that code called from it sees the tween as inactive and a Kill
    // there does nothing. The callback runs from a copy, as it may replace onComplete through a
    // handle.
    s.complete = true;
    if (s.onComplete) {
        auto cb = s.onComplete;
        cb();
    }
}

void KillState(TweenState& s, bool complete) {
    if (s.killed || s.complete) return;
    if (complete) {
        const double end = s.loops < 0 ? (s.loopIndex + 1.0) * s.duration : static_cast<double>(s.Span());
        Seek(s, end);
        // A completed kill ends as killed, not complete, so IsComplete stays false although
        // OnComplete runs. The flag goes up first so that a Kill from the callback returns early.
        s.killed = true;
        if (s.onComplete) {
            auto cb = s.onComplete;
            cb();
        }
    }
    s.killed = true;
}

// Kills the tweens under `s` (itself included) that match; returns how many.
template <class Match>
int KillMatching(TweenState& s, const Match& match, bool complete) {
    if (s.killed || s.complete) return 0;
    // A matching sequence counts as one and its children are not searched. If it does not match,
    // its children are, so one tween can be killed inside a sequence that plays on with its length
    // unchanged.
    if (match(s)) {
        KillState(s, complete);
        return 1;
    }
    int n = 0;
    for (auto& e : s.entries)
        if (e.tween) n += KillMatching(*e.tween, match, complete);
    return n;
}

template <class Match>
int KillAllMatching(const Match& match, bool complete) {
    auto& m = M();
    int n = 0;
    // A copy: OnComplete of a completed kill may start new tweens.
    auto list = m.active;
    list.insert(list.end(), m.added.begin(), m.added.end());
    // Owned tweens can still be in the list until the next sweep; they are reached through their
    // sequence instead.
    for (auto& s : list)
        if (!s->owned) n += KillMatching(*s, match, complete);
    return n;
}

template <class T, class Lerp>
Tween MakeTween(std::function<T()> get, std::function<void(T)> set, T end, float duration, Lerp lerp) {
    auto s = NewState();
    s->duration = std::max(0.f, duration);
    struct Values {
        T start{}, end{};
    };
    auto v = std::make_shared<Values>();
    v->end = end;
    // A plain pointer, because the state owns this function: a shared_ptr captured here would make
    // the state keep itself alive. Reading `from` through it at the first step lets From be called
    // after the tween is made.
    TweenState* raw = s.get();
    s->capture = [v, get, raw] {
        (void)raw;  // read by the float form only
        if constexpr (std::is_same_v<T, float>) {
            if (raw->from) {
                v->start = *raw->from;
                return;
            }
        }
        if (get) v->start = get();
    };
    s->apply = [v, set, lerp](float e) {
        if (set) set(lerp(v->start, v->end, e));
    };
    return Tween(s);
}

}  // namespace

float Evaluate(Ease e, float p) {
    // Zero, negative and NaN progress give 0, and 1 or more gives 1, so the curves start and end
    // exactly, without rounding from the sine forms. In between, OutQuad at 0.5 gives 0.75.
    if (!(p > 0)) return 0;
    if (p >= 1) return 1;
    constexpr float kPi = 3.14159265358979f;
    switch (e) {
        case Ease::Linear:
            return p;
        case Ease::InQuad:
            return p * p;
        case Ease::OutQuad:
            return 1 - (1 - p) * (1 - p);
        case Ease::InOutQuad:
            return p < 0.5f ? 2 * p * p : 1 - (2 - 2 * p) * (2 - 2 * p) / 2;
        case Ease::InCubic:
            return p * p * p;
        case Ease::OutCubic:
            return 1 - (1 - p) * (1 - p) * (1 - p);
        case Ease::InOutCubic:
            return p < 0.5f ? 4 * p * p * p : 1 - (2 - 2 * p) * (2 - 2 * p) * (2 - 2 * p) / 2;
        case Ease::InSine:
            return 1 - std::cos(p * kPi / 2);
        case Ease::OutSine:
            return std::sin(p * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * p) - 1) / 2;
    }
    return p;
}

// ---- Tween handle ----

Tween& Tween::SetEase(Ease e) {
    if (s_) s_->ease = e;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (s_) {
        // Any negative count becomes -1, the endless mark, and 0 becomes 1, so a tween plays at
        // least once.
        s_->loops = loops < 0 ? -1 : std::max(1, loops);
        s_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetRealTime(bool realTime) {
    if (s_) s_->realTime = realTime;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (s_) s_->delay = s_->delayLeft = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    if (s_) s_->target = target;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (s_) s_->id = std::move(id);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    if (s_) s_->onComplete = std::move(f);
    return *this;
}
Tween& Tween::From(float from) {
    if (s_ && !s_->sequence) s_->from = from;
    return *this;
}

namespace {
// Puts `child` on the timeline of `seq` at `at`; false when it cannot go there.
bool Place(TweenState& seq, const std::shared_ptr<TweenState>& child, float at) {
    // A tween can sit on one timeline only, and a sequence cannot hold itself. The callers move
    // lastStart only when this succeeds.
    if (!seq.sequence || !child || child.get() == &seq || child->owned || child->killed) return false;
    child->owned = true;
    child->delayLeft = 0;
    if (child->loops < 0) child->loops = 1;  // an endless tween inside a timeline plays once
    // The child's delay becomes an offset on the timeline. Appended at 3 with delay 0.5, duration
    // 1 and 2 loops, it starts at 3.5 and stretches the sequence to 5.5. The length is taken now,
    // so set the child's loops and delay before placing it.
    const float start = at + child->delay;
    seq.entries.push_back({start, child, nullptr, false});
    seq.duration = std::max(seq.duration, start + child->Span());
    return true;
}
}  // namespace

Tween& Tween::Append(Tween t) {
    if (s_) {
        // Read before Place lengthens the sequence. lastStart leaves out the child's delay, so a
        // joined tween starts from this point plus its own delay.
        const float at = s_->duration;
        if (Place(*s_, t.s_, at)) s_->lastStart = at;
    }
    return *this;
}
Tween& Tween::Join(Tween t) {
    if (s_) Place(*s_, t.s_, s_->lastStart);
    return *this;
}
Tween& Tween::Insert(float at, Tween t) {
    if (s_ && Place(*s_, t.s_, std::max(0.f, at))) s_->lastStart = std::max(0.f, at);
    return *this;
}
Tween& Tween::AppendInterval(float seconds) {
    if (s_ && s_->sequence) s_->duration += std::max(0.f, seconds);
    return *this;
}
Tween& Tween::AppendCallback(std::function<void()> f) {
    // A callback takes no time, so the next Append starts at the same moment.
    if (s_ && s_->sequence) s_->entries.push_back({s_->duration, nullptr, std::move(f), false});
    return *this;
}
Tween& Tween::InsertCallback(float at, std::function<void()> f) {
    if (s_ && s_->sequence) {
        at = std::max(0.f, at);
        s_->entries.push_back({at, nullptr, std::move(f), false});
        s_->duration = std::max(s_->duration, at);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (s_) KillState(*s_, complete);
}
void Tween::Pause() {
    if (s_) s_->paused = true;
}
void Tween::Play() {
    if (s_) s_->paused = false;
}
bool Tween::IsActive() const {
    return s_ && !s_->killed && !s_->complete;
}
bool Tween::IsPlaying() const {
    return IsActive() && !s_->paused;
}
bool Tween::IsComplete() const {
    return s_ && s_->complete;
}
float Tween::Duration() const {
    return s_ ? s_->duration : 0;
}
float Tween::Elapsed() const {
    return s_ ? static_cast<float>(s_->elapsed) : 0;
}

// ---- Tweens ----

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return MakeTween<float>(std::move(get), std::move(set), end, duration,
                            [](float a, float b, float e) { return a + (b - a) * e; });
}

Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return MakeTween<Vec3>(std::move(get), std::move(set), end, duration,
                           [](Vec3 a, Vec3 b, float e) { return a + (b - a) * e; });
}

Tween Tweens::To(std::function<fh::Color()> get, std::function<void(fh::Color)> set, fh::Color end,
                 float duration) {
    return MakeTween<fh::Color>(std::move(get), std::move(set), end, duration,
                                [](fh::Color a, fh::Color b, float e) { return fh::Color::Lerp(a, b, e); });
}

Tween Tweens::Sequence() {
    auto s = NewState();
    s->sequence = true;
    return Tween(s);
}

Tween Tweens::Move(GameObject* g, Vec3 worldEnd, float duration) {
    if (!g) return {};
    // `g` is held as a plain pointer and used on each step, so it must outlive the tween. Being
    // the target too, it lets Tweens::Kill(g) end the tween.
    return To([g] { return g->position(); }, [g](Vec3 v) { g->SetPosition(v); }, worldEnd, duration)
        .SetTarget(g);
}

Tween Tweens::LocalMove(GameObject* g, Vec3 end, float duration) {
    if (!g) return {};
    return To([g] { return g->localPosition(); }, [g](Vec3 v) { g->SetLocalPosition(v); }, end, duration)
        .SetTarget(g);
}

Tween Tweens::Scale(GameObject* g, Vec3 end, float duration) {
    if (!g) return {};
    return To([g] { return g->localScale(); }, [g](Vec3 v) { g->SetLocalScale(v); }, end, duration)
        .SetTarget(g);
}

Tween Tweens::Color(const void* target, std::function<fh::Color()> get, std::function<void(fh::Color)> set,
                    fh::Color end, float duration) {
    return To(std::move(get), std::move(set), end, duration).SetTarget(target);
}

Tween Tweens::Fade(const void* target, std::function<fh::Color()> get, std::function<void(fh::Color)> set,
                   float endAlpha, float duration) {
    // Only alpha moves; the colour is read each step so a colour change meanwhile is kept.
    auto getAlpha = [get] { return get ? get().a : 0.f; };
    auto setAlpha = [get, set](float a) {
        if (set && get) set(get().WithAlpha(a));
    };
    return To(getAlpha, setAlpha, endAlpha, duration).SetTarget(target);
}

int Tweens::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match all of them; the
    // empty id below is refused for the same reason.
    if (!target) return 0;
    return KillAllMatching([target](const TweenState& s) { return s.target == target; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return KillAllMatching([id](const TweenState& s) { return s.id == id; }, complete);
}

void Tweens::KillAll() {
    auto& m = M();
    for (auto& s : m.active) s->killed = true;
    for (auto& s : m.added) s->killed = true;
    // During an Update the lists are still being walked, so the tweens are only flagged here and
    // the sweep at its end removes them. OnComplete is not run.
    if (!m.updating) {
        m.active.clear();
        m.added.clear();
    }
}

void Tweens::Update(float scaledDt, float unscaledDt) {
    auto& m = M();
    // A callback that calls Update gets no nested step.
    if (m.updating) return;
    m.updating = true;
    const size_t n = m.active.size();
    for (size_t i = 0; i < n; ++i) {
        const auto s = m.active[i];  // a reference could move when a callback adds a tween
        if (s->owned || s->killed || s->complete || s->paused) continue;
        double dt = s->realTime ? unscaledDt : scaledDt;
        if (s->delayLeft > 0) {
            s->delayLeft -= static_cast<float>(dt);
            if (s->delayLeft > 0) continue;
            // Time left over from the delay goes into the tween: with 0.25 s left and a 1 s step,
            // it starts 0.75 s in.
            dt = -s->delayLeft;
            s->delayLeft = 0;
        }
        s->elapsed += dt;
        const bool endless = s->loops < 0;
        const double total =
            endless ? std::numeric_limits<double>::infinity() : static_cast<double>(s->Span());
        Seek(*s, std::min(s->elapsed, endless ? s->elapsed : total));
        // A callback run by Seek may have killed the tween, and then OnComplete must not follow.
        if (!endless && s->elapsed >= total && !s->killed) Finish(*s);
    }
    auto gone = [](const std::shared_ptr<TweenState>& s) { return s->owned || s->killed || s->complete; };
    m.active.erase(std::remove_if(m.active.begin(), m.active.end(), gone), m.active.end());
    // A tween made during the loop may already have been killed or placed in a sequence, so the
    // same test applies before it joins the list.
    for (auto& s : m.added)
        if (!gone(s)) m.active.push_back(std::move(s));
    m.added.clear();
    m.updating = false;
}

size_t Tweens::activeCount() {
    // Tweens killed or placed in a sequence since the last sweep are still counted.
    auto& m = M();
    return m.active.size() + m.added.size();
}

}  // namespace fh
