// The game with no window: a fixed frame time, never sleeping, drawing discarded or done offscreen by
// SDL's software renderer, and input from a script of timed events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/draw/input.h"
#include "engine/sdl/stage.h"

namespace fh::headless {

// Input events at given frames. Points are pixels of the frame, origin upper left (as in a screenshot).
class InputScript {
  public:
    // Press at `frame`, release at the next frame.
    InputScript& Click(int64_t frame, Vec2 at, int button = 0);
    // Press at `frame` on `from`, move evenly over `frames` frames, release on `to` one frame later.
    InputScript& Drag(int64_t frame, Vec2 from, Vec2 to, int frames, int button = 0);
    InputScript& MoveMouse(int64_t frame, Vec2 to);
    InputScript& Wheel(int64_t frame, Vec2 at, float notches);
    InputScript& Type(int64_t frame, std::string utf8);
    // Down at `frame`, up at the next frame.
    InputScript& Press(int64_t frame, Key key);
    // Down and up within `frame`: a quick tap that falls between two frames.
    InputScript& Tap(int64_t frame, Key key);
    // A finger down at `frame`, moved evenly, lifted one frame after the last move.
    InputScript& TouchDrag(int64_t frame, int64_t finger, Vec2 from, Vec2 to, int frames);

    // A script from text, one event a line, times in seconds (turned into frames of `frameTime`),
    // points in pixels with the origin at the upper left; '#' starts a comment:
    //   click T X Y            drag T X0 Y0 X1 Y1 [SECONDS]     wheel T X Y NOTCHES
    //   type T TEXT...         key T NAME (Escape, Enter, Backspace, Space, Plus, Minus, F1 ... F12)
    // A bad line is an error naming its line number; nothing of the script is kept then.
    static Result<InputScript> Parse(std::string_view text, float frameTime);

    // Feeds the events of `frame` into `input`, in the order they were added.
    void Apply(int64_t frame, InputState& input) const;
    // The last frame that holds an event, or -1.
    int64_t lastFrame() const;
    bool empty() const { return events_.empty(); }

  private:
    enum class Kind : uint8_t { Move, Down, Up, Wheel, Text, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp };
    struct Event {
        Event(int64_t f, Kind k, Vec2 a = {}, int b = 0) : frame(f), kind(k), at(a), button(b) {}
        int64_t frame;
        Kind kind;
        Vec2 at;
        int button;
        float wheel = 0;
        std::string text;
        Key key = Key::None;
        int64_t finger = 0;
    };
    InputScript& Add(Event e);
    std::vector<Event> events_;
};

struct Options {
    float frameTime = 1.f / 60.f;
    int width = 1280, height = 720;
    bool offscreen = false;  // draw every frame into an offscreen target
};

class Runner {
  public:
    // Fails only when an offscreen target was asked for and cannot be made.
    static Result<std::unique_ptr<Runner>> Create(Options options);

    Stage& stage() { return *stage_; }
    InputState& input() { return stage_->input(); }
    InputScript& script() { return script_; }
    float frameTime() const { return options_.frameTime; }
    int64_t frame() const { return stage_->frames(); }

    // One frame: the script's events for this frame, then the stage's frame with `update`.
    void Step(const std::function<float(float)>& update);
    void Run(int64_t frames, const std::function<float(float)>& update);
    // The last drawn frame as a PNG (needs offscreen).
    Result<void> SavePng(const fs::path& path) const;

  private:
    Runner(Options options, std::unique_ptr<Stage> stage) : options_(options), stage_(std::move(stage)) {}
    Options options_;
    std::unique_ptr<Stage> stage_;
    InputScript script_;
};

}  // namespace fh::headless
