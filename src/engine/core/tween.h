#pragma once
// Tweens and sequences. A tween moves one value from its start (the value when it starts, unless given)
// to an end over a duration with an easing curve; a sequence is a timeline of tweens (appended, joined
// to the previous one, inserted at a time), intervals and callbacks, and may repeat (SetLoops(-1): for
// ever). Tweens run on scaled game time unless SetRealTime(true). Killing leaves the value where it is.
// Tweens.Update runs once a frame from Scene::Frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace fh {

class GameObject;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine
};
// Eased progress for p in [0, 1].
float Evaluate(Ease e, float p);

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenState;
}

// A handle to a tween or sequence; copies refer to the same one. An empty handle is valid to call.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> s) : s_(std::move(s)) {}

    Tween& SetEase(Ease e);
    // Loops: 1 plays once, -1 for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled time, unaffected by time scale and pause.
    Tween& SetRealTime(bool realTime = true);
    Tween& SetDelay(float seconds);
    // The target and the id are tags for Tweens::Kill.
    Tween& SetTarget(const void* target);
    Tween& SetId(std::string id);
    Tween& OnComplete(std::function<void()> f);
    // The first value becomes `from` instead of the value when the tween starts.
    Tween& From(float from);

    // Sequences only (ignored on a plain tween). A tween placed in a sequence is played by it.
    Tween& Append(Tween t);
    Tween& Join(Tween t);  // starts with the tween placed last (appended, joined or inserted)
    Tween& Insert(float at, Tween t);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> f);
    Tween& InsertCallback(float at, std::function<void()> f);

    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Killed or completed tweens are not active.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop's length, and the total (negative when endless).
    float Duration() const;
    float Elapsed() const;
    explicit operator bool() const { return s_ != nullptr; }
    bool operator==(const Tween& o) const { return s_ == o.s_; }

  private:
    std::shared_ptr<detail::TweenState> s_;
};

class Tweens {
  public:
    // A tween of any value through a getter and a setter.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    static Tween Sequence();
    // Tweens of an object's transform; the object is their target.
    static Tween Move(GameObject* g, Vec3 worldEnd, float duration);
    static Tween LocalMove(GameObject* g, Vec3 end, float duration);
    static Tween Scale(GameObject* g, Vec3 end, float duration);
    static Tween Scale(GameObject* g, float end, float duration) {
        return Scale(g, Vec3{end, end, end}, duration);
    }
    // Colour and alpha of any target (the pointer is the tween's target).
    static Tween Color(const void* target, std::function<fh::Color()> get, std::function<void(fh::Color)> set,
                       fh::Color end, float duration);
    static Tween Fade(const void* target, std::function<fh::Color()> get, std::function<void(fh::Color)> set,
                      float endAlpha, float duration);

    // Kills every active tween with this target or id; returns how many were killed.
    static int Kill(const void* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static void KillAll();
    // Advances every playing tween: game-time ones by `scaledDt`, real-time ones by `unscaledDt`.
    static void Update(float scaledDt, float unscaledDt);
    static size_t activeCount();
    // The easing of tweens that set none.
    static inline Ease defaultEase = Ease::OutQuad;
};

}  // namespace fh
